/*
 * Scores a row against the code. CompteCouleurs first counts the exact matches, then the right
 * colours in the wrong place; Jeu::TestCouleurs feeds it from the board and leaves the counts in
 * BienPlaces and MalPlaces, where Traitement reads them.
 */
#include "Comptage.h"
#include "Jeu.h"
#include "Niveaux.h"

namespace tavrel {

Comptage CompteCouleurs(const std::array<PegColor, 6>& rangee, const std::array<PegColor, 6>& code,
                        std::string_view niveau) {
    Comptage n;
    // Code pegs already used up. Exact matches claim theirs before any misplaced colour is sought:
    // with red, red against blue, red, the second hole takes the only red and the first finds
    // none.
    std::array<bool, 6> pris{};
    for (std::size_t k = 0; k < 6; ++k) {
        if (rangee[k] == code[k]) {
            ++n.bienPlaces;
            pris[k] = true;
        }
    }
    const bool joue5 = niveau != Facile;
    const bool joue6 = niveau == Difficile;
    for (std::size_t k = 0; k < 6; ++k) {
        if (rangee[k] == code[k] || (k == 4 && !joue5) || (k == 5 && !joue6))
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

void Jeu::TestCouleurs(int ligne) {
    std::array<PegColor, 6> rangee{};
    std::array<PegColor, 6> code{};
    // Board columns count from 1 and the arrays from 0; both arrays hold six, so NbColonnes must
    // not exceed 6.
    for (int c = 1; c <= NbColonnes; ++c) {
        rangee[static_cast<std::size_t>(c - 1)] = plateau_.trou(ligne, c).couleur;
        code[static_cast<std::size_t>(c - 1)] = plateau_.pionCode(c).couleur;
    }
    const Comptage n = CompteCouleurs(rangee, code, Niveau);
    BienPlaces = n.bienPlaces;
    MalPlaces = n.malPlaces;
}

} // namespace tavrel
