#pragma once
// The five named colour schemes of the gradient button.

#include "GradBtnTypes.h"
#include "SystemColors.h"

namespace tavrel {

struct PresetValues {
    TColor beginColor;
    TColor endColor;
    const char* fontName;
    int fontPoints;
    TColor fontColor;
    bool fontBold;
    GradientStyle gradientStyle;
    TextStyle textStyle;
    ShadeType textShadeType;
    TColor txtHiliteClr;
    TColor txtShadowClr;
    TColor btnHiliteClr;
    TColor btnShadowClr;
};

// The scheme of a preset, or nullptr for a value outside the table.
const PresetValues* presetValues(Preset p);

// Character height in pixels of a font size in points at 96 pixels per inch (8 → 11, 10 → 13).
int pointsToPixels(int points);

} // namespace tavrel
