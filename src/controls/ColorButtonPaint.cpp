/*
 * Paints a colour button's face from the values in a ColorButtonLook, with the geometry worked out
 * by functions that need no painter. paintColorButton goes from back to front, so the caption ends
 * up over the picture and the picture over the focus frame. Caption and picture share one margin,
 * bevel size plus spacing, and the alignment that places the caption sends the picture to the
 * other side unless the style stretches or centres it.
 */
#include "ColorButtonPaint.h"

#include "ColorButtonCaption.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>

namespace tavrel {

namespace {

// The alignments are declared row by row in threes, so the remainder is the column and the
// quotient the row: alBottomLeft is 6, which gives column 0 and row 2. Reordering the enumeration
// would break both.
int column(Alignment a) {
    return int(a) % 3;
} // 0 left, 1 centre, 2 right
int row(Alignment a) {
    return int(a) / 3;
} // 0 top, 1 middle, 2 bottom

int place(int index, int margin, int extent, int size) {
    switch (index) {
    case 0:
        return margin;
    case 1:
        // With extent 75, margin 4 and size 30 this is 4 + half(37) = 22. A size larger than the
        // room makes the half negative, so the text runs past the margin on both sides.
        return margin + half(extent - 2 * margin - size);
    default:
        return extent - margin - size;
    }
}

// Two-by-two pattern: white (inverts under XOR) where x + y is even, black (keeps) elsewhere.
QBrush focusPattern() {
    // QImage does not initialise its pixels, so all four have to be set.
    QImage pattern(2, 2, QImage::Format_RGB32);
    pattern.setPixel(0, 0, 0xFFFFFFFFu);
    pattern.setPixel(1, 1, 0xFFFFFFFFu);
    pattern.setPixel(1, 0, 0xFF000000u);
    pattern.setPixel(0, 1, 0xFF000000u);
    return QBrush(pattern);
}

} // namespace

QPoint captionOrigin(Alignment alignment, QSize faceSize, int margin, QSize textSize) {
    return {place(column(alignment), margin, faceSize.width(), textSize.width()),
            place(row(alignment), margin, faceSize.height(), textSize.height())};
}

QRect pictureRect(ButtonStyle style, Alignment alignment, QSize faceSize, int margin,
                  QSize pictureSize) {
    const int W = faceSize.width();
    const int H = faceSize.height();
    const int pw = pictureSize.width();
    const int ph = pictureSize.height();
    // Stretching wins over centring when both styles are set. The corner points are inclusive,
    // hence the - 1: width 75 with margin 4 covers columns 4 to 70, which is 67 pixels.
    if (style.testFlag(ButtonStyles::bsStretch))
        return QRect(QPoint(margin, margin), QPoint(W - margin - 1, H - margin - 1));
    const int centreX = half(W - pw);
    const int centreY = half(H - ph);
    if (style.testFlag(ButtonStyles::bsCenter))
        return QRect(centreX, centreY, pw, ph);
    // In the top and bottom rows only the vertical side counts: a caption at the top left still
    // gets its picture centred along the bottom edge.
    switch (alignment) {
    case Alignment::alTopLeft:
    case Alignment::alTopCenter:
    case Alignment::alTopRight:
        return QRect(centreX, H - margin - ph, pw, ph);
    case Alignment::alMiddleLeft:
        return QRect(W - margin - pw, centreY, pw, ph);
    case Alignment::alMiddleCenter:
        return QRect(centreX, centreY, pw, ph);
    case Alignment::alMiddleRight:
        return QRect(margin, centreY, pw, ph);
    case Alignment::alBottomLeft:
    case Alignment::alBottomCenter:
    case Alignment::alBottomRight:
        break;
    }
    return QRect(centreX, margin, pw, ph);
}

BevelShades bevelShades(TColor face, ButtonBevel bevelStyle, FaceState faceState) {
    // Holding and bbLowered each flip the shades, so together they cancel out. Disabled compares
    // as not held, which leaves the bevel in its resting state.
    const bool inverted = (faceState == FaceState::Down) != (bevelStyle == ButtonBevel::bbLowered);
    if (inverted)
        return {DarkenColor(face), LightenColor(face)};
    return {LightenColor(face), DarkenColor(face)};
}

void drawFocusFrame(QPainter& p, const TRect& r) {
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Ties the pattern to a fixed origin, so that a second call inverts exactly the same pixels
    // again.
    p.setBrushOrigin(0, 0);
    const QBrush dots = focusPattern();
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    // Every border pixel exactly once, or the XOR would undo itself.
    p.fillRect(r.Left, r.Top, w, 1, dots);
    if (h > 1)
        p.fillRect(r.Left, r.Bottom - 1, w, 1, dots);
    // The corner rows are already painted, so a frame 10 pixels high leaves 8 rows for each side.
    if (h > 2) {
        p.fillRect(r.Left, r.Top + 1, 1, h - 2, dots);
        if (w > 1)
            p.fillRect(r.Right - 1, r.Top + 1, 1, h - 2, dots);
    }
    p.restore();
}

void drawCaption(QPainter& p, const ColorButtonLook& look, QColor fontColor, int offset) {
    const ShownCaption shown = shownCaption(look.caption);
    const QFontMetrics fm = p.fontMetrics();
    const QSize textSize(fm.horizontalAdvance(shown.text), fm.height());
    const QPoint origin = captionOrigin(look.alignment, QSize(look.width, look.height),
                                        look.bevelSize + look.spacing, textSize) +
                          QPoint(offset, offset);
    p.setPen(fontColor);
    // The origin is the top of the character cell but drawText expects the baseline, hence the
    // ascent.
    p.drawText(origin.x(), origin.y() + fm.ascent(), shown.text);
    if (shown.ampersand > 0 && look.style.testFlag(ButtonStyles::bsShowKey)) {
        // The position is 1-based and the mark is gone from the text, so for "Sa&ve" (position 3)
        // the line runs from the width of "Sa" to the width of "Sav".
        const int from = origin.x() + fm.horizontalAdvance(shown.text.left(shown.ampersand - 1));
        const int to = origin.x() + fm.horizontalAdvance(shown.text.left(shown.ampersand));
        // The end point stays unpainted; a final "&" underlines nothing.
        if (to > from)
            p.fillRect(from, origin.y() + fm.height(), to - from, 1, fontColor);
    }
}

void paintColorButton(QPainter& p, const ColorButtonLook& look) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // Has to come before drawCaption, which measures with the painter's current font.
    p.setFont(look.font);
    TRect R{0, 0, look.width, look.height};
    p.fillRect(0, 0, look.width, look.height, resolveColor(look.color));

