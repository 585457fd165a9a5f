// Tavrel: creates the application, the main window, the About box and the champion dialog, in
// that order, and runs the event loop until Quitter.
#include "AboutBox.h"
#include "Aide.h"
#include "ChampionDialog.h"
#include "EffetsTavrel.h"
#include "FichierRecords.h"
#include "SoundService.h"
#include "Tavrel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    app.setProperty("helpFile", tavrel::Aide::fichier());

    tavrel::SoundService son;
    tavrel::EffetsTavrel effets(son);
    tavrel::FichierRecords fichier; // TAVREL.INI beside the executable
    tavrel::Aide aide;
    tavrel::installeTouchesAide(aide);

    tavrel::TTavrel fenetre({effets, fichier, {}});
    tavrel::TAboutBox apropos;
    tavrel::TChampion champion;
    effets.setChampion(&champion);
    fenetre.setAide(&aide);
    fenetre.setAPropos(&apropos);

    // Sound is set up once the player already sees the board.
    QObject::connect(&fenetre, &tavrel::TTavrel::premiereImage, &son,
                     &tavrel::SoundService::demarre, Qt::QueuedConnection);
    QObject::connect(&fenetre, &tavrel::TTavrel::fini, &app, [] { QCoreApplication::exit(0); });

    fenetre.show();
    return app.exec();
}
