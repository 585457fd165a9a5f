// The game started as main() starts it, records in a scratch folder, reporting its first frame.
// The frame only counts once the first game is set up on it: a frame of an empty board would
// not be what the player sees.
#include "Aide.h"
#include "PolicesEnFond.h"
#include "PremiereImage.h"
#include "Programme.h"
#include "TraductionsQt.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    tavrel::PolicesEnFond polices;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    app.setProperty("helpFile", tavrel::Aide::fichier());
    tavrel::installeTraductionsQt(); // before the first widget
    polices.remplitBaseQt();         // while the program is built
    QTemporaryDir dossier;

    tavrel::Programme programme(dossier.filePath(QStringLiteral("TAVREL.INI")));
    tavrel::TTavrel& fenetre = programme.fenetre();
    tavrel::bench::TemoinImage temoin;
    QObject::connect(&fenetre, &tavrel::TTavrel::premiereImage, [&fenetre, &temoin] {
        if (fenetre.jeu().Niveau != "NORMAL") {
            std::fputs("premiere image avant la premiere partie\n", stderr);
            QCoreApplication::exit(1);
            return;
        }
        temoin.signale();
    });
    programme.montre();
    const int code = app.exec();
    polices.attends();
    return code;
}
