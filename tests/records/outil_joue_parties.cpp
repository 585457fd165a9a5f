// Plays games as one copy of the game counts them, saving after each one, so that a test can run
// several copies at once on one records file:
//   tavrel_outil_joue_parties <file> <level> <games> <winning row>
// Every other game is won in the given row, the rest lost after twelve rows. The saves alternate
// between the statistics alone and the records with them, as the game does after a reset and
// when the player leaves. A save that fails (the other copies hold the file) is made again at
// the next one: the carnet keeps its counts until then.
#include "CarnetStatistiques.h"
#include "FichierRecords.h"
#include "FichierStatistiques.h"

#include <QDeadlineTimer>
#include <QThread>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " <fichier> <niveau> <parties> <ligne gagnante>\n";
        return 1;
    }
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    const std::string niveau = argv[2];
    const int parties = std::stoi(argv[3]);
    const int ligne = std::stoi(argv[4]);

    tavrel::CarnetStatistiques carnet;
    tavrel::FichierRecords fichier(chemin);
    fichier.joint(&carnet);
    tavrel::Records records;
    fichier.Charge_Records(records);
    const auto sauve = [&](int partie) {
        if (partie % 2 == 0)
            return tavrel::FichierStatistiques(chemin).sauve(carnet);
        try {
            fichier.Sauve_Records(records);
            return true;
        } catch (const tavrel::ErreurEcriture&) {
            return false;
        }
    };
    for (int partie = 0; partie < parties; ++partie) {
        carnet.PartieCommencee(niveau);
        const bool gagnee = partie % 2 == 0;
        for (int i = 0; i < (gagnee ? ligne : 12); ++i)
            carnet.LigneJouee();
        if (gagnee)
            carnet.PartieGagnee(ligne);
        else
            carnet.PartiePerdue();
        sauve(partie);
    }
    // The last games are written before the copy ends, however long the others hold the file.
    const QDeadlineTimer limite(60'000);
    while (carnet.aCompte()) {
        if (limite.hasExpired()) {
            std::cerr << "the statistics could not be saved\n";
            return 2;
        }
        if (!sauve(0))
            QThread::msleep(10);
    }
    return 0;
}
