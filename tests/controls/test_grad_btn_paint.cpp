// The gradient button's fills, ellipse and caption, drawn on images and checked pixel by pixel
// against colours and positions the tests work out for themselves.
#include "GradBtnGeometry.h"
#include "GradBtnPaint.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

using namespace tavrel;

namespace {

// Marks pixels that nothing has painted. Every step between navy and aqua has red 0, so no
// gradient of those two can produce it by chance.
constexpr QRgb Magenta = qRgb(255, 0, 255);

QImage canvas(int W, int H, QRgb fill = Magenta) {
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}
QRgb rgbOf(TColor c) {
    // Red is the lowest byte and blue the third, the reverse of QRgb; the fourth byte is dropped.
    // 0x00BFFFFF becomes rgb(255, 255, 191).
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Step i of n between two plain colours, worked out with std::lround (halves away from zero).
QRgb expectedStep(TColor begin, TColor end, long i, long n) {
    auto comp = [&](int shift) {
        const long b = long((begin >> shift) & 0xFF), e = long((end >> shift) & 0xFF);
        // The difference is rounded, not the sum: a change of -2.5 becomes -3 and takes 255 to
        // 252, whereas rounding 252.5 would give 253. Signed arithmetic is needed because e - b is
        // negative when a component falls.
        return int(b + std::lround(double(i) * double(e - b) / double(n)));
    };
    return qRgb(comp(0), comp(8), comp(16));
}

// The linear step whose band holds pixel p of an extent: the last i whose band starts at or
// before p, the band start being i × extent / 256 rounded.
long linearStepOf(int p, int extent) {
    // With fewer than 256 pixels several bands start at the same one and the last wins: for 25
    // rows, band 5 starts at 0.49, rounded to 0, and band 6 at 0.59, rounded to 1, so row 0 has
    // step 5, not step 0. With more than 256 some bands are two pixels wide: of 300, band 2 holds
    // pixels 2 and 3.
    long step = 0;
    for (long i = 0; i <= 255; ++i)
        if (std::lround(double(i) * extent / 256.0) <= p)
            step = i;
    return step;
}

} // namespace

struct LinearCase {
    GradientStyle style;
    int W, H;
    TColor begin, end;
};

class LinearGradient : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearGradient, PaintsEveryPixelWithTheStepOfItsBand) {
    const LinearCase& c = GetParam();
    QImage img = canvas(c.W, c.H);
    {
        QPainter p(&img);
        drawGradient(p, c.style, c.begin, c.end, c.W, c.H);
    }
    const bool horizontal = c.style == GradientStyle::gsHorizontal;
    for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            const long i = horizontal ? linearStepOf(x, c.W) : linearStepOf(y, c.H);
            ASSERT_EQ(img.pixel(x, y), expectedStep(c.begin, c.end, i, 255))
                << "pixel " << x << "," << y;
        }
}

// 201 and 25 are shorter than the 256 bands, 300 and 260 longer. On the single pixel, bands 0 to
// 127 start at 0 and band 128 at 0.5, rounded to 1, so it shows step 127.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LinearGradient,
    ::testing::Values(LinearCase{GradientStyle::gsVertical, 201, 25, clYellow, clOlive},
                      LinearCase{GradientStyle::gsHorizontal, 201, 25, clYellow, 0x000000FF},
                      LinearCase{GradientStyle::gsHorizontal, 300, 3, clNavy, clAqua},
                      LinearCase{GradientStyle::gsVertical, 7, 260, clAqua, clNavy},
                      LinearCase{GradientStyle::gsVertical, 1, 1, clNavy, clAqua}));

struct BandCase {
    int row;
    int step;
};

class AboutButtonBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(AboutButtonBands, RowIsPaintedByTheStepWhoseBandHoldsIt) {
    const GradientPlan plan = gradientPlan(GradientStyle::gsVertical, 201, 25);
    int owner = -1;
    // Top is inside a band and Bottom isn't, so neighbours share no row and a band with equal
    // edges holds none. The loop goes through all bands, without stopping at the first match, to
    // notice overlaps.
    for (const GradientBand& band : plan.bands)
        if (band.box.Top <= GetParam().row && GetParam().row < band.box.Bottom) {
            EXPECT_EQ(owner, -1) << "two bands hold the row";
            owner = band.step;
        }
    EXPECT_EQ(owner, GetParam().step);
}

