/*
 * Shows the current level's champion and marks the record score in red on the board's points
 * scale.
 */
#include "Jeu.h"
#include "Niveaux.h"

namespace tavrel {

void Jeu::Affiche_Score() {
    // All are whitened first, or the mark of a previous level or record would stay red beside the
    // new one.
    for (int p = 10; p <= 120; p += 10)
        plateau_.setCouleurPoints(p, clWhite);

    // Any level that is neither of these two is treated as difficult.
    const bool facile = Niveau == Facile;
    const bool normal = !facile && Niveau == Normal;
    const std::string& ScoreAffiche = facile   ? records.ScoreFacile
                                      : normal ? records.ScoreNormal
                                               : records.ScoreDifficile;
    const std::string& champion = facile   ? records.ChampionFacile
                                  : normal ? records.ChampionNormal
                                           : records.ChampionDifficile;

    const std::string prefixe = "CHAMPION EN TITRE: ";
    plateau_.setChampion(champion == "ERROR" ? prefixe : prefixe + champion);

    if (ScoreAffiche == "ERROR")
        return;
    // Compared as text: only the exact form a win writes is recognised.
    for (int p = 120; p >= 10; p -= 10) {
        // "90" marks 90; "090" matches nothing and leaves the whole scale white.
        if (ScoreAffiche == std::to_string(p)) {
            plateau_.setCouleurPoints(p, clRed);
            return;
        }
    }
}

} // namespace tavrel
