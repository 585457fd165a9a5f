#pragma once
// The code the player types in: one peg a character, a palette digit 1 to 6 or a colour's
// initial (B, J, V, R, M, N, either case), with spaces, commas, dashes or dots between them if
// they like.

#include "Combinaison.h"

#include <QString>

#include <optional>

namespace tavrel {

// Empty unless the text holds exactly `longueur` pegs and nothing else.
std::optional<Combinaison> lisCode(const QString& texte, int longueur);

} // namespace tavrel
