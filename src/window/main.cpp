// Tavrel: the application, then the program (main window first, its dialogs right after its
// first frame), and the event loop until Quitter.
#include "Aide.h"
#include "PolicesEnFond.h"
#include "Programme.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[]) {
    // One malloc arena for every thread. The font threads would each get one of their own, whose
    // freed memory no other thread takes up again: a quarter of a megabyte more at start-up.
    mallopt(M_ARENA_MAX, 1);
    tavrel::PolicesEnFond polices; // while the application connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    app.setProperty("helpFile", tavrel::Aide::fichier());
    polices.remplitBaseQt(); // while the program is built

    tavrel::Programme programme; // TAVREL.INI beside the executable
    programme.montre();
    const int code = app.exec();
    polices.attends(); // before the application goes
    return code;
}
