#pragma once
// Codes and their counts worked out by hand, plainly and slowly, for the tests to check the
// game's engines against: nothing here shares code with them.

#include "Combinaison.h"
#include "Comptage.h"

#include <vector>

namespace tavrel {

using Pions = std::vector<int>; // palette indexes 0..5, one per hole

// The counts as a player works them out: the pegs in place, then each other row peg takes away
// one other code peg of its colour if there is one left.
Comptage CompteAlaMain(const Pions& rangee, const Pions& code);

// Every code of `n` pegs, position 1 varying slowest.
std::vector<Pions> TousAlaMain(int n);

Combinaison VersCombinaison(const Pions& pions);

} // namespace tavrel
