// Drawing of the shadow label on an image, pixel by pixel.
#include "DRLabelPaint.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <ostream>

using namespace tavrel;

namespace {

// The alpha is FF because pixel() on an RGB32 image returns opaque values; any other alpha would
// never compare equal.
constexpr QRgb Sentinel = 0xFF123456; // never one of the label's colours

// TColor keeps red in the lowest byte, so clMaroon, 0x00000080, becomes (128, 0, 0). System colour
// codes must go through rgbOfSystem() instead: 0x80000014 would lose its top byte here and come
// out as (20, 0, 0).
QRgb rgbOf(TColor bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
QRgb rgbOfSystem(TColor code) {
    return resolveColor(code).rgb();
}

// Pixel-exact text: no grey edges, so every pixel is one of the label's colours.
QFont crispFont(int pixels = 19) {
    QFont f = vclFont("Times New Roman", pixels);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The image may be larger than the label. Pixels that still hold Sentinel afterwards were not
// painted, which shows both gaps in the label and drawing beyond its edges.
QImage render(const DRLabelPaint& look, int imageWidth, int imageHeight) {
    QImage img(imageWidth, imageHeight, QImage::Format_RGB32);
    img.fill(Sentinel);
    QPainter p(&img);
    paintDRLabel(p, look);
    return img;
}

// Where plain text lands, drawn here with Qt directly: top left, word broken, tabs expanded.
QImage inkMask(const QString& text, const QFont& font, int w, int h, int extraFlags) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, w, h),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | extraFlags,
               text);
    return img;
}

// Points outside the mask count as not inked, so a caller may ask for the origin of a shadow pixel
// without checking bounds: x 1 at depth 2 asks for x -1.
bool inked(const QImage& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
           mask.pixel(x, y) == qRgb(255, 255, 255);
}

// The edges are inclusive. Without any ink, right and bottom stay -1 and left and top stay
// INT_MAX, so `right >= 0` tells whether something was found.
struct InkBox {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
};
InkBox inkBox(const QImage& img, QRgb ink) {
    InkBox b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == ink) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// The size is that of the text alone, with no room added for the shadow, so the shadow is cut off
// at the right and bottom edges. Tests change single fields of the result; one that changes the
// font or caption has to set a fitting size itself.
DRLabelPaint champion(const QString& caption) {
    DRLabelPaint look;
    look.caption = caption;
    look.font = crispFont();
    const QSize extent = QFontMetrics(look.font).size(Qt::TextShowMnemonic, caption);
    look.width = extent.width();
    look.height = extent.height();
    look.fontColor = clAqua;
    look.color = clMaroon;
    look.shadowColor = clBlack;
    look.deep = 2;
    return look;
}

// Test names for tables whose rows carry a `name`.
template <typename Info> std::string rowName(const Info& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

} // namespace

// Both numbers count UTF-16 units, as QString::size() does.
struct CutCase {
    int length;
    int drawn;
};
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.length << " characters";
}

class CaptionCut : public ::testing::TestWithParam<CutCase> {};

// The length and the prefix check together fix the result: it must be the start of the caption,
// cut at the end only.
TEST_P(CaptionCut, KeepsAtMostTheFirst255Characters) {
    QString caption;
    for (int i = 0; i < GetParam().length; ++i)
        caption += QChar(u'a' + i % 26);
    const QString text = drLabelText(caption);
    EXPECT_EQ(text.size(), GetParam().drawn);
    EXPECT_TRUE(caption.startsWith(text));
}

// The rows 254, 255 and 256 stand on both sides of the limit, and only the last of them loses a
// character.
INSTANTIATE_TEST_SUITE_P(Lengths, CaptionCut,
                         ::testing::Values(CutCase{0, 0}, CutCase{19, 19}, CutCase{254, 254},
                                           CutCase{255, 255}, CutCase{256, 255},
                                           CutCase{300, 255}));

