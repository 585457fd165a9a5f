#pragma once
// The demanding mode's check: a full row is played only if it could still be the code, that is
// if, were it the code, it would give every row scored before it the counts that row was given.
// Pure functions of their arguments, at any form.

#include "Combinaison.h"
#include "Comptage.h"
#include "FormesDePartie.h"

#include <optional>
#include <span>

namespace tavrel {

enum class CompteDUneRangee { BienPlaces, MalPlaces };

// Why a full row cannot be the code.
struct RangeeImpossible {
    enum class Raison {
        CouleurRepetee, // it holds a colour twice at a form without repeats
        Contredit,      // it contradicts the counts of an earlier row, below
    };
    Raison raison = Raison::Contredit;
    int rangee = 0;                                         // the earlier row contradicted, from 1
    CompteDUneRangee compte = CompteDUneRangee::BienPlaces; // its first count that differs
    int eu = 0;                                             // that count as the row was given it
    int aurait = 0; // that count as the row would have it were this row the code
    friend bool operator==(const RangeeImpossible&, const RangeeImpossible&) = default;
};

// Why `rangee`, full, cannot be the code of a game of the form `forme` whose scored rows are
// `essais` (in the order played); empty when it can. A colour twice at a form without repeats
// is told first; then the first earlier row it contradicts, and of that row's counts the well
// placed ones when they differ, else the misplaced ones. `rangee` must be of the form's length
// and its colours below the form's; any other throws std::invalid_argument.
std::optional<RangeeImpossible>
RangeeExclue(const FormePartie& forme, std::span<const Essai> essais, const Combinaison& rangee);

// The counts `rangee` gets when `code` is the code, both of the same length (1..6).
Comptage CompteContre(const Combinaison& rangee, const Combinaison& code);

} // namespace tavrel
