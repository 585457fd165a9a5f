#include "DRLabelPaint.h"

#include <QPainter>

namespace tavrel {

QString drLabelText(const QString& caption) {
    if (caption.size() <= DRLabelMaxChars)
        return caption;
    int n = DRLabelMaxChars;
    // Half a character would be drawn as a replacement box.
    if (caption.at(n - 1).isHighSurrogate())
        --n;
    return caption.left(n);
}

int drLabelTextFlags(LabelAlignment alignment, bool showAccelChar) {
    int flags = Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;
    switch (alignment) {
    case LabelAlignment::taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case LabelAlignment::taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case LabelAlignment::taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    // Without the mnemonic flag Qt draws "&" as it stands.
    if (showAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

DRFrameColors drLabelFrameColors(DRBorder border) {
    switch (border) {
    case DRBorder::boSingle:
        return {clWindowFrame, clWindowFrame};
    case DRBorder::boRaised:
        return {clBtnHighlight, clBtnShadow};
    case DRBorder::boLowered:
        return {clBtnShadow, clBtnHighlight};
    case DRBorder::boNone:
        break;
    }
    return {0, 0};
}

void paintDRLabelFrame(QPainter& p, int width, int height, DRBorder border) {
    if (border == DRBorder::boNone || width < 2 || height < 2)
        return;
    const auto [first, second] = drLabelFrameColors(border);
    const int r = width - 2;  // last column of the frame
    const int b = height - 2; // last row of the frame
    const QColor c1 = resolveColor(first);
    const QColor c2 = resolveColor(second);
    // Left column and top row without their far ends, then right column and bottom row whole.
    p.fillRect(QRect(0, 0, 1, b), c1);
    p.fillRect(QRect(0, 0, r, 1), c1);
    p.fillRect(QRect(r, 0, 1, b + 1), c2);
    p.fillRect(QRect(0, b, r + 1, 1), c2);
}

void paintDRLabelText(QPainter& p, const DRLabelPaint& look) {
    // A text in the background colour is hidden: neither it nor its shadow is drawn.
    if (look.fontColor == look.color)
        return;
    const QString text = drLabelText(look.caption);
    if (text.isEmpty())
        return;
    const int flags = drLabelTextFlags(look.alignment, look.showAccelChar);
    const QRect client(0, 0, look.width, look.height);

    p.save();
    p.setClipRect(client, Qt::IntersectClip);
    p.setFont(look.font);
    p.setBrush(Qt::NoBrush);
    if (look.ctl3D) {
        p.setPen(resolveColor(look.shadowColor));
        p.drawText(client.translated(look.deep, look.deep), flags, text);
    }
    p.setPen(resolveColor(look.enabled ? look.fontColor : clGrayText));
    p.drawText(client, flags, text);
    p.restore();
}

void paintDRLabel(QPainter& p, const DRLabelPaint& look) {
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!look.transparent)
        p.fillRect(QRect(0, 0, look.width, look.height), resolveColor(look.color));
    paintDRLabelFrame(p, look.width, look.height, look.border);
    paintDRLabelText(p, look);
}

} // namespace tavrel