// The four bytes are one character that takes two UTF-16 units, at positions 254 and 255. A plain
// cut after 255 units would keep only the first half of the pair, so the text has to end after
// 254.
TEST(CaptionCutTest, NeverSplitsACharacterOutsideTheBasicPlane) {
    const QString caption = QString(254, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    EXPECT_EQ(drLabelText(caption), QString(254, u'x'));
}

TEST(DRLabelPaintTest, A300CharacterCaptionDrawsLikeItsFirst255) {
    QString caption;
    // Each word has six characters, such as "w0042 ", so 50 words make exactly 300. Position 254
    // falls on the second zero of "w0042" and position 255 on its 4.
    for (int i = 0; caption.size() < 300; ++i)
        caption += QStringLiteral("w%1 ").arg(i, 4, 10, QLatin1Char('0'));
    caption.truncate(300);
    // Both characters next to the limit must leave ink. If either were a blank, drawing or
    // dropping it would not change the picture and the comparisons below would prove nothing.
    ASSERT_NE(caption.at(254), QLatin1Char(' '));
    ASSERT_NE(caption.at(255), QLatin1Char(' '));
    auto look = champion(caption);
    // The small font and the large area leave room for the wrapped lines, so that the end of the
    // caption is not lost through clipping.
    look.font = crispFont(11);
    look.width = 600;
    look.height = 200;
    auto withCaption = [&](const QString& c) {
        DRLabelPaint l = look;
        l.caption = c;
        return render(l, 600, 200);
    };
    const QImage full = withCaption(caption);
    EXPECT_EQ(full, withCaption(caption.left(255)));
    // The 255th character is drawn, and the 256th would have shown had it been drawn.
    EXPECT_NE(full, withCaption(caption.left(254)));
    // Qt draws both texts here without the label's limit, which confirms that the 256th character
    // is visible with this font and size.
    EXPECT_NE(inkMask(caption.left(256), look.font, 600, 200, 0),
              inkMask(caption.left(255), look.font, 600, 200, 0));
}

// The colours are system codes, compared through rgbOfSystem().
struct FrameCase {
    const char* name;
    DRBorder border;
    TColor first;  // left and top edges
    TColor second; // right and bottom edges, top-right and bottom-left corners
    int width;
    int height;
};
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameColours : public ::testing::TestWithParam<FrameCase> {};

// At 66 by 18 the frame's right edge is x 64 and its bottom edge y 16, so column 65 and row 17
// keep Sentinel. The interior must keep it too, since the frame draws no background.
TEST_P(FrameColours, OutlineTheLabelLeavingItsLastColumnAndRowUncovered) {
    const FrameCase c = GetParam();
    QImage img(c.width, c.height, QImage::Format_RGB32);
    img.fill(Sentinel);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&img);
        paintDRLabelFrame(p, c.width, c.height, c.border);
    }
    const int r = c.width - 2, b = c.height - 2;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            QRgb expected = Sentinel;
            // The order of these tests decides the corners. Right and bottom come before left and
            // top, so the top-right and bottom-left corners expect the second colour.
            if (x > r || y > b)
                expected = Sentinel;
            else if (x == r || y == b)
                expected = rgbOfSystem(c.second);
            else if (x == 0 || y == 0)
                expected = rgbOfSystem(c.first);
            ASSERT_EQ(img.pixel(x, y), expected) << "at " << x << "," << y;
        }
}

// The tiny frame, 5 by 4, has its edges at x 3 and y 2 and leaves an interior of two pixels, x 1
// and 2 at y 1.
INSTANTIATE_TEST_SUITE_P(
    Borders, FrameColours,
    ::testing::Values(FrameCase{"single", DRBorder::boSingle, 0x80000006, 0x80000006, 66, 18},
                      FrameCase{"raised", DRBorder::boRaised, 0x80000014, 0x80000010, 66, 18},
                      FrameCase{"lowered", DRBorder::boLowered, 0x80000010, 0x80000014, 66, 18},
                      FrameCase{"raised tiny", DRBorder::boRaised, 0x80000014, 0x80000010, 5, 4},
                      FrameCase{"lowered wide", DRBorder::boLowered, 0x80000010, 0x80000014, 211,
                                21}),
    [](const auto& info) { return rowName(info); });

TEST(DRLabelPaintTest, BorderNoneDrawsNoFrame) {
    QImage img(30, 10, QImage::Format_RGB32);
    img.fill(Sentinel);
    // The copy shares its data with `img` until the painter writes, when Qt separates the two, so
    // `before` keeps the untouched pixels.
    QImage before = img;
    {
        QPainter p(&img);
        paintDRLabelFrame(p, 30, 10, DRBorder::boNone);
    }
    EXPECT_EQ(img, before);
}

TEST(DRLabelPaintTest, RaisedAndLoweredFramesUseDistinctShades) {
    // The frame tests above only tell raised from lowered when the two shades differ.
    EXPECT_NE(rgbOfSystem(clBtnHighlight), rgbOfSystem(clBtnShadow));
}

// Every pixel of a label (and of the margin around it) from the ink of its plain text.
struct LayerCase {
    const char* name;
    int deep;
    bool ctl3D;
    bool enabled;
    bool transparent;
    TColor fontColor;
    TColor shadowColor;
};
void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class ShadowAndText : public ::testing::TestWithParam<LayerCase> {};

