#include "Jeu.h"

namespace tavrel {

void Jeu::Affiche_Score() {
    for (int p = 10; p <= NbLignes * 10; p += 10)
        plateau_.setCouleurPoints(p, clWhite);

    // A form that keeps no record shows none.
    const FormePartie& f = forme();
    static const std::string aucun = "ERROR";
    const std::string& ScoreAffiche = f.score ? records.*f.score : aucun;
    const std::string& champion = f.champion ? records.*f.champion : aucun;

    const std::string prefixe = "CHAMPION EN TITRE: ";
    plateau_.setChampion(champion == "ERROR" ? prefixe : prefixe + champion);

    if (ScoreAffiche == "ERROR")
        return;
    // Compared as text: only the exact form a win writes is recognised.
    for (int p = f.pointsMax(); p >= 10; p -= 10) {
        if (ScoreAffiche == std::to_string(p)) {
            plateau_.setCouleurPoints(p, clRed);
            return;
        }
    }
}

} // namespace tavrel
