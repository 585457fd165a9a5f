#pragma once
// The colour button's enumerations and style set, in their declaration order (first = 0).

#include <QFlags>
#include <cstdint>

namespace tavrel {

// Where the caption sits on the face; the picture goes to the opposite side.
enum class Alignment : std::uint8_t {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight,
};

enum class ButtonBevel : std::uint8_t { bbLowered, bbNone, bbRaised };

// One element of the style set; the values are the bits of the stored byte.
enum class ButtonStyles : std::uint8_t {
    bsAutoSize = 0x01,
    bsCenter = 0x02,
    bsStretch = 0x04,
    bsShowFocus = 0x08,
    bsShowKey = 0x10,
};

using ButtonStyle = QFlags<ButtonStyles>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ButtonStyle)

inline constexpr ButtonStyle DefaultButtonStyle{ButtonStyles::bsCenter, ButtonStyles::bsShowFocus,
                                                ButtonStyles::bsShowKey};

// Down while a mouse button or Space holds the button; Disabled while the control is.
enum class FaceState : std::uint8_t { Up, Down, Disabled };

} // namespace tavrel
