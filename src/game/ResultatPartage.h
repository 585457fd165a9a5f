#pragma once
// The result of a finished game as a player shares it: which game (the day, or its number), the
// level, won or not and in how many rows, and each row's counts in words, never a colour of the
// code or of a row, so that it gives nothing away and a screen reader reads it as it is. A
// second, shorter form draws each row's counts as symbols.

#include "Jeu.h"

#include <optional>
#include <string>

namespace tavrel {

// The text, one line for the game and one per row; none while the game is not over or has no
// number.
std::optional<std::string> TexteResultat(const Jeu& jeu);
// The same in symbols: "●" a peg well placed, "○" one misplaced, "·" the others.
std::optional<std::string> TexteResultatSymboles(const Jeu& jeu);

} // namespace tavrel
