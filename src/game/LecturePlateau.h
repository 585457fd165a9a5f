#pragma once
// The board's rows and its code read as combinations, as the possible codes and the solver take
// them.

#include "Combinaison.h"
#include "FormesDePartie.h"
#include "Plateau.h"

#include <optional>
#include <string_view>

namespace tavrel {

// The holes of row `ligne` on the level's positions; none while one of them holds no palette
// colour (an empty hole).
std::optional<Combinaison> RangeeDuPlateau(const Plateau& plateau, int ligne,
                                           const FormePartie& forme);
std::optional<Combinaison> RangeeDuPlateau(const Plateau& plateau, int ligne,
                                           std::string_view niveau);

// The code pegs on the level's positions, shown or not; none before the first game, when they
// hold no palette colour.
std::optional<Combinaison> CodeDuPlateau(const Plateau& plateau, const FormePartie& forme);
std::optional<Combinaison> CodeDuPlateau(const Plateau& plateau, std::string_view niveau);

} // namespace tavrel