// The expected picture is built from layers: text over shadow over background. An ink pixel at (5,
// 5) with depth 2 puts a shadow at (7, 7), unless that point is ink itself, where the text wins.
TEST_P(ShadowAndText, FallWhereThePlainTextInkIs) {
    const LayerCase c = GetParam();
    DRLabelPaint look = champion(QStringLiteral("CHAMPION EN TITRE: ALPHA"));
    look.deep = c.deep;
    look.ctl3D = c.ctl3D;
    look.enabled = c.enabled;
    look.transparent = c.transparent;
    look.fontColor = c.fontColor;
    look.shadowColor = c.shadowColor;
    // Wider than the largest depth in the table, 2, so a shadow running out of the label would
    // land on Sentinel and be found.
    const int margin = 4;
    const QImage img = render(look, look.width + margin, look.height + margin);
    const QImage ink =
        inkMask(look.caption, look.font, look.width, look.height, Qt::TextShowMnemonic);

    // Text in the background's colour is not drawn at all, and its shadow is left out with it.
    const bool hidden = c.fontColor == look.color;
    // A disabled label replaces the text colour by the system's grey, while the shadow colour
    // stays as given.
    const QRgb textRgb = c.enabled ? rgbOf(c.fontColor) : rgbOfSystem(clGrayText);
    int textPixels = 0, shadowPixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb expected = Sentinel;
            // Outside the label, and in a transparent label wherever there is neither text nor
            // shadow, Sentinel has to remain.
            if (x < look.width && y < look.height) {
                if (!hidden && inked(ink, x, y))
                    expected = textRgb, ++textPixels;
                else if (!hidden && c.ctl3D && inked(ink, x - c.deep, y - c.deep))
                    expected = resolveColor(c.shadowColor).rgb(), ++shadowPixels;
                else if (!c.transparent)
                    expected = rgbOf(look.color);
            }
            ASSERT_EQ(img.pixel(x, y), expected) << c.name << " at " << x << "," << y;
        }
    // These counts make sure that the loop met the layers the case is about; with an empty mask
    // the pixel checks would pass without testing any text.
    EXPECT_EQ(textPixels > 0, !hidden) << c.name;
    EXPECT_EQ(shadowPixels > 0, !hidden && c.ctl3D) << c.name;
}

// Two rows have clMaroon text on champion()'s maroon background and so expect no ink. The
// transparent one of them must leave the whole image untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShadowAndText,
    ::testing::Values(LayerCase{"champion", 2, true, true, false, clAqua, clBlack},
                      LayerCase{"one pixel deep", 1, true, true, false, clAqua, clBlack},
                      LayerCase{"transparent", 2, true, true, true, clAqua, clBlack},
                      LayerCase{"system shadow colour", 2, true, true, false, clAqua, cl3DDkShadow},
                      LayerCase{"flat", 2, false, true, false, clAqua, clBlack},
                      LayerCase{"disabled", 2, true, false, false, clAqua, clBlack},
                      LayerCase{"text in the background colour", 2, true, true, false, clMaroon,
                                clBlack},
                      LayerCase{"hidden and transparent", 1, true, true, true, clMaroon, clBlack}),
    [](const auto& info) { return rowName(info); });

// The centre has the plain background although the caption would be drawn around it. The last
// pixel has it as well, because the background covers the full size while the frame stops one
// column and row earlier.
TEST(DRLabelPaintTest, HiddenTextStillGetsBackgroundAndFrame) {
    DRLabelPaint look = champion(QStringLiteral("ALPHA"));
    look.fontColor = look.color;
    look.border = DRBorder::boSingle;
    const QImage img = render(look, look.width, look.height);
    EXPECT_EQ(img.pixel(0, 0), rgbOfSystem(clWindowFrame));
    EXPECT_EQ(img.pixel(look.width / 2, look.height / 2), rgbOf(look.color));
    EXPECT_EQ(img.pixel(look.width - 1, look.height - 1), rgbOf(look.color));
}

struct AlignCase {
    const char* name;
    LabelAlignment alignment;
    // Gets the box of the text's ink and the label's width, and tells whether the text stands
    // where it should.
    std::function<bool(const InkBox&, int width)> placed;
};
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class HorizontalAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(HorizontalAlignment, PlacesTheTextAcrossTheLabel) {
    DRLabelPaint look = champion(QStringLiteral("ALPHA"));
    look.ctl3D = false;
    // champion() fits the width to the text, which would make all alignments look alike; 200
    // leaves space to move in.
    look.width = 200;
    look.alignment = GetParam().alignment;
    const InkBox box = inkBox(render(look, look.width, look.height), rgbOf(clAqua));
    // Stops before the predicates calculate with the INT_MAX edges of an empty box.
    ASSERT_GE(box.right, 0);
    EXPECT_TRUE(GetParam().placed(box, look.width))
        << GetParam().name << ": ink from " << box.left << " to " << box.right;
}

