#pragma once
// Drawing of the gradient button's face: gradient fills, the inscribed ellipse, the caption in
// relief, and the whole face. Each takes a painter on the off-screen bitmap and plain values.

#include "Bevel.h"
#include "GradBtnTypes.h"
#include "SystemColors.h"

#include <QFont>
#include <QString>
#include <vector>

class QPainter;

namespace tavrel {

// Fills the rectangle the canvas makes of (left, top, right, bottom), see canvasBox.
void fillCanvasRect(QPainter& p, const TRect& r, TColor color);

// Fills, without outline, the ellipse inscribed in the box (after canvasBox normalisation).
// Rule: with w, h the box's size and X = 2(x - left) + 1 - w, Y = 2(y - top) + 1 - h the doubled
// offsets of pixel (x, y)'s centre from the box's centre, the pixel is filled when its centre
// lies inside or on the ellipse through the box's outer edges (X²h² + Y²w² <= w²h²), or when it
// lies on the centre row(s) or column(s) (|X| <= 1 or |Y| <= 1). The second clause keeps very
// flat or thin ellipses whole, as the platform draws them, so the filled pixels always reach all
// four sides of the box. Symmetric about both axes; integer arithmetic only.
void fillInscribedEllipse(QPainter& p, const TRect& box, TColor color);

// Fills the whole W × H bitmap (save a centre style under 2 pixels across) with the gradient.
void drawGradient(QPainter& p, GradientStyle style, TColor begin, TColor end, int W, int H);

// One copy of the caption: its offset from (x0, y0) and its colour.
struct CaptionCopy {
    int dx = 0, dy = 0;
    TColor color = 0;
    friend bool operator==(const CaptionCopy&, const CaptionCopy&) = default;
};

// The copies of the caption, in drawing order, for a relief style.
std::vector<CaptionCopy> captionCopies(TextStyle style, ShadeType shade, TColor fontColor,
                                       TColor hilite, TColor shadow);

// Draws the caption copies centred on a W × H face, moved right and down by offset; the caption
// is taken literally (an ampersand is a character like any other).
void drawGradCaption(QPainter& p, const QString& caption, const QFont& font,
                     const std::vector<CaptionCopy>& copies, int W, int H, int offset);

// Everything a face is drawn from.
struct GradFace {
    int width = 0, height = 0;
    GradientStyle gradientStyle = GradientStyle::gsVertCenter;
    TColor beginColor = 0, endColor = 0;
    TColor btnHiliteClr = clBtnHighlight, btnShadowClr = clBtnShadow;
    int btnFrameSize = 1;
    TextStyle textStyle = TextStyle::tsRaised;
    ShadeType textShadeType = ShadeType::stLight;
    TColor txtHiliteClr = clBtnHighlight, txtShadowClr = clBtnShadow;
    TColor fontColor = 0;
    QFont font;
    QString caption;
    bool raised = true;
};

// Gradient, frame (turned inside out while held) and caption (one pixel right and down while
// held), on a painter whose device is at least width × height.
void drawGradFace(QPainter& p, const GradFace& face);

} // namespace tavrel
