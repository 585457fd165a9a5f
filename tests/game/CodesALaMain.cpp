/*
 * Scores a row against a code by pairing off pegs one by one, builds the full list of codes of a
 * given length, and turns a list of pegs into a Combinaison.
 */
#include "CodesALaMain.h"

#include <algorithm>
#include <cstdint>

namespace tavrel {

// `rangee` must have at least as many pegs as `code`, whose size bounds the loop.
Comptage CompteAlaMain(const Pions& rangee, const Pions& code) {
    Comptage n;
    Pions resteRangee, resteCode;
    for (std::size_t k = 0; k < code.size(); ++k) {
        if (rangee[k] == code[k]) {
            ++n.bienPlaces;
        } else {
            resteRangee.push_back(rangee[k]);
            resteCode.push_back(code[k]);
        }
    }
    for (int couleur : resteRangee) {
        const auto trouve = std::find(resteCode.begin(), resteCode.end(), couleur);
        if (trouve != resteCode.end()) {
            ++n.malPlaces;
            // A matched peg is used up: row 0 0 1 against code 0 1 2 leaves {0, 1} and {1, 2}, so
            // the score is 1 in place and 1 misplaced.
            resteCode.erase(trouve);
        }
    }
    return n;
}

std::vector<Pions> TousAlaMain(int n) {
    // Starts from one empty code, which each pass extends in six ways: n = 4 gives 1296 codes.
    std::vector<Pions> tous{{}};
    for (int k = 0; k < n; ++k) {
        std::vector<Pions> suivants;
        for (const Pions& debut : tous)
            for (int couleur = 0; couleur < 6; ++couleur) {
                suivants.push_back(debut);
                suivants.back().push_back(couleur);
            }
        tous = std::move(suivants);
    }
    return tous;
}

Combinaison VersCombinaison(const Pions& pions) {
    Combinaison c;
    c.longueur = static_cast<int>(pions.size());
    for (std::size_t k = 0; k < pions.size(); ++k)
        c.pions[k] = static_cast<std::uint8_t>(pions[k]);
    return c;
}

} // namespace tavrel
