#pragma once
// The initials of blanc, jaune, vert, rouge, bleu marine and noir, in palette order: the letters
// drawn on the pegs, said by the palette's names, and the keys that place the colours.

#include <array>

namespace tavrel {

inline constexpr std::array<char, 6> Initiales{'B', 'J', 'V', 'R', 'M', 'N'};

} // namespace tavrel
