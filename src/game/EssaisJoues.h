#pragma once
// The rows scored so far on the board, and its code, as the possible codes and the solver take
// them.

#include "Combinaison.h"
#include "Plateau.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tavrel {

// From row 1 up, each row whose counters are shown: its holes on the level's positions and its
// two counts. Stops at the first row that is not scored (or whose holes or counters do not read
// as a scored row: a hole without a palette colour, a counter that is not a number).
std::vector<Essai> EssaisJoues(const Plateau& plateau, std::string_view niveau);

// The code pegs on the level's positions, shown or not; none before the first game, when they
// hold no palette colour.
std::optional<Combinaison> CodeDuPlateau(const Plateau& plateau, std::string_view niveau);

} // namespace tavrel
