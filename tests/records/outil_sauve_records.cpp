// Saves one "FACILE" record in a records file, for the tests that need a save made by a user
// other than root: tavrel_outil_sauve <file> <score> <champion>.
// Exit 0 when saved; 2 with the error message on stderr when the file cannot be written.
#include "FichierRecords.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <fichier> <score> <champion>\n";
        return 1;
    }
    tavrel::FichierRecords fichier(QString::fromLocal8Bit(argv[1]));
    tavrel::Records r;
    fichier.Charge_Records(r);
    r.ScoreFacile = argv[2];
    r.ChampionFacile = argv[3];
    try {
        fichier.Sauve_Records(r);
    } catch (const tavrel::ErreurEcriture& erreur) {
        std::cerr << erreur.what() << '\n';
        return 2;
    }
    return 0;
}