// The tolerances allow for the blank space around glyphs. Centred ink from 70 to 129 in a width of
// 200 gives 199, one off the ideal sum of 200. The right-aligned row also demands a left edge
// beyond the middle, so ink stretched across the label would fail.
INSTANTIATE_TEST_SUITE_P(
    Alignments, HorizontalAlignment,
    ::testing::Values(
        AlignCase{"left", LabelAlignment::taLeftJustify,
                  [](const InkBox& b, int) { return b.left <= 2; }},
        AlignCase{"right", LabelAlignment::taRightJustify,
                  [](const InkBox& b, int w) { return b.right >= w - 3 && b.left > w / 2; }},
        AlignCase{"centre", LabelAlignment::taCenter,
                  [](const InkBox& b, int w) { return std::abs(b.left + b.right - w) <= 4; }}),
    [](const auto& info) { return rowName(info); });

// Rows 0 to lineHeight - 1 belong to the first line. At width 300 the lowest ink stays within
// them; at the width of "ALPHA " plus 2 there is no room for "BETA", which has to move to the
// second line.
TEST(DRLabelPaintTest, BreaksLinesAtWordsToFitTheWidth) {
    DRLabelPaint look = champion(QStringLiteral("ALPHA BETA"));
    look.ctl3D = false;
    const int lineHeight = QFontMetrics(look.font).height();
    // Room for three lines, so that the wrapped text is not clipped.
    look.height = 3 * lineHeight;
    auto lowestInk = [&](int width) {
        look.width = width;
        return inkBox(render(look, width, look.height), rgbOf(clAqua)).bottom;
    };
    EXPECT_LT(lowestInk(300), lineHeight);
    EXPECT_GE(lowestInk(QFontMetrics(look.font).horizontalAdvance("ALPHA ") + 2), lineHeight);
}

// `looksLike` is drawn by inkMask() without accelerator handling, so it has to spell out exactly
// the characters expected to be visible.
struct AccelCase {
    const char* name;
    const char* caption;
    bool showAccelChar;
    const char* looksLike; // drawn plainly, "&" as it stands
    bool underline;        // plus an accelerator underline
};
void PrintTo(const AccelCase& c, std::ostream* os) {
    *os << c.name;
}

class AccelChar : public ::testing::TestWithParam<AccelCase> {};

// White text without shadow or background on a black image has the same form as inkMask(), so
// whole pictures can be compared instead of single pixels.
TEST_P(AccelChar, DecidesWhatAnAmpersandShows) {
    const AccelCase c = GetParam();
    DRLabelPaint look = champion(QString::fromUtf8(c.caption));
    look.width = 120;
    look.ctl3D = false;
    look.transparent = true;
    look.showAccelChar = c.showAccelChar;
    QImage drawn(look.width, look.height, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter p(&drawn);
        // White differs from champion()'s background colour; equal colours would hide the text
        // even on a transparent label.
        look.fontColor = 0x00FFFFFF;
        paintDRLabel(p, look);
    }
    const QImage plain =
        inkMask(QString::fromUtf8(c.looksLike), look.font, look.width, look.height, 0);
    if (c.underline) {
        // The plain text has no underline, so the pictures must differ when the accelerator is
        // marked.
        EXPECT_NE(drawn, plain);
    } else {
        EXPECT_EQ(drawn, plain);
    }
}

// With accelerators on, "R&&D" shows one "&", and a single "&" vanishes and underlines the D. With
// them off, both captions appear exactly as written.
INSTANTIATE_TEST_SUITE_P(
    Captions, AccelChar,
    ::testing::Values(AccelCase{"plain when off", "R&D", false, "R&D", false},
                      AccelCase{"doubled when on", "R&&D", true, "R&D", false},
                      AccelCase{"doubled when off", "R&&D", false, "R&&D", false},
                      AccelCase{"marks a key when on", "R&D", true, "RD", true}),
    [](const auto& info) { return rowName(info); });

// The box spans from the left edge of A to the right edge of B, so its width shows how far the tab
// moved the second letter.
TEST(DRLabelPaintTest, ExpandsTabs) {
    DRLabelPaint look = champion(QStringLiteral("A\tB"));
    look.width = 200;
    look.ctl3D = false;
    const InkBox box = inkBox(render(look, look.width, look.height), rgbOf(clAqua));
    // A tab stop lies far beyond the width of the two letters and a space.
    EXPECT_GT(box.right - box.left, QFontMetrics(look.font).horizontalAdvance("A B") + 10);
}
