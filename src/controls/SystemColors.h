#pragma once
// Colours as the controls take them: 0x00BBGGRR, or 0x80000000 + an index into the desktop's
// colour scheme, resolved through one table onto the Qt palette.

#include <QColor>
#include <cstdint>

namespace tavrel {

using TColor = std::uint32_t;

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
