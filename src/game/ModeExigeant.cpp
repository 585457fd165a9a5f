/*
 * Decides whether a full row could still be the secret code by supposing that it is and scoring
 * each earlier row against it. RangeeExclue checks the row's length and colours first, then sets
 * the counts CompteContre finds beside those recorded, and stops at the first earlier row that
 * differs. Nothing is kept between calls.
 */
#include "ModeExigeant.h"

#include <stdexcept>

namespace tavrel {

Comptage CompteContre(const Combinaison& rangee, const Combinaison& code) {
    // The game's own scoring of the board's colours: beyond the length, the row's holes are
    // empty and the code's positions have no drawn colour, so they match nothing.
    std::array<PegColor, 6> couleursCode = CouleursDe(code);
    for (std::size_t k = std::size_t(code.longueur); k < couleursCode.size(); ++k)
        couleursCode[k] = clMaroon;
    return CompteCouleurs(CouleursDe(rangee), couleursCode, rangee.longueur);
}

std::optional<RangeeImpossible>
RangeeExclue(const FormePartie& forme, std::span<const Essai> essais, const Combinaison& rangee) {
    if (rangee.longueur != forme.longueur)
        throw std::invalid_argument("RangeeExclue: a row of another length than the form's");
    std::array<int, NbCouleursMax> vues{};
    bool repetee = false;
    for (int k = 0; k < rangee.longueur; ++k) {
        const int c = rangee.pions[std::size_t(k)];
        if (c >= forme.couleurs)
            throw std::invalid_argument("RangeeExclue: a colour beyond the form's");
        // The second peg of a colour brings its count to 2, so pegs 3, 1, 3 set the flag at the
        // last one. The loop goes on after that, so that each colour is still checked against the
        // form's.
        repetee = repetee || ++vues[std::size_t(c)] > 1;
    }
    if (repetee && !forme.repetitions)
        return RangeeImpossible{.raison = RangeeImpossible::Raison::CouleurRepetee};
    for (std::size_t i = 0; i < essais.size(); ++i) {
        const Comptage eu = essais[i].comptage;
        // The earlier row is scored and the candidate stands as the code.
        const Comptage aurait = CompteContre(essais[i].rangee, rangee);
        if (aurait == eu)
            continue;
        RangeeImpossible r{.raison = RangeeImpossible::Raison::Contredit, .rangee = int(i) + 1};
        if (aurait.bienPlaces != eu.bienPlaces) {
            r.compte = CompteDUneRangee::BienPlaces;
            r.eu = eu.bienPlaces;
            r.aurait = aurait.bienPlaces;
        } else {
            r.compte = CompteDUneRangee::MalPlaces;
            r.eu = eu.malPlaces;
            r.aurait = aurait.malPlaces;
        }
        return r;
    }
    return std::nullopt;
}

} // namespace tavrel
