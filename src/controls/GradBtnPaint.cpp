#include "GradBtnPaint.h"

#include "GradBtnGeometry.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>

namespace tavrel {

void fillCanvasRect(QPainter& p, const TRect& r, TColor color) {
    const TRect b = canvasBox(r);
    if (b.Right <= b.Left || b.Bottom <= b.Top)
        return;
    p.fillRect(QRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top), fromBgr(color));
}

namespace {

// Columns [from, to) of the ellipse inscribed in a normalised box on row y (empty if none).
Span ellipseRowSpan(const TRect& b, int y) {
    const std::int64_t w = b.Right - b.Left, h = b.Bottom - b.Top;
    const std::int64_t row = std::int64_t(y) - b.Top;
    if (w <= 0 || h <= 0 || row < 0 || row >= h)
        return {};
    const std::int64_t Y = 2 * row + 1 - h;
    // The centre column(s): one for an odd width, two for an even one.
    const std::int64_t centreLeft = (w - 1) / 2;
    std::int64_t left = centreLeft;
    if (Y >= -1 && Y <= 1) {
        left = 0; // a centre row is always whole
    } else {
        // Inside columns form one run symmetric about the centre: find its left end.
        const std::int64_t limit = w * w * h * h;
        std::int64_t lo = 0, hi = centreLeft;
        while (lo < hi) {
            const std::int64_t mid = (lo + hi) / 2;
            const std::int64_t X = 2 * mid + 1 - w;
            if (X * X * h * h + Y * Y * w * w <= limit)
                hi = mid;
            else
                lo = mid + 1;
        }
        left = lo;
    }
    return {int(b.Left + left), int(b.Left + w - left)};
}

void fillRects(QPainter& p, const QRect* rects, int count, TColor color) {
    if (count == 0)
        return;
    // Without a pen a rectangle fills exactly its own pixels.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fromBgr(color));
    p.drawRects(rects, count);
    p.restore();
}

// Nested ellipses painted one over the other leave each pixel in the colour of the last one
// that holds it. Working back from the last ellipse, each fills only what no later one covers:
// the same picture with every pixel written once.
void drawEllipses(QPainter& p, const std::vector<GradientBand>& bands, int divisor, TColor begin,
                  TColor end, int W, int H) {
    std::vector<TRect> boxes;
    boxes.reserve(bands.size());
    for (const GradientBand& band : bands)
        boxes.push_back(canvasBox(band.box));
    std::vector<std::vector<QRect>> parts(bands.size());
    std::vector<Span> covered; // disjoint, in order
    for (int y = 0; y < H; ++y) {
        covered.clear();
        for (std::size_t k = bands.size(); k-- > 0;) {
            Span s = ellipseRowSpan(boxes[k], y);
            s.from = std::max(s.from, 0);
            s.to = std::min(s.to, W);
            if (s.from >= s.to)
                continue;
            int x = s.from;
            for (const Span& c : covered) {
                if (c.to <= x)
                    continue;
                if (c.from >= s.to)
                    break;
                if (c.from > x)
                    parts[k].emplace_back(x, y, c.from - x, 1);
                x = std::max(x, c.to);
            }
            if (x < s.to)
                parts[k].emplace_back(x, y, s.to - x, 1);
            // Merge s into the covered set.
            std::vector<Span> merged;
            merged.reserve(covered.size() + 1);
            bool placed = false;
            for (const Span& c : covered) {
                if (c.to < s.from) {
                    merged.push_back(c);
                } else if (s.to < c.from) {
                    if (!placed)
                        merged.push_back(s);
                    placed = true;
                    merged.push_back(c);
                } else {
                    s.from = std::min(s.from, c.from);
                    s.to = std::max(s.to, c.to);
                }
            }
            if (!placed)
                merged.push_back(s);
            covered.swap(merged);
        }
    }
    // Write the parts straight into a transparent layer and lay it down in one copy: the
    // painter's per-rectangle cost would dominate this many one-row pieces.
    QImage layer(W, H, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const QRgb c = fromBgr(gradientStepColor(begin, end, bands[k].step, divisor)).rgb();
        for (const QRect& r : parts[k]) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(r.y()));
            std::fill(line + r.x(), line + r.x() + r.width(), c);
        }
    }
    p.drawImage(0, 0, layer);
}

} // namespace

void fillInscribedEllipse(QPainter& p, const TRect& box, TColor color) {
    const TRect b = canvasBox(box);
    // Rows off the device would only be clipped.
    const QPaintDevice* device = p.device();
    const int firstRow = std::max(b.Top, 0);
    const int endRow = device ? std::min(b.Bottom, device->height()) : b.Bottom;
    QVarLengthArray<QRect, 64> spans;
    for (int y = firstRow; y < endRow; ++y) {
        const Span s = ellipseRowSpan(b, y);
        if (s.from < s.to)
            spans.append(QRect(s.from, y, s.to - s.from, 1));
    }
    fillRects(p, spans.constData(), int(spans.size()), color);
}

void drawGradient(QPainter& p, GradientStyle style, TColor begin, TColor end, int W, int H) {
    const GradientPlan plan = gradientPlan(style, W, H);
    if (plan.ellipses) {
        drawEllipses(p, plan.bands, plan.divisor, begin, end, W, H);
        return;
    }
    for (const GradientBand& band : plan.bands)
        fillCanvasRect(p, band.box, gradientStepColor(begin, end, band.step, plan.divisor));
}

std::vector<CaptionCopy> captionCopies(TextStyle style, ShadeType shade, TColor fontColor,
                                       TColor hilite, TColor shadow) {
    const bool heavy = shade == ShadeType::stHeavy;
    std::vector<CaptionCopy> copies;
    switch (style) {
    case TextStyle::tsNormal:
        break;
    case TextStyle::tsRaised:
        copies.push_back({-1, -1, hilite});
        if (heavy)
            copies.push_back({1, 1, shadow});
        break;
    case TextStyle::tsInset:
        if (heavy)
            copies.push_back({-1, -1, shadow});
        copies.push_back({1, 1, hilite});
        break;
    }
    copies.push_back({0, 0, fontColor});
    return copies;
}

void drawGradCaption(QPainter& p, const QString& caption, const QFont& font,
                     const std::vector<CaptionCopy>& copies, int W, int H, int offset) {
    if (caption.isEmpty())
        return;
    p.setFont(font);
    const QFontMetrics fm(font, p.device());
    const int x0 = (W - fm.horizontalAdvance(caption)) / 2;
    const int y0 = (H - fm.height()) / 2;
    for (const CaptionCopy& c : copies) {
        p.setPen(resolveColor(c.color));
        // Baseline placement keeps the text literal: no mnemonic processing of '&'.
        p.drawText(QPoint(x0 + c.dx + offset, y0 + c.dy + offset + fm.ascent()), caption);
    }
}

void drawGradFace(QPainter& p, const GradFace& face) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGradient(p, face.gradientStyle, face.beginColor, face.endColor, face.width, face.height);
    TRect frame{0, 0, face.width, face.height};
    const TColor top = face.raised ? face.btnHiliteClr : face.btnShadowClr;
    const TColor bottom = face.raised ? face.btnShadowClr : face.btnHiliteClr;
    DrawBevel(p, frame, top, bottom, face.btnFrameSize);
    const auto copies = captionCopies(face.textStyle, face.textShadeType, face.fontColor,
                                      face.txtHiliteClr, face.txtShadowClr);
    drawGradCaption(p, face.caption, face.font, copies, face.width, face.height,
                    face.raised ? 0 : 1);
    p.restore();
}

} // namespace tavrel
