#pragma once
// Drawing the colour button: plain values in, pixels out, so the face can be painted onto any
// device (the widget, or an image in the tests and benchmarks).

#include "Bevel.h"
#include "ColorButtonTypes.h"
#include "SystemColors.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace tavrel {

// Everything one paint of the button depends on.
struct ColorButtonLook {
    int width = 75;
    int height = 25;
    TColor color = clBtnFace;
    TColor fontColor = clWindowText;
    QFont font;
    QString caption;
    Alignment alignment = Alignment::alMiddleCenter;
    ButtonBevel bevelStyle = ButtonBevel::bbRaised;
    int bevelSize = 2;
    int spacing = 2;
    ButtonStyle style = DefaultButtonStyle;
    FaceState faceState = FaceState::Up;
    bool enabled = true;
    bool focused = false;
    QImage picture;
};

// v / 2 truncated toward zero, as every centring on the face uses it.
constexpr int half(int v) {
    return v / 2;
}

// Top-left of the caption's character cell for text of textSize on a face of faceSize, with
// `margin` (bevel size + spacing) kept clear on every side.
QPoint captionOrigin(Alignment alignment, QSize faceSize, int margin, QSize textSize);

// Where the picture goes: stretched inside the margin, centred, or opposite the caption.
QRect pictureRect(ButtonStyle style, Alignment alignment, QSize faceSize, int margin,
                  QSize pictureSize);

// The top and bottom colours of the bevel: sunk while held, or raised while held when lowered.
struct BevelShades {
    TColor top;
    TColor bottom;
};
BevelShades bevelShades(TColor face, ButtonBevel bevelStyle, FaceState faceState);

// A dotted one-pixel frame inverting every other pixel of the rectangle's border (pixels with
// x + y even), so drawing it twice restores what was beneath.
void drawFocusFrame(QPainter& p, const TRect& r);

// The caption with its top-left at origin + (offset, offset), and the mnemonic underline.
void drawCaption(QPainter& p, const ColorButtonLook& look, QColor fontColor, int offset);

// The whole face: fill, bevel, focus frame, picture, caption (embossed when disabled).
void paintColorButton(QPainter& p, const ColorButtonLook& look);

} // namespace tavrel
