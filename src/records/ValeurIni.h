#pragma once
// How a record text is written as an INI value and read back, so that any text a player can
// enter survives the trip: blanks at either end and surrounding quotes are kept by quoting the
// value, as the Windows profile functions read it.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrel {

// Longest value a read returns, in characters: the profile functions' 1024-byte buffer less
// its terminating zero.
inline constexpr std::size_t LongueurMaxValeur = 1023;

// A line holds one value: line breaks and NUL characters (which would end it early or start
// another line) become spaces.
std::string valeurEnUneLigne(std::string_view texte);

// The value as it goes after "Key=": quoted when the reader would otherwise lose something.
// `texte` is already on one line.
std::string valeurEcrite(std::string_view texte);

// A value as the INI reader gives it (blanks around it already trimmed) back to the text:
// one pair of surrounding quotes removed, then cut to LongueurMaxValeur characters.
std::string valeurLue(std::string_view brut);

// The first `n` characters of UTF-8 text (never splitting a character).
std::string premiersCaracteres(std::string_view utf8, std::size_t n);

} // namespace tavrel
