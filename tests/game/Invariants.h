#pragma once
// The invariants that hold between any two operations of a game, checked on a live game.

#include "Jeu.h"

#include <optional>
#include <string>

namespace tavrel {

// A description of the first invariant that `jeu` breaks, or nothing when all hold, at the game's
// form (Jeu::forme: its pegs, colours, rows and repeats). Before the first game (empty level) the
// board must be as the window is created: nothing in play shown.
std::optional<std::string> verifieInvariants(const Jeu& jeu);

} // namespace tavrel
