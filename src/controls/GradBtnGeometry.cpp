/*
 * Turns a gradient style and a face size into an ordered list of boxes, each tagged with a step
 * number that gradientStepColor makes into a colour with the plan's divisor. Some boxes come with
 * their edges reversed, so they must pass through canvasBox before filling. Elliptic and rectangle
 * boxes are nested, largest first, so the order has to be kept or the outer ones would hide the
 * inner. No state outlives a call.
 */
#include "GradBtnGeometry.h"

#include "MulDiv.h"
#include "Real48.h"

namespace tavrel {

namespace {

int component(TColor c, int shift) {
    return int((c >> shift) & 0xFF);
}

// The difference is signed, so a falling channel needs no special case: from 128 to 0, step 1 of
// 255 adds MulDiv(1, -128, 255) = -1 and gives 127. Step n lands exactly on the end value.
int stepComponent(TColor begin, TColor end, int shift, int i, int n) {
    const int b = component(begin, shift);
    const int d = component(end, shift) - b;
    return (b + MulDiv(i, d, n)) & 0xFF;
}

// The four edges of the two real-valued styles, each moved inward by its increment per step.
struct RunningEdges {
    Real48 x1, y1, x2, y2, dx, dy;

    TRect step() {
        // The edges move before the box is returned, so the starting values themselves are never
        // drawn. Rounding accumulates in the 48-bit sums; computing start plus i times the
        // increment instead could truncate to a different pixel.
        x1 += dx;
        x2 -= dx;
        y1 += dy;
        y2 -= dy;
        return TRect{int(x1.trunc()), int(y1.trunc()), int(x2.trunc()), int(y2.trunc())};
    }
};

} // namespace

TColor gradientStepColor(TColor begin, TColor end, int i, int n) {
    return TColor(stepComponent(begin, end, 0, i, n)) |
           (TColor(stepComponent(begin, end, 8, i, n)) << 8) |
           (TColor(stepComponent(begin, end, 16, i, n)) << 16);
}

Span canvasSpan(int first, int second) {
    if (second >= first)
        return {first, second};
    // Equal edges are empty but reversed ones are not: 7, 7 gives [7, 7), while 7, 6 gives [7, 8).
    return {second + 1, first + 1};
}

TRect canvasBox(const TRect& r) {
    const Span h = canvasSpan(r.Left, r.Right);
    const Span v = canvasSpan(r.Top, r.Bottom);
    return TRect{h.from, v.from, h.to, v.to};
}

std::array<TRect, 156> ellipticBoxes(int W, int H) {
    // The first ellipse reaches a quarter of the size beyond each edge so that it covers the
    // corners; W/4 and the like are real divisions, exact here.
    const Extended w = Extended::fromInt(W), h = Extended::fromInt(H);
    const Extended inv155 = Extended::reciprocal(155);
    // The increment is three quarters of the size over 155, so opposite edges meet at the centre
    // after 155 moves and the 156th carries them past each other.
    RunningEdges e{Real48::fromExtended(-w.scaled(-2)),
                   Real48::fromExtended(-h.scaled(-2)),
                   Real48::fromExtended(w + w.scaled(-2)),
                   Real48::fromExtended(h + h.scaled(-2)),
                   Real48::fromExtended((w.scaled(-1) + w.scaled(-2)) * inv155),
                   Real48::fromExtended((h.scaled(-1) + h.scaled(-2)) * inv155)};
    std::array<TRect, 156> boxes;
    for (auto& box : boxes)
        box = e.step();
    return boxes;
}

std::array<TRect, 256> rectangleBoxes(int W, int H) {
    const Extended w = Extended::fromInt(W), h = Extended::fromInt(H);
    const Extended inv255 = Extended::reciprocal(255);
    RunningEdges e{Real48{},
                   Real48{},
                   Real48::fromExtended(w),
                   Real48::fromExtended(h),
                   Real48::fromExtended(w.scaled(-1) * inv255),
                   Real48::fromExtended(h.scaled(-1) * inv255)};
    std::array<TRect, 256> boxes;
    for (auto& box : boxes)
        box = e.step();
    return boxes;
}

GradientPlan gradientPlan(GradientStyle style, int W, int H) {
    GradientPlan plan;
    // A value outside the six styles leaves the plan without bands, so nothing is drawn.
    switch (style) {
    case GradientStyle::gsHorizontal:
    case GradientStyle::gsVertical: {
        const bool horizontal = style == GradientStyle::gsHorizontal;
        const int extent = horizontal ? W : H;
        plan.divisor = 255;
        // Each band ends where the next begins, leaving no gaps. At an extent of 75, step 0 runs
        // from 0 to 0 and is skipped, and step 1 runs from 0 to 1.
        for (int i = 0; i <= 255; ++i) {
            const int from = MulDiv(i, extent, 256), to = MulDiv(i + 1, extent, 256);
            if (from == to)
                continue; // an empty band paints nothing
            plan.bands.push_back({horizontal ? TRect{from, 0, to, H} : TRect{0, from, W, to}, i});
        }
        break;
    }
    case GradientStyle::gsElliptic: {
        plan.divisor = 155;
        plan.ellipses = true;
        const auto boxes = ellipticBoxes(W, H);
        for (int i = 0; i < int(boxes.size()); ++i)
            plan.bands.push_back({boxes[std::size_t(i)], i});
        break;
    }
    case GradientStyle::gsRectangle: {
        plan.divisor = 255;
        const auto boxes = rectangleBoxes(W, H);
        for (int i = 0; i < int(boxes.size()); ++i)
            plan.bands.push_back({boxes[std::size_t(i)], i});
        break;
    }
    case GradientStyle::gsVertCenter:
    case GradientStyle::gsHorizCenter: {
        const bool rows = style == GradientStyle::gsVertCenter;
        const int extent = rows ? H : W;
        const int n = extent / 2;
        plan.divisor = n;
        // Both ends are included to cover odd extents: at 25, n is 12, the first fills take rows 0
        // to 12 and the mirrors rows 25 down to 13, row 25 falling just off the face.
        for (int i = 0; i <= n; ++i) {
            // With n = 0 MulDiv answers -1 for both edges and the two fills are empty.
            const int a = MulDiv(i, n, n), b = MulDiv(i + 1, n, n);
            // The mirror is an inverted one-row rectangle: the canvas fills row extent - i.
            const int ma = extent - a, mb = extent - b;
            plan.bands.push_back({rows ? TRect{0, a, W, b} : TRect{a, 0, b, H}, i});
            plan.bands.push_back({rows ? TRect{0, ma, W, mb} : TRect{ma, 0, mb, H}, i});
        }
        break;
    }
    }
    return plan;
}

} // namespace tavrel
