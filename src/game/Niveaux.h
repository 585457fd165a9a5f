#pragma once
// The three level texts, as the rules compare them; all else known of a level is its row of the
// forms' table (FormesDePartie.h).

#include <string_view>

namespace tavrel {

inline constexpr std::string_view Facile = "FACILE";
inline constexpr std::string_view Normal = "NORMAL";
inline constexpr std::string_view Difficile = "DIFFICILE";

} // namespace tavrel
