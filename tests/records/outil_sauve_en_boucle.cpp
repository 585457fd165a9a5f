// Saves the records again and again until it is killed: tavrel_outil_sauve_en_boucle <file>.
// Each round writes a champion of a new name and length on every level, with one point more than
// the file held (a record needs strictly more points), so that a save cut short would show as a
// file whose records do not belong together.
#include "FichierRecords.h"

#include <charconv>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <fichier>\n";
        return 1;
    }
    tavrel::FichierRecords fichier(QString::fromLocal8Bit(argv[1]));
    tavrel::Records r;
    fichier.Charge_Records(r);
    bool pret = false;
    // Every process goes on above the file's score, so each one changes the file.
    unsigned depart = 0;
    std::from_chars(r.ScoreFacile.data(), r.ScoreFacile.data() + r.ScoreFacile.size(), depart);
    for (unsigned tour = depart + 1;; ++tour) {
        const std::string score = std::to_string(tour);
        const std::string champion(1 + tour % 16, char('A' + tour % 26));
        // The same pair on every level: a file mixing two rounds is a torn save.
        r = {score, score, score, champion, champion, champion};
        try {
            fichier.Sauve_Records(r);
        } catch (const tavrel::ErreurEcriture& erreur) {
            std::cerr << erreur.what() << '\n';
            return 2;
        }
        // The test times its kill from the first whole save.
        if (!pret) {
            std::cout << "pret" << std::endl;
            pret = true;
        }
    }
}
