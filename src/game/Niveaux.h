#pragma once
// The three level texts, as the rules compare them, and the text of every form of the player's own
// choosing; all else known of a form is its row of the forms' table (FormesDePartie.h).

#include <string_view>

namespace tavrel {

inline constexpr std::string_view Facile = "FACILE";
inline constexpr std::string_view Normal = "NORMAL";
inline constexpr std::string_view Difficile = "DIFFICILE";
inline constexpr std::string_view Personnalisee = "PERSONNALISEE";

} // namespace tavrel
