#pragma once
// Colours as the controls take them: 0x00BBGGRR, or 0x80000000 + an index into the desktop's
// colour scheme, resolved through one table onto the Qt palette.

// The colour type and its named values are the rules' own (TColor is PegColor), shared as one
// header that needs no Qt: the controls take the values, not the rules, so they neither link the
// game's library nor see its other headers.
#include "../game/Couleurs.h"

#include <QColor>

namespace tavrel {

inline constexpr bool isSystemColor(TColor c) {
    return (c & 0xFF000000u) == 0x80000000u;
}

// A plain 0x00BBGGRR value as a QColor (the top byte is ignored).
inline QColor fromBgr(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline TColor toBgr(const QColor& q) {
    return TColor(q.red()) | (TColor(q.green()) << 8) | (TColor(q.blue()) << 16);
}

// Resolves a system colour code through the application palette; plain colours pass through.
QColor resolveColor(TColor c);

} // namespace tavrel
