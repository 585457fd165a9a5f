#pragma once
// Fonts by character height in pixels, with the original faces mapped onto those Debian ships.

#include <QFont>
#include <QString>

namespace tavrel {

// family: "Times New Roman", "Arial", "MS Sans Serif", ... ; pixelHeight: character height.
QFont vclFont(const QString& family, int pixelHeight, bool bold = false);

} // namespace tavrel
