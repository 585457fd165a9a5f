/*
 * Checks the two colour shades and the frame drawing of Bevel against values worked out
 * separately. The shade tests compare results with literal components; the drawing test paints on
 * a small image and compares every pixel with expectedPixel, which finds the colour from the
 * pixel's ring instead of drawing lines. Colours are written as Rgb and turned into a QColor or a
 * TColor by two helpers.
 */
#include "Bevel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace tavrel {
namespace {

struct Rgb {
    int r, g, b;
};

QColor rgb(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Red goes in the low byte and blue in the third: {10, 200, 100} becomes 0x0064C80A.
TColor bgr(Rgb c) {
    return TColor(c.r) | TColor(c.g) << 8 | TColor(c.b) << 16;
}

struct ShadeCase {
    Rgb in, lighter, darker;
};

class ShadesOfAPlainColour : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadesOfAPlainColour, MoveEachComponentBy64WithinRange) {
    const ShadeCase c = GetParam();
    EXPECT_EQ(LightenColor(bgr(c.in)), bgr(c.lighter));
    EXPECT_EQ(DarkenColor(bgr(c.in)), bgr(c.darker));
}

// The values sit on both sides of each limit: 191 reaches 255 exactly and 192 is held there; 64
// reaches 0, 63 is held there and 65 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Colours, ShadesOfAPlainColour,
    ::testing::Values(ShadeCase{{128, 0, 0}, {192, 64, 64}, {64, 0, 0}}, // maroon face
                      ShadeCase{{0, 0, 0}, {64, 64, 64}, {0, 0, 0}},
                      ShadeCase{{255, 255, 255}, {255, 255, 255}, {191, 191, 191}},
                      ShadeCase{{191, 192, 63}, {255, 255, 127}, {127, 128, 0}},
                      ShadeCase{{64, 65, 30}, {128, 129, 94}, {0, 1, 0}}));

TEST(ShadesOfASystemColour, FollowTheCurrentButtonFace) {
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 200, 100));
    QApplication::setPalette(palette);
    const TColor light = LightenColor(clBtnFace);
    const TColor dark = DarkenColor(clBtnFace);
    // Restored before the checks, so the application's palette is back whatever they find. In the
    // expected shades, 200 + 64 is held at 255 and 10 - 64 at 0.
    QApplication::setPalette(saved);
    EXPECT_EQ(light, bgr({74, 255, 164}));
    EXPECT_EQ(dark, bgr({0, 136, 36}));
}

TEST(ShadesOfAColour, IgnoreTheTopByteOfAPlainColour) {
    EXPECT_EQ(LightenColor(0x00000080u), 0x004040C0u);
    EXPECT_EQ(DarkenColor(0x00000080u), 0x00000040u);
}

struct BevelCase {
    TRect r;
    int n;
};

void PrintTo(const BevelCase& c, std::ostream* os) {
    *os << "rect (" << c.r.Left << "," << c.r.Top << "," << c.r.Right << "," << c.r.Bottom
        << ") width " << c.n;
}

void PrintTo(const ShadeCase& c, std::ostream* os) {
    *os << "rgb(" << c.in.r << "," << c.in.g << "," << c.in.b << ")";
}

constexpr Rgb Background{1, 2, 3};
constexpr Rgb TopShade{200, 100, 50};
constexpr Rgb BottomShade{20, 40, 80};

// What one pixel should be, from the ring it lies in: the right column and the bottom row of
// a ring take the bottom colour, the rest of the ring the top colour.
QColor expectedPixel(const BevelCase& c, int x, int y) {
    const TRect& r = c.r;
    if (x < r.Left || y < r.Top || x >= r.Right || y >= r.Bottom)
        return rgb(Background);
    const int ring = std::min({x - r.Left, y - r.Top, r.Right - 1 - x, r.Bottom - 1 - y});
    if (ring >= c.n)
        return rgb(Background);
    // The top right and bottom left corners take the bottom colour: in the rectangle (2,3,12,9),
    // pixel (11,3) lies in ring 0 and in column 12 - 1 - 0, so it is BottomShade.
    if (x == r.Right - 1 - ring || y == r.Bottom - 1 - ring)
        return rgb(BottomShade);
    return rgb(TopShade);
}

class DrawBevelRings : public ::testing::TestWithParam<BevelCase> {};

TEST_P(DrawBevelRings, PaintTopLeftAndBottomRightShadesAndShrinkTheRect) {
    const BevelCase c = GetParam();
    QImage image(16, 14, QImage::Format_RGB32);
    image.fill(rgb(Background));
    TRect R = c.r;
    {
        // The inner block ends the painting before the pixels are read back.
        QPainter p(&image);
        DrawBevel(p, R, bgr(TopShade), bgr(BottomShade), c.n);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), expectedPixel(c, x, y)) << "at " << x << "," << y;
    // A width of 0 or less must leave the rectangle alone. A larger one is taken off each side
    // without a limit: (0,0,7,3) with width 2 is expected to become (2,2,5,1), its bottom above
    // its top.
    const int k = std::max(c.n, 0);
    EXPECT_EQ(R, (TRect{c.r.Left + k, c.r.Top + k, c.r.Right - k, c.r.Bottom - k}));
}

INSTANTIATE_TEST_SUITE_P(Frames, DrawBevelRings,
                         ::testing::Values(BevelCase{{0, 0, 16, 14}, 2}, // full image, two rings
                                           BevelCase{{2, 3, 12, 9}, 1},  // offset rectangle
                                           BevelCase{{1, 1, 6, 6}, 3},   // centre is one pixel
                                           BevelCase{{0, 0, 7, 3}, 2},   // last ring is one row
                                           BevelCase{{3, 2, 4, 12}, 1},  // one column wide
                                           BevelCase{{0, 0, 10, 10}, 0},
                                           BevelCase{{0, 0, 10, 10}, -2}));

} // namespace
} // namespace tavrel
