/*
 * Finds a preset's colours, font and styles by using its enum value as the index into a constant
 * table, so adding or moving a row means changing the enum to match. The returned pointer refers
 * to static storage and stays valid for the whole run.
 */
#include "GradBtnPresets.h"

#include "MulDiv.h"

#include <array>
#include <cstddef>

namespace tavrel {

namespace {

using enum GradientStyle;
using enum TextStyle;
using enum ShadeType;

// In the order of Preset.
constexpr std::array<PresetValues, 5> PresetTable{{
    {0x00800000, 0x00FFFF00, "MS Sans Serif", 8, 0x00000000, false, gsVertCenter, tsRaised, stLight,
     clBtnHighlight, clBtnShadow, clBtnHighlight, clBtnShadow},
    {0x0000FFFF, 0x00008080, "Arial", 10, 0x0000BBBB, true, gsVertical, tsRaised, stHeavy,
     0x00BFFFFF, 0x00007171, 0x00B3FFFF, 0x00616161},
    {0x00000000, 0x0000FF00, "Courier", 8, 0x00008000, false, gsRectangle, tsRaised, stLight,
     0x00ACFFAC, 0x00004000, clBtnHighlight, clBtnShadow},
    {0x00CECECE, 0x005F5F5F, "Times New Roman", 10, 0x00000000, true, gsVertical, tsInset, stHeavy,
     clBtnHighlight, clBtnShadow, 0x00FFFFFF, 0x00000000},
    {0x0000FFFF, 0x000000FF, "MS Sans Serif", 8, 0x00000040, true, gsHorizontal, tsRaised, stHeavy,
     0x00CFE7E6, 0x000058B0, clBtnHighlight, clBtnShadow},
}};

} // namespace

const PresetValues* presetValues(Preset p) {
    // Preset has an unsigned underlying type, so one upper bound check is enough.
    const auto index = std::size_t(p);
    return index < PresetTable.size() ? &PresetTable[index] : nullptr;
}

int pointsToPixels(int points) {
    // 10 points give 960 / 72 = 13.33, rounded to 13.
    return MulDiv(points, 96, 72);
}

} // namespace tavrel
