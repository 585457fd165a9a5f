#include "Bevel.h"

#include <QPainter>
#include <algorithm>

namespace tavrel {

namespace {

int lighter(int v) {
    return std::min(v + 64, 255);
}
int darker(int v) {
    return std::max(v - 64, 0);
}

template <typename Shade> TColor shaded(TColor c, Shade shade) {
    const QColor q = resolveColor(c);
    return toBgr(QColor(shade(q.red()), shade(q.green()), shade(q.blue())));
}

// A one-pixel line from `from` towards `to` along one axis, the end point left unpainted, in
// either direction (the rings of a small rectangle can run backwards).
void horizontalLine(QPainter& p, int from, int to, int y, const QColor& c) {
    if (from < to)
        p.fillRect(from, y, to - from, 1, c);
    else if (from > to)
        p.fillRect(to + 1, y, from - to, 1, c);
}

void verticalLine(QPainter& p, int x, int from, int to, const QColor& c) {
    if (from < to)
        p.fillRect(x, from, 1, to - from, c);
    else if (from > to)
        p.fillRect(x, to + 1, 1, from - to, c);
}

} // namespace

TColor LightenColor(TColor c) {
    return shaded(c, lighter);
}
TColor DarkenColor(TColor c) {
    return shaded(c, darker);
}

void DrawBevel(QPainter& p, TRect& R, TColor top, TColor bottom, int n) {
    const QColor topColor = resolveColor(top);
    const QColor bottomColor = resolveColor(bottom);
    // r names the last column and row rather than the ones just past them.
    TRect r{R.Left, R.Top, R.Right - 1, R.Bottom - 1};
    for (int i = 0; i < n; ++i) {
        // (left, bottom) -> (left, top) -> (right, top)
        verticalLine(p, r.Left, r.Bottom, r.Top, topColor);
        horizontalLine(p, r.Left, r.Right, r.Top, topColor);
        // (right, top) -> (right, bottom) -> (left - 1, bottom). A segment paints its start and
        // not its end, so each corner is painted by the segment leaving it.
        verticalLine(p, r.Right, r.Top, r.Bottom, bottomColor);
        horizontalLine(p, r.Right, r.Left - 1, r.Bottom, bottomColor);
        ++r.Left;
        ++r.Top;
        --r.Right;
        --r.Bottom;
    }
    R = TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
}

} // namespace tavrel
