#pragma once
// Codes and their counts worked out by hand, plainly and slowly, for the tests to check the
// game's engines against: nothing here shares code with them.

#include "Combinaison.h"
#include "Comptage.h"
#include "ModeExigeant.h"

#include <optional>
#include <utility>
#include <vector>

namespace tavrel {

using Pions = std::vector<int>; // palette indexes 0..5, one per hole

// The counts as a player works them out: the pegs in place, then each other row peg takes away
// one other code peg of its colour if there is one left.
Comptage CompteAlaMain(const Pions& rangee, const Pions& code);

// Every code of `n` pegs, position 1 varying slowest.
std::vector<Pions> TousAlaMain(int n);

Combinaison VersCombinaison(const Pions& pions);
// The pegs of `c`, one per hole of its length.
Pions PionsDe(const Combinaison& c);

// What the demanding mode must say of `candidate` after `rangs` (each row played and the counts
// the game gave it): a colour twice in a code without repeats, else the first row it contradicts
// and the count that differs, well placed before misplaced; none when it could be the code.
std::optional<RangeeImpossible> RefusAlaMain(bool repetitions,
                                             const std::vector<std::pair<Pions, Comptage>>& rangs,
                                             const Pions& candidate);

} // namespace tavrel
