#pragma once
// Drawing of the shadow label: background, frame, shadow and text, in that order, from plain
// values so that it can be drawn on any device (the widget, an image in a test).

#include "SystemColors.h"

#include <QFont>
#include <QString>

class QPainter;

namespace tavrel {

// Frame drawn around the label.
enum class DRBorder { boNone, boSingle, boRaised, boLowered };

// Blinking mode: none, text vanishing and reappearing, or text switching between two colours.
enum class DRBlink { blNone, blBlink, blHiLo };

// Horizontal placement of the caption, as an ordinary label has it.
enum class LabelAlignment { taLeftJustify, taRightJustify, taCenter };

// The longest part of a caption that the label draws.
inline constexpr int DRLabelMaxChars = 255;

// Everything one paint needs.
struct DRLabelPaint {
    int width = 0;
    int height = 0;
    QString caption;
    QFont font;
    TColor fontColor = clWindowText;
    TColor color = clBtnFace; // background
    TColor shadowColor = clBtnHighlight;
    bool transparent = false;
    bool enabled = true;
    bool ctl3D = true;
    int deep = 1;
    DRBorder border = DRBorder::boNone;
    LabelAlignment alignment = LabelAlignment::taLeftJustify;
    bool showAccelChar = true;
};

// The caption cut to its first DRLabelMaxChars characters (never through a surrogate pair).
QString drLabelText(const QString& caption);

// Qt text flags for drawing: alignment, top, tabs expanded, word breaking, and "&" marking
// the accelerator only when showAccelChar is on.
int drLabelTextFlags(LabelAlignment alignment, bool showAccelChar);

// First (left and top edges) and second (right and bottom edges) frame colours of a border.
struct DRFrameColors {
    TColor first;
    TColor second;
};
DRFrameColors drLabelFrameColors(DRBorder border);

// One-pixel outline of (0, 0)-(width - 2, height - 2): the last column and row stay outside.
void paintDRLabelFrame(QPainter& p, int width, int height, DRBorder border);

// Shadow (shifted right and down by deep) then text, clipped to the label.
void paintDRLabelText(QPainter& p, const DRLabelPaint& look);

// The whole label: background unless transparent, frame, shadow, text.
void paintDRLabel(QPainter& p, const DRLabelPaint& look);

} // namespace tavrel
