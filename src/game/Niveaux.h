#pragma once
// The three level texts and what follows from them. Every rule compares the level as exact text.

#include <string>
#include <string_view>

namespace tavrel {

inline constexpr std::string_view Facile = "FACILE";
inline constexpr std::string_view Normal = "NORMAL";
inline constexpr std::string_view Difficile = "DIFFICILE";

// 4 at "FACILE", 5 at "NORMAL", 6 for any other text.
int LongueurCode(std::string_view niveau);

// What a win in row `ligne` (1..12) is worth, as decimal text: "120" for row 1 down to "10".
std::string PointsDeLigne(int ligne);

} // namespace tavrel
