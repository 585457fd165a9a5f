/*
 * Works out counts, code lists and refusals by brute force on plain vectors of palette indexes.
 * The refusal check recounts each played row through the same counting function, with the
 * candidate standing in for the code.
 */
#include "CodesALaMain.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace tavrel {

// Walks the code's length, so `rangee` must hold at least as many pegs.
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
            // Each code peg can pair only once. Row 0 0 1 against code 0 2 0 gives one well
            // placed, then the second 0 takes the last 0: 1-1.
            resteCode.erase(trouve);
        }
    }
    return n;
}

std::vector<Pions> TousAlaMain(int n) {
    // Starts from one empty code, so each pass multiplies the list by six: 6, 36, 216. With `n` at
    // 0 the result is that single empty code.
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

Pions PionsDe(const Combinaison& c) {
    return Pions(c.pions.begin(), c.pions.begin() + c.longueur);
}

std::optional<RangeeImpossible> RefusAlaMain(bool repetitions,
                                             const std::vector<std::pair<Pions, Comptage>>& rangs,
                                             const Pions& candidate) {
    if (!repetitions && std::set<int>(candidate.begin(), candidate.end()).size() < candidate.size())
        return RangeeImpossible{.raison = RangeeImpossible::Raison::CouleurRepetee};
    for (std::size_t i = 0; i < rangs.size(); ++i) {
        const Comptage eu = rangs[i].second;
        // Row 0 1 scored 1-0, but against candidate 1 0 it would score 0-2, so row 1 is reported
        // with 1 had and 0 expected.
        const Comptage aurait = CompteAlaMain(rangs[i].first, candidate);
        if (eu.bienPlaces != aurait.bienPlaces)
            return RangeeImpossible{RangeeImpossible::Raison::Contredit, int(i) + 1,
                                    CompteDUneRangee::BienPlaces, eu.bienPlaces, aurait.bienPlaces};
        if (eu.malPlaces != aurait.malPlaces)
            return RangeeImpossible{RangeeImpossible::Raison::Contredit, int(i) + 1,
                                    CompteDUneRangee::MalPlaces, eu.malPlaces, aurait.malPlaces};
    }
    return std::nullopt;
}

} // namespace tavrel
