#pragma once
// The three-dimensional frame of one-pixel rings both drawn buttons use, and the two shades
// of a face colour.

#include "SystemColors.h"

class QPainter;

namespace tavrel {

// A rectangle with exclusive right and bottom edges, as the drawing routines take it.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Each of red, green and blue + 64 capped at 255 (Lighten) or - 64 floored at 0 (Darken);
// a system colour is resolved first. The result is a plain 0x00BBGGRR colour.
TColor LightenColor(TColor c);
TColor DarkenColor(TColor c);

// Draws n rings inside R (left column and top row in `top`, right column and bottom row with
// both end corners in `bottom`) and leaves R as the area inside the frame. Nothing for n <= 0.
void DrawBevel(QPainter& p, TRect& R, TColor top, TColor bottom, int n);

} // namespace tavrel
