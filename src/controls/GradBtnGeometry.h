#pragma once
// Where each step of the gradient button's fill falls, and in which colour: plain integer
// geometry, no drawing.

#include "Bevel.h"
#include "GradBtnTypes.h"
#include "SystemColors.h"

#include <array>
#include <vector>

namespace tavrel {

// The colour of step i of n between two plain colours. The top byte of either is ignored, so a
// system colour code counts as the colour of its low three bytes.
TColor gradientStepColor(TColor begin, TColor end, int i, int n);

// The rows (columns) the canvas fills for a rectangle edge pair: a pair given in reverse is
// mirrored to include its first coordinate, so first t and second t - k give t - k + 1 … t.
// Returns the half-open span [from, to).
struct Span {
    int from = 0, to = 0;
    friend bool operator==(const Span&, const Span&) = default;
};
Span canvasSpan(int first, int second);

// The box the canvas fills for a rectangle given as (left, top, right, bottom), each axis
// normalised by canvasSpan.
TRect canvasBox(const TRect& r);

// One filled shape of a gradient: its box before normalisation, and its step.
struct GradientBand {
    TRect box;
    int step = 0;
};

struct GradientPlan {
    int divisor = 0;                 // n of the colour steps
    bool ellipses = false;           // the boxes are filled as inscribed ellipses
    std::vector<GradientBand> bands; // in drawing order
};

// Every fill of a style on a W × H face, in drawing order, as the bitmap canvas receives it.
GradientPlan gradientPlan(GradientStyle style, int W, int H);

// The running edges of the elliptic (156 steps) and rectangle (256 steps) styles, computed in
// 48-bit reals and truncated.
std::array<TRect, 156> ellipticBoxes(int W, int H);
std::array<TRect, 256> rectangleBoxes(int W, int H);

} // namespace tavrel
