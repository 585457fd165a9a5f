#include "SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace tavrel {

namespace {

struct SystemEntry {
    unsigned index;
    QPalette::ColorRole role;
};

// The desktop colour-scheme indices the program uses, mapped onto the Qt palette.
constexpr SystemEntry SystemTable[] = {
    {0x06, QPalette::Shadow},     // window frame
    {0x08, QPalette::WindowText}, // window text
    {0x0D, QPalette::Highlight},  // highlight
    {0x0F, QPalette::Button},     // button face
    {0x10, QPalette::Dark},       // button shadow
    {0x12, QPalette::ButtonText}, // button text
    {0x14, QPalette::Light},      // button highlight
    {0x15, QPalette::Shadow},     // 3-D dark shadow
    {0x16, QPalette::Midlight},   // 3-D light
};

} // namespace

QColor resolveColor(TColor c) {
    if (!isSystemColor(c))
        return fromBgr(c);
    const unsigned index = c & 0xFFu;
    const QPalette palette = QApplication::palette();
    if (index == 0x11) // grey text
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    for (const auto& e : SystemTable)
        if (e.index == index)
            return palette.color(QPalette::Active, e.role);
    return palette.color(QPalette::Active, QPalette::Window);
}

} // namespace tavrel
