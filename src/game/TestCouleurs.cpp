/*
 * Scores a row against the code in two passes, exact places first, then right colours in wrong
 * places. The array versions depend on their arguments alone; Jeu::TestCouleurs feeds them from
 * the board and leaves the result in BienPlaces and MalPlaces, which Traitement reads straight
 * after.
 */
#include "Comptage.h"
#include "Jeu.h"

namespace tavrel {

Comptage CompteCouleurs(const std::array<PegColor, 6>& rangee, const std::array<PegColor, 6>& code,
                        int longueur) {
    Comptage n;
    std::array<bool, 6> pris{};
    for (std::size_t k = 0; k < 6; ++k) {
        // Exact matches must all be marked before the second pass, or a misplaced peg could claim
        // a code peg that its own place matches. Row red red blue yellow against code red blue red
        // green gives 1 well placed, 2 misplaced.
        if (rangee[k] == code[k]) {
            ++n.bienPlaces;
            pris[k] = true;
        }
    }
    for (std::size_t k = 0; k < 6; ++k) {
        // longueur limits only which row pegs may count as misplaced; the other loops run over all
        // six places.
        if (rangee[k] == code[k] || static_cast<int>(k) >= longueur)
            continue;
        // Each code peg answers for one row peg at most: the first free one of that colour.
        for (std::size_t j = 0; j < 6; ++j) {
            if (j != k && !pris[j] && code[j] == rangee[k]) {
                ++n.malPlaces;
                pris[j] = true;
                break;
            }
        }
    }
    return n;
}

Comptage CompteCouleurs(const std::array<PegColor, 6>& rangee, const std::array<PegColor, 6>& code,
                        std::string_view niveau) {
    return CompteCouleurs(rangee, code, FormeDe(niveau).longueur);
}

void Jeu::TestCouleurs(int ligne) {
    std::array<PegColor, 6> rangee{};
    std::array<PegColor, 6> code{};
    for (int c = 1; c <= NbColonnes; ++c) {
        rangee[static_cast<std::size_t>(c - 1)] = plateau_.trou(ligne, c).couleur;
        code[static_cast<std::size_t>(c - 1)] = plateau_.pionCode(c).couleur;
    }
    const Comptage n = CompteCouleurs(rangee, code, forme().longueur);
    BienPlaces = n.bienPlaces;
    MalPlaces = n.malPlaces;
}

} // namespace tavrel
