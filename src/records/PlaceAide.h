#pragma once
// Where the help window was, kept in TAVREL.INI in a section of its own, "AIDE": its size, and
// where it stood beside the game window (its frame's top left corner less the game's), so that
// the next run opens it at the same size, in the same place beside the game wherever the game
// is. A file without the section (an older one, or none) means the help opens at its first size,
// beside the game.

#include <cstdint>

namespace tavrel {

struct PlaceAide {
    int largeur = 0, hauteur = 0;     // the window's size, without its frame
    int decalageX = 0, decalageY = 0; // from the game window's frame to the help window's
    friend bool operator==(const PlaceAide&, const PlaceAide&) = default;
};

inline constexpr const char* SectionAide = "AIDE";
inline constexpr const char* CleLargeur = "Largeur";
inline constexpr const char* CleHauteur = "Hauteur";
inline constexpr const char* CleDecalageX = "DecalageX";
inline constexpr const char* CleDecalageY = "DecalageY";

// The smallest and largest size the file may give; a value past them is not read.
inline constexpr int TailleAideMin = 200;
inline constexpr int TailleAideMax = 16384;

} // namespace tavrel
