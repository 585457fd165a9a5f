// Tavrel: the application, then the program (main window first, its dialogs right after its
// first frame), and the event loop until Quitter.
#include "Aide.h"
#include "PolicesEnFond.h"
#include "Programme.h"
#include "TraductionsQt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tavrel::PolicesEnFond polices; // while the application connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    app.setProperty("helpFile", tavrel::Aide::fichier());
    tavrel::installeTraductionsQt(); // before the first widget
    polices.remplitBaseQt();         // while the program is built

    tavrel::Programme programme; // TAVREL.INI beside the executable
    programme.montre();
    const int code = app.exec();
    polices.attends(); // before the application goes
    return code;
}
