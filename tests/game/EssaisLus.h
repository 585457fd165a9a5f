#pragma once
// The rows scored as the board shows them, read back from its holes and counts: what a
// player sees, to hold the rules' own record of the rows against.

#include "Combinaison.h"
#include "Plateau.h"

#include <string_view>
#include <vector>

namespace tavrel {

// From row 1 up, each row whose counts are shown; stops at the first that does not read as a
// scored row (a hole without a palette colour).
std::vector<Essai> EssaisLus(const Plateau& plateau, std::string_view niveau);

} // namespace tavrel