    if (look.bevelStyle != ButtonBevel::bbNone) {
        const BevelShades shades = bevelShades(look.color, look.bevelStyle, look.faceState);
        DrawBevel(p, R, shades.top, shades.bottom, look.bevelSize);
    }

    if (look.focused && look.enabled && look.style.testFlag(ButtonStyles::bsShowFocus)) {
        // Spacing 2 puts the frame one pixel inside R on each side; spacing 1 puts it on R's own
        // edge.
        const int s = look.spacing;
        drawFocusFrame(p, TRect{R.Left + s - 1, R.Top + s - 1, R.Right - s + 1, R.Bottom - s + 1});
    }

    if (!look.picture.isNull()) {
        const QRect target = pictureRect(look.style, look.alignment, QSize(look.width, look.height),
                                         look.bevelSize + look.spacing, look.picture.size());
        // A stretched picture has no area left once the margins use up the face, as with width 8
        // and margin 4.
        if (target.isValid())
            p.drawImage(target, look.picture);
    }

    if (look.caption.isEmpty())
        return;
    if (look.enabled) {
        drawCaption(p, look, resolveColor(look.fontColor), 0);
    } else {
        // The light copy goes first, one pixel right and down, so that the dark copy covers it
        // except along the edges; the reverse order would spoil the embossed look.
        drawCaption(p, look, resolveColor(LightenColor(look.color)), 1);
        drawCaption(p, look, resolveColor(DarkenColor(look.color)), 0);
    }
}

} // namespace tavrel