// Row 24 has step 250: 250 x 25 / 256 rounds to 24, but 251 x 25 / 256 = 24.51 rounds to 25, below
// the last row. Steps 251 to 255 are thus not seen at this height.
INSTANTIATE_TEST_SUITE_P(Rows, AboutButtonBands,
                         ::testing::Values(BandCase{0, 5}, BandCase{12, 127}, BandCase{24, 250}));

TEST(GradientStepColor, TakesASystemCodeAsItsLowThreeBytes) {
    EXPECT_EQ(gradientStepColor(clBtnFace, clBtnFace, 100, 255), 0x0000000Fu);
    QImage img = canvas(4, 4);
    {
        QPainter p(&img);
        drawGradient(p, GradientStyle::gsVertical, clBtnFace, 0x0000000F, 4, 4);
    }
    EXPECT_EQ(img.pixel(2, 2), rgb(15, 0, 0));
}

struct CentreCase {
    GradientStyle style;
    int W, H;
};

class CentreGradient : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreGradient, MirrorsTheStepsAboutTheMiddleWithTheLastLineAtStepOne) {
    const CentreCase& c = GetParam();
    const bool rows = c.style == GradientStyle::gsVertCenter;
    const int extent = rows ? c.H : c.W;
    const int n = extent / 2;
    QImage img = canvas(c.W, c.H);
    {
        QPainter p(&img);
        drawGradient(p, c.style, clNavy, clAqua, c.W, c.H);
    }
    for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            const int line = rows ? y : x;
            // Line k <= n is step k; line k > n is the mirror of step extent - k.
            const long step = line <= n ? line : extent - line;
            ASSERT_EQ(img.pixel(x, y), expectedStep(clNavy, clAqua, step, n)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CentreGradient,
                         ::testing::Values(CentreCase{GradientStyle::gsVertCenter, 75, 25},
                                           CentreCase{GradientStyle::gsVertCenter, 30, 24},
                                           CentreCase{GradientStyle::gsVertCenter, 5, 2},
                                           CentreCase{GradientStyle::gsHorizCenter, 201, 9},
                                           CentreCase{GradientStyle::gsHorizCenter, 2, 3}));

TEST(CentreGradient, TwentyFivePixelsHaveEndColorOnRowsTwelveAndThirteen) {
    QImage img = canvas(10, 25);
    {
        QPainter p(&img);
        drawGradient(p, GradientStyle::gsVertCenter, clNavy, clAqua, 10, 25);
    }
    EXPECT_EQ(img.pixel(4, 0), rgbOf(clNavy));
    EXPECT_EQ(img.pixel(4, 12), rgbOf(clAqua));
    EXPECT_EQ(img.pixel(4, 13), rgbOf(clAqua));
    // Row 24 mirrors step 25 - 24 = 1, so the bottom is rgb(0, 21, 139) and not the begin colour
    // rgb(0, 0, 128) of the top row.
    EXPECT_EQ(img.pixel(4, 24), expectedStep(clNavy, clAqua, 1, 12));
    EXPECT_NE(img.pixel(4, 24), img.pixel(4, 0));
}

TEST(CentreGradient, DrawsNothingUnderTwoPixels) {
    for (const auto& [style, W, H] : {std::tuple{GradientStyle::gsVertCenter, 20, 1},
                                      std::tuple{GradientStyle::gsHorizCenter, 1, 20},
                                      std::tuple{GradientStyle::gsVertCenter, 20, 0}}) {
        // A picture without rows would be null and couldn't be painted on, so the canvas keeps at
        // least one pixel while drawGradient() gets the real size. Half of 1 or 0 is 0, which
        // leaves no step to divide by.
        QImage img = canvas(std::max(W, 1), std::max(H, 1));
        const QImage before = img;
        {
            QPainter p(&img);
            drawGradient(p, style, clNavy, clAqua, W, H);
        }
        EXPECT_EQ(img, before);
    }
}

TEST(CanvasRect, InvertedEdgesAreMirroredToIncludeTheFirstCoordinate) {
    // top 10, bottom 7: rows 8, 9 and 10.
    QImage img = canvas(3, 14, qRgb(0, 0, 0));
    {
        QPainter p(&img);
        // The crossed pair 10, 7 becomes the half-open run from 7 + 1 to 10 + 1.
        fillCanvasRect(p, TRect{0, 10, 3, 7}, 0x00FFFFFF);
    }
    for (int y = 0; y < 14; ++y)
        EXPECT_EQ(img.pixel(1, y), (y >= 8 && y <= 10) ? rgb(255, 255, 255) : rgb(0, 0, 0)) << y;
    // Equal edges stay an empty span; a pair crossed by one, 25 and 24, gives the single
    // coordinate 25.
    EXPECT_EQ(canvasSpan(5, 5), (Span{5, 5}));
    EXPECT_EQ(canvasSpan(25, 24), (Span{25, 26}));
}

TEST(RectangleGradient, EachPixelTakesTheLastRectangleThatCoversIt) {
    const int W = 201, H = 25;
    QImage img = canvas(W, H);
    {
        QPainter p(&img);
        drawGradient(p, GradientStyle::gsRectangle, clNavy, clAqua, W, H);
    }
    const auto boxes = rectangleBoxes(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The boxes are painted in step order, so the highest index that covers a pixel
            // decides its colour; -1 stands for none. The boxes come from rectangleBoxes() itself,
            // so this checks the painting rather than the geometry.
            long last = -1;
            for (long i = 0; i < 256; ++i) {
                const TRect& b = boxes[std::size_t(i)];
                if (b.Left <= x && x < b.Right && b.Top <= y && y < b.Bottom)
                    last = i;
            }
            // The right column and bottom row lie outside every truncated rectangle and keep
            // what the bitmap held; the frame covers them.
            const QRgb expected = last < 0 ? Magenta : expectedStep(clNavy, clAqua, last, 255);
            ASSERT_EQ(img.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(EllipticGradient, CoversTheWholeFaceAndLightensTowardTheCentre) {
    for (const auto& [W, H] : {std::pair{201, 25}, std::pair{75, 25}, std::pair{40, 40}}) {
        QImage img = canvas(W, H);
        {
            QPainter p(&img);
            drawGradient(p, GradientStyle::gsElliptic, clNavy, clAqua, W, H);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_NE(img.pixel(x, y), Magenta) << W << "x" << H << " " << x << "," << y;
        // The corners, outside the later ellipses, keep early (dark) steps.
        EXPECT_EQ(img.pixel(0, 0), img.pixel(W - 1, H - 1));
        // Green runs from 0 to 255 over 155 divisions and so tells which step a pixel has: below
        // 64 means step 38 or earlier. The next checks go from the middle of the face to a quarter
        // of its width and on to the corner, and want green to fall each time.
        EXPECT_LT(qGreen(img.pixel(0, 0)), 64);
        EXPECT_GT(qGreen(img.pixel(W / 2, H / 2)), qGreen(img.pixel(W / 4, H / 2)));
        EXPECT_GT(qGreen(img.pixel(W / 4, H / 2)), qGreen(img.pixel(0, 0)));
    }
}

TEST(EllipticGradient, IsTheEllipsesPaintedOneOverTheOtherInStepOrder) {
    for (const auto& [W, H] : {std::pair{201, 25}, std::pair{75, 25}, std::pair{33, 60},
                               std::pair{3, 3}, std::pair{1, 1}}) {
        QImage img = canvas(W, H);
        QImage reference = canvas(W, H);
        {
            QPainter p(&img);
            drawGradient(p, GradientStyle::gsElliptic, clNavy, clAqua, W, H);
        }
        {
            QPainter p(&reference);
            // The reference paints all 156 ellipses over one another, steps 0 to 155, dividing by
            // 155 so that the last has the end colour. Whatever way drawGradient() takes, it must
            // give the same pixels, down to a 1 x 1 face.
            const auto boxes = ellipticBoxes(W, H);
            for (int i = 0; i < 156; ++i)
                fillInscribedEllipse(p, boxes[std::size_t(i)],
                                     gradientStepColor(clNavy, clAqua, i, 155));
        }
        EXPECT_EQ(img, reference) << W << "x" << H;
    }
}

struct EllipseCase {
    int w, h;
};

class InscribedEllipse : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(InscribedEllipse, IsSymmetricAndFillsItsBoxToEverySide) {
    const auto [w, h] = GetParam();
    // The canvas leaves three free columns and two free rows on each side of the box, so ink that
    // spills over an edge still lands on the picture and moves the extremes.
    const int left = 3, top = 2;
    QImage img = canvas(w + 6, h + 4, qRgb(0, 0, 0));
    {
        QPainter p(&img);
        fillInscribedEllipse(p, TRect{left, top, left + w, top + h}, 0x00FFFFFF);
    }
    const QRgb on = rgb(255, 255, 255);
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    long area = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != on)
                continue;
            ++area;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            // Mirror images about the box's two axes.
            ASSERT_EQ(img.pixel(2 * left + w - 1 - x, y), on) << x << "," << y;
            // Rows y and 2 x top + h - 1 - y are equally far from the box's top and bottom: with h
            // = 4, row 2 pairs with row 5.
            ASSERT_EQ(img.pixel(x, 2 * top + h - 1 - y), on) << x << "," << y;
        }
    EXPECT_EQ(minX, left);
    EXPECT_EQ(maxX, left + w - 1);
    EXPECT_EQ(minY, top);
    EXPECT_EQ(maxY, top + h - 1);
    if (w >= 10 && h >= 10) { // an ellipse, not a box: close to π w h / 4
        // A filled box would have 4/π, about 1.27 times, the ideal area and fall outside the 8
        // percent. Boxes with a side under 10 are left out, as whole pixels follow the curve too
        // coarsely there.
        const double ideal = M_PI * w * h / 4;
        EXPECT_NEAR(double(area), ideal, 0.08 * ideal);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, InscribedEllipse,
                         ::testing::Values(EllipseCase{1, 1}, EllipseCase{2, 2}, EllipseCase{3, 5},
                                           EllipseCase{10, 4}, EllipseCase{40, 2},
                                           EllipseCase{2, 40}, EllipseCase{37, 21},
                                           EllipseCase{200, 24}, EllipseCase{64, 64}));

TEST(InscribedEllipse, CutsTheCornersOfItsBox) {
    QImage img = canvas(20, 20, qRgb(0, 0, 0));
    {
        QPainter p(&img);
        fillInscribedEllipse(p, TRect{0, 0, 20, 20}, 0x00FFFFFF);
    }
    EXPECT_EQ(img.pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(19, 19), rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(0, 10), rgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 10), rgb(255, 255, 255));
}

TEST(InscribedEllipse, CrossedCornersAreMirroredAndAnEmptyBoxDrawsNothing) {
    QImage img = canvas(8, 8, qRgb(0, 0, 0));
    const QImage before = img;
    {
        QPainter p(&img);
        fillInscribedEllipse(p, TRect{4, 4, 4, 6}, 0x00FFFFFF);
    }
    EXPECT_EQ(img, before);
    {
        QPainter p(&img);
        fillInscribedEllipse(p, TRect{5, 5, 4, 4}, 0x00FFFFFF); // the single pixel 5,5
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(img.pixel(x, y), (x == 5 && y == 5) ? rgb(255, 255, 255) : rgb(0, 0, 0));
}

// The expected copies are compared in order, which matters: they are painted one over the other,
// and the font colour has to come last to lie on top.
struct CopiesCase {
    TextStyle style;
    ShadeType shade;
    std::vector<CaptionCopy> expected;
};

class GradCaptionCopies : public ::testing::TestWithParam<CopiesCase> {};

// The colours come back as they were given, so three small distinct numbers are enough to tell
// which went where.
constexpr TColor FontC = 1, Hi = 2, Sh = 3;

TEST_P(GradCaptionCopies, FollowTheReliefTable) {
    EXPECT_EQ(captionCopies(GetParam().style, GetParam().shade, FontC, Hi, Sh),
              GetParam().expected);
}

// The highlight lies up and left for raised text, down and right for inset text; heavy shading
// adds the shadow on the opposite side. Normal text has one copy whatever the shade.
INSTANTIATE_TEST_SUITE_P(
    Styles, GradCaptionCopies,
    ::testing::Values(
        CopiesCase{TextStyle::tsNormal, ShadeType::stLight, {{0, 0, FontC}}},
        CopiesCase{TextStyle::tsNormal, ShadeType::stHeavy, {{0, 0, FontC}}},
        CopiesCase{TextStyle::tsRaised, ShadeType::stLight, {{-1, -1, Hi}, {0, 0, FontC}}},
        CopiesCase{
            TextStyle::tsRaised, ShadeType::stHeavy, {{-1, -1, Hi}, {1, 1, Sh}, {0, 0, FontC}}},
        CopiesCase{TextStyle::tsInset, ShadeType::stLight, {{1, 1, Hi}, {0, 0, FontC}}},
        CopiesCase{
            TextStyle::tsInset, ShadeType::stHeavy, {{-1, -1, Sh}, {1, 1, Hi}, {0, 0, FontC}}}));

namespace {

QFont crispFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias); // exact colours for the comparison
    return f;
}

// The ink of a text drawn in white on black with its cell's top-left corner at the origin.
QImage inkOf(const QString& text, const QFont& font, QSize size) {
    QImage ink = canvas(size.width(), size.height(), qRgb(0, 0, 0));
    QPainter p(&ink);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop, text);
    return ink;
}

void stamp(QImage& img, const QImage& ink, int x, int y, QRgb color) {
    // Pure white alone counts as ink, which is why crispFont() turns smoothing off. The bounds are
    // checked because a moved copy can push part of the ink picture past the edge, where
    // setPixel() has no valid position. Later stamps cover earlier ones, so the order of the calls
    // matters.
    for (int j = 0; j < ink.height(); ++j)
        for (int i = 0; i < ink.width(); ++i)
            if (ink.pixel(i, j) == qRgb(255, 255, 255) && img.rect().contains(x + i, y + j))
                img.setPixel(x + i, y + j, color);
}

} // namespace

struct CaptionCase {
    TextStyle style;
    ShadeType shade;
    int offset;
};

class GradCaptionDrawing : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(GradCaptionDrawing, CentresEachCopyAtItsOffsetInItsColour) {
    const CaptionCase& c = GetParam();
    const int W = 201, H = 25;
    const QString text = QStringLiteral("A propos de Tavrel");
    const QFont font = crispFont();
    const TColor fontColor = 0x0000BBBB, hilite = 0x00BFFFFF, shadow = 0x00007171;
    // The grey is none of the three caption colours, so missing and surplus ink both show.
    QImage img = canvas(W, H, qRgb(40, 40, 40));
    {
        QPainter p(&img);
        drawGradCaption(p, text, font, captionCopies(c.style, c.shade, fontColor, hilite, shadow),
                        W, H, c.offset);
    }
    const QFontMetrics fm(font);
    // Whole-number division puts an odd leftover pixel on the right or bottom: a text 120 wide
    // would start at (201 - 120) / 2 = 40 and leave 41 behind it. The offset shifts text and
    // relief together.
    const int x0 = (W - fm.horizontalAdvance(text)) / 2 + c.offset;
    const int y0 = (H - fm.height()) / 2 + c.offset;
    const QImage ink = inkOf(text, font, QSize(W, H));
    QImage expected = canvas(W, H, qRgb(40, 40, 40));
    const bool heavy = c.shade == ShadeType::stHeavy;
    if (c.style == TextStyle::tsRaised) {
        stamp(expected, ink, x0 - 1, y0 - 1, rgbOf(hilite));
        if (heavy)
            stamp(expected, ink, x0 + 1, y0 + 1, rgbOf(shadow));
    } else if (c.style == TextStyle::tsInset) {
        if (heavy)
            stamp(expected, ink, x0 - 1, y0 - 1, rgbOf(shadow));
        stamp(expected, ink, x0 + 1, y0 + 1, rgbOf(hilite));
    }
    stamp(expected, ink, x0, y0, rgbOf(fontColor));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(img.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Styles, GradCaptionDrawing,
                         ::testing::Values(CaptionCase{TextStyle::tsNormal, ShadeType::stHeavy, 0},
                                           CaptionCase{TextStyle::tsRaised, ShadeType::stLight, 0},
                                           CaptionCase{TextStyle::tsRaised, ShadeType::stHeavy, 0},
                                           CaptionCase{TextStyle::tsRaised, ShadeType::stHeavy, 1},
                                           CaptionCase{TextStyle::tsInset, ShadeType::stLight, 1},
                                           CaptionCase{TextStyle::tsInset, ShadeType::stHeavy, 0}));

TEST(GradCaptionDrawing, ShowsAnAmpersandAsACharacter) {
    const QFont font = crispFont();
    const auto copies = captionCopies(TextStyle::tsNormal, ShadeType::stLight, 0, 0, 0);
    auto inkColumns = [&](const QString& text) {
        QImage img = canvas(120, 25, qRgb(255, 255, 255));
        {
            QPainter p(&img);
            drawGradCaption(p, text, font, copies, 120, 25, 0);
        }
        // Both start outside the picture's columns, so the first inked pixel sets them both. The
        // result is the width from the leftmost to the rightmost ink.
        int first = 120, last = -1;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 120; ++x)
                if (img.pixel(x, y) == qRgb(0, 0, 0)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last - first + 1;
    };
    const int withAmpersand = inkColumns(QStringLiteral("R&D"));
    const int without = inkColumns(QStringLiteral("RD"));
    // Taken as a mnemonic, the ampersand would vanish and the two texts would be equally wide;
    // drawn as a character it adds its own width. One pixel of slack is allowed.
    EXPECT_GE(withAmpersand - without, QFontMetrics(font).horizontalAdvance(QLatin1Char('&')) - 1);
}

namespace {

GradFace aboutFace(bool raised) {
    GradFace f;
    f.width = 201;
    f.height = 25;
    f.gradientStyle = GradientStyle::gsVertical;
    // The held face has its ends exchanged here, as a press leaves them in the widget while swap
    // colours is on.
    f.beginColor = raised ? clYellow : clOlive;
    f.endColor = raised ? clOlive : clYellow;
    f.btnHiliteClr = 0x00B3FFFF;
    f.btnShadowClr = 0x00616161;
    f.btnFrameSize = 2;
    f.textStyle = TextStyle::tsRaised;
    f.textShadeType = ShadeType::stHeavy;
    f.txtHiliteClr = 0x00BFFFFF;
    f.txtShadowClr = 0x00007171;
    f.fontColor = 0x0000BBBB;
    f.font = crispFont();
    f.caption = QStringLiteral("A propos de Tavrel");
    f.raised = raised;
    return f;
}

} // namespace

TEST(GradFace, FrameRingsTurnInsideOutWhenHeld) {
    for (const bool raised : {true, false}) {
        QImage img = canvas(201, 25);
        {
            QPainter p(&img);
            drawGradFace(p, aboutFace(raised));
        }
        const QRgb light = rgbOf(0x00B3FFFF), dark = rgbOf(0x00616161);
        const QRgb top = raised ? light : dark, bottom = raised ? dark : light;
        for (const int ring : {0, 1}) {
            EXPECT_EQ(img.pixel(100, ring), top) << raised;
            EXPECT_EQ(img.pixel(ring, 12), top) << raised;
            EXPECT_EQ(img.pixel(100, 24 - ring), bottom) << raised;
            EXPECT_EQ(img.pixel(200 - ring, 12), bottom) << raised;
        }
        EXPECT_NE(img.pixel(2, 12), top); // the face begins inside two rings
        EXPECT_NE(img.pixel(2, 12), bottom);
    }
}

TEST(GradFace, NegativeFrameSizeDrawsNoFrame) {
    GradFace f = aboutFace(true);
    f.btnFrameSize = -3;
    f.caption.clear();
    QImage img = canvas(201, 25);
    {
        QPainter p(&img);
        drawGradFace(p, f);
    }
    // Row 0 is bare gradient here: step 5 changes 255 by -2.49, rounded to -2, giving rgb(253,
    // 253, 0). A ring drawn for the negative size would put the highlight there.
    EXPECT_EQ(img.pixel(100, 0), expectedStep(clYellow, clOlive, 5, 255));
    EXPECT_EQ(img.pixel(0, 12), expectedStep(clYellow, clOlive, 127, 255));
}
