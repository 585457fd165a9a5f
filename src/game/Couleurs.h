#pragma once
// Colours as 0x00BBGGRR values, for the board and the drawn controls alike, and the six
// palette colours in draw order. No Qt here: the rules include it as well.

#include <array>
#include <cstdint>

namespace tavrel {

using PegColor = std::uint32_t;
using TColor = PegColor; // the controls' name for the same colour

inline constexpr PegColor clWhite = 0x00FFFFFF;
inline constexpr PegColor clYellow = 0x0000FFFF;
inline constexpr PegColor clGreen = 0x00008000;
inline constexpr PegColor clRed = 0x000000FF;
inline constexpr PegColor clNavy = 0x00800000;
inline constexpr PegColor clBlack = 0x00000000;
inline constexpr PegColor clSilver = 0x00C0C0C0; // an empty hole
inline constexpr PegColor clMaroon = 0x00000080; // a code position with no drawn colour
inline constexpr PegColor clTeal = 0x00808000;
inline constexpr PegColor clLime = 0x0000FF00;
inline constexpr PegColor clAqua = 0x00FFFF00;
inline constexpr PegColor clOlive = 0x00008080;
inline constexpr PegColor clBlue = 0x00FF0000;

// The desktop's colours (0x80 in the top byte, an entry of its colour scheme below), which the
// controls resolve through the application's palette.
inline constexpr TColor clScrollBar = 0x80000000;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clWindowFrame = 0x80000006;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor cl3DDkShadow = 0x80000015;
inline constexpr TColor cl3DLight = 0x80000016;

// The two colours a form of seven or eight colours adds to the six: indigo (#8000FF) and sky
// blue (#00B4FF). Each keeps at least 19.9 CIEDE2000 units from the six, from the board's clTeal,
// from the empty hole's clSilver and from the other, for normal vision and under simulated
// protanopia, deuteranopia and tritanopia alike (VisionCouleurs.h says how,
// tests/game/test_vision_couleurs.cpp checks it); the best pair of sRGB colours a search finds
// (tools/couleurs/cherche_couleurs) keeps 20.3, a magenta with a dark taupe.
inline constexpr PegColor CouleurIndigo = 0x00FF0080;
inline constexpr PegColor CouleurBleuCiel = 0x00FFB400;

// The pegs' colours a form draws from, its first `couleurs` of them: the six of the palette,
// then two more for a form of seven or eight colours.
inline constexpr std::array<PegColor, 8> PaletteComplete{
    clWhite, clYellow, clGreen, clRed, clNavy, clBlack, CouleurIndigo, CouleurBleuCiel};

// Index = the value drawn for the secret code = the palette peg Coul<index+1>.
inline constexpr std::array<PegColor, 6> Palette = [] {
    std::array<PegColor, 6> p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = PaletteComplete[i];
    return p;
}();

// The palette number of colour `c`, -1 for any other (an empty hole's clSilver).
inline constexpr int IndexPalette(PegColor c) {
    for (std::size_t i = 0; i < Palette.size(); ++i)
        if (Palette[i] == c)
            return static_cast<int>(i);
    return -1;
}

// The number of colour `c` in the complete palette, -1 for any other.
inline constexpr int IndexCouleur(PegColor c) {
    for (std::size_t i = 0; i < PaletteComplete.size(); ++i)
        if (PaletteComplete[i] == c)
            return static_cast<int>(i);
    return -1;
}

} // namespace tavrel
