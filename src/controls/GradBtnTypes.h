#pragma once
// The gradient button's enumerations, in their declaration order (first = 0).

#include <cstdint>

namespace tavrel {

enum class GradientStyle : std::uint8_t {
    gsHorizontal,
    gsVertical,
    gsElliptic,
    gsRectangle,
    gsVertCenter,
    gsHorizCenter
};

enum class TextStyle : std::uint8_t { tsNormal, tsRaised, tsInset };

enum class ShadeType : std::uint8_t { stLight, stHeavy };

enum class Preset : std::uint8_t { None, GoldCoast, LimeBox, Aluminum, SunRise };

} // namespace tavrel
