#pragma once
// Colours of the board as 0x00BBGGRR values, and the six palette colours in draw order.

#include <array>
#include <cstdint>

namespace tavrel {

using PegColor = std::uint32_t;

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

// Index = the value drawn for the secret code = the palette peg Coul<index+1>.
inline constexpr std::array<PegColor, 6> Palette{clWhite, clYellow, clGreen,
                                                 clRed,   clNavy,   clBlack};

} // namespace tavrel
