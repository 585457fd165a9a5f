/*
 * Paints button looks into images and compares them, mostly pixel by pixel, with colours worked
 * out separately by small helpers. The usual path starts from the look of a captionless maroon
 * button, changes the few fields under test, paints it over a ground colour that must vanish, and
 * checks the result. The functions that place the caption and picture, choose the bevel shades and
 * draw the focus frame are also called directly, with tables of cases. The coordinates rest on one
 * layout, counted from the edge inward: the bevel rings, then the spacing, then the caption or
 * picture.
 */
#include "ColorButtonPaint.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace tavrel {
namespace {

const QColor maroon(128, 0, 0);
// Maroon with 64 added to each channel. The darker shade below has 64 less red, and its green and
// blue stay at 0.
const QColor maroonLight(192, 64, 64);
const QColor maroonDark(64, 0, 0);
const QColor maroonInverted(255 - 128, 255, 255);
const QColor yellow(255, 255, 0);

// The main window's command button: 121 x 25, maroon, yellow bold 16 px serif caption.
ColorButtonLook commandButton() {
    // Bevel size and spacing keep their defaults of 2 each, which give the margin of 4 used in the
    // expected positions below. There is no caption or picture until a test sets one.
    ColorButtonLook look;
    look.width = 121;
    look.height = 25;
    look.color = 0x00000080;
    look.fontColor = 0x0000FFFF;
    look.font = vclFont(QStringLiteral("Times New Roman"), 16, true);
    return look;
}

QImage paint(const ColorButtonLook& look) {
    // Comparing whole images requires equal formats, so the expected images are made as RGB32 too.
    QImage image(look.width, look.height, QImage::Format_RGB32);
    image.fill(Qt::magenta); // every pixel must be painted over
    QPainter p(&image);
    paintColorButton(p, look);
    return image;
}

// Ring k of a w x h face: its right column and bottom row take `bottom`, the rest `top`.
QColor bevelPixel(int x, int y, int w, int h, int n, QColor top, QColor bottom, QColor face) {
    // The ring number is the distance to the nearest edge: (0, 0) is in ring 0 and (5, 1) in ring
    // 1. With n = 2, rings 0 and 1 are bevel and the rest is face.
    const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
    if (ring >= n)
        return face;
    // The right column and bottom row win at the corners they share with the other sides. So (120,
    // 0) and (0, 24) take the bottom colour, and only the top-left corner belongs wholly to the
    // top colour.
    return (x == w - 1 - ring || y == h - 1 - ring) ? bottom : top;
}

bool onFocusFrame(int x, int y) {
    // The frame is the 121 x 25 face inset by 3 on each side, one pixel outside the margin of 4:
    // the last column is 120 - 3 = 117 and the last row 24 - 3 = 21.
    const bool inside = x >= 3 && x <= 117 && y >= 3 && y <= 21;
    return inside && (x == 3 || x == 117 || y == 3 || y == 21);
}

struct BevelStateCase {
    ButtonBevel bevel;
    FaceState face;
    // True when the top and left sides take the lighter shade, false when the two shades are
    // exchanged.
    bool litFromTopLeft;
};

void PrintTo(const BevelStateCase& c, std::ostream* os) {
    *os << "bevel " << int(c.bevel) << " face " << int(c.face);
}

class MaroonBevel : public ::testing::TestWithParam<BevelStateCase> {};

TEST_P(MaroonBevel, TakesTheLighterAndDarkerShadesInItsTwoOuterRings) {
    const BevelStateCase c = GetParam();
    ColorButtonLook look = commandButton();
    look.bevelStyle = c.bevel;
    look.faceState = c.face;
    const QImage image = paint(look);
    const QColor top = c.litFromTopLeft ? maroonLight : maroonDark;
    const QColor bottom = c.litFromTopLeft ? maroonDark : maroonLight;
    // Covers the whole face, so it also proves that nothing is drawn inside the two rings.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 121; ++x)
            ASSERT_EQ(image.pixelColor(x, y), bevelPixel(x, y, 121, 25, 2, top, bottom, maroon))
                << "at " << x << "," << y;
}

// Holding the button down exchanges the shades of either bevel, so a lowered bevel held down looks
// like a raised one at rest. A disabled raised button is shaded as if it were up.
INSTANTIATE_TEST_SUITE_P(
    States, MaroonBevel,
    ::testing::Values(BevelStateCase{ButtonBevel::bbRaised, FaceState::Up, true},
                      BevelStateCase{ButtonBevel::bbRaised, FaceState::Down, false},
                      BevelStateCase{ButtonBevel::bbRaised, FaceState::Disabled, true},
                      BevelStateCase{ButtonBevel::bbLowered, FaceState::Up, false},
                      BevelStateCase{ButtonBevel::bbLowered, FaceState::Down, true}));

TEST(MaroonFace, WithoutABevelIsOneFlatColourUpOrDown) {
    for (FaceState face : {FaceState::Up, FaceState::Down}) {
        ColorButtonLook look = commandButton();
        // Without a bevel there is nothing to exchange, so pressing must not change a single
        // pixel, the outermost ring included.
        look.bevelStyle = ButtonBevel::bbNone;
        look.faceState = face;
        const QImage image = paint(look);
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 121; ++x)
                ASSERT_EQ(image.pixelColor(x, y), maroon) << "at " << x << "," << y;
    }
}

TEST(FocusFrame, InvertsEveryOtherPixelOfTheRectangleInsideTheSpacing) {
    ColorButtonLook look = commandButton();
    look.focused = true;
    const QImage image = paint(look);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 121; ++x) {
            QColor expected = bevelPixel(x, y, 121, 25, 2, maroonLight, maroonDark, maroon);
            // Which pixels change depends on their position on the face, not on a count along the
            // border: (3, 3) has the even sum 6 and is inverted, (4, 3) has 7 and is not.
            if (onFocusFrame(x, y) && (x + y) % 2 == 0)
                expected = maroonInverted;
            ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << "," << y;
        }
}

struct NoFocusCase {
    bool focused, enabled;
    ButtonStyle style;
};

class NoFocusFrame : public ::testing::TestWithParam<NoFocusCase> {};

TEST_P(NoFocusFrame, IsDrawnUnlessFocusedEnabledAndShowingFocus) {
    ColorButtonLook look = commandButton();
    look.focused = GetParam().focused;
    look.enabled = GetParam().enabled;
    look.style = GetParam().style;
    const QImage image = paint(look);
    // Only the area within the bevel is scanned, columns 2 to 118 and rows 2 to 22, since the
    // rings have their own colours.
    for (int y = 2; y < 23; ++y)
        for (int x = 2; x < 119; ++x)
            ASSERT_EQ(image.pixelColor(x, y), maroon) << "at " << x << "," << y;
}

// Each case departs from a visible frame in one respect: not focused, not enabled, or a style made
// of bsCenter alone instead of the default.
INSTANTIATE_TEST_SUITE_P(Cases, NoFocusFrame,
                         ::testing::Values(NoFocusCase{false, true, DefaultButtonStyle},
                                           NoFocusCase{true, false, DefaultButtonStyle},
                                           NoFocusCase{true, true,
                                                       ButtonStyle(ButtonStyles::bsCenter)}));

class FocusFrameShape : public ::testing::TestWithParam<TRect> {};

TEST_P(FocusFrameShape, InvertsEachBorderPixelWithEvenXPlusYExactlyOnce) {
    const TRect r = GetParam();
    const QColor ground(10, 20, 30);
    // Each channel is 255 minus the ground: 245, 235 and 225.
    const QColor inverted(245, 235, 225);
    QImage image(9, 7, QImage::Format_RGB32);
    image.fill(ground);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&image);
        drawFocusFrame(p, r);
    }
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            // Right and Bottom are exclusive, so a rectangle whose edges meet or cross contains no
            // pixel and the image must stay as it was.
            const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            const bool border =
                inside && (x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1);
            // Inverting twice gives the ground colour back, so a corner or a shared edge that is
            // drawn twice shows up here as a pixel left unchanged.
            const QColor expected = border && (x + y) % 2 == 0 ? inverted : ground;
            ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << "," << y;
        }
}

// In the one-column case the left and right edges are the same pixels: at x = 2, rows 2, 4 and 6
// must be inverted, once each. In the one-row case the same holds for top and bottom, with columns
// 0, 2, 4, 6 and 8 of row 4.
INSTANTIATE_TEST_SUITE_P(Rects, FocusFrameShape,
                         ::testing::Values(TRect{0, 0, 9, 7}, TRect{1, 1, 8, 6},
                                           TRect{2, 1, 3, 7},   // one column
                                           TRect{0, 4, 9, 5},   // one row
                                           TRect{3, 2, 5, 4},   // two by two
                                           TRect{4, 4, 4, 6},   // empty
                                           TRect{5, 5, 2, 2})); // inverted

TEST(FocusFrame, DrawnTwiceRestoresThePixelsBeneath) {
    QImage image(9, 7, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    // The copy shares its pixels until the image is written to; painting detaches the image, so
    // this copy keeps the old contents.
    const QImage before = image;
    QPainter p(&image);
    drawFocusFrame(p, TRect{1, 1, 8, 6});
    EXPECT_NE(image, before);
    // Inversion undoes itself, 255 - (255 - 10) = 10, provided that both calls touch exactly the
    // same pixels.
    drawFocusFrame(p, TRect{1, 1, 8, 6});
    p.end();
    EXPECT_EQ(image, before);
}

// The caption drawn by hand: text with its cell's top-left at (x, y), in one colour.
void drawText(QPainter& p, const QFont& font, const QString& text, QPoint at, QColor colour) {
    p.setFont(font);
    p.setPen(colour);
    // QPainter places text by its baseline, so the ascent is added to get there from the top of
    // the cell.
    p.drawText(at.x(), at.y() + QFontMetrics(font).ascent(), text);
}

// Centres the text cell in the area within the margin, with whole-number division. For a text 50
// wide and 15 high on a 121 x 25 face with margin 4, x is 4 + (113 - 50) / 2 = 35 and y is 4 + (17
// - 15) / 2 = 5.
QPoint centredCaption(const QFont& font, const QString& text, int w, int h, int margin) {
    const QFontMetrics fm(font);
    return {margin + (w - 2 * margin - fm.horizontalAdvance(text)) / 2,
            margin + (h - 2 * margin - fm.height()) / 2};
}

// The empty command button as an image, on which a test draws the caption it expects.
QImage plainFace(QColor top, QColor bottom) {
    QImage image(121, 25, QImage::Format_RGB32);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 121; ++x)
            image.setPixelColor(x, y, bevelPixel(x, y, 121, 25, 2, top, bottom, maroon));
    return image;
}

TEST(EnabledCaption, IsDrawnOnceInTheFontColourCentredInsideTheMargin) {
    ColorButtonLook look = commandButton();
    look.caption = QStringLiteral("Nouvelle partie");
    QImage expected = plainFace(maroonLight, maroonDark);
    {
        QPainter p(&expected);
        // The same font and painter calls produce the same glyph pixels, so comparing whole images
        // reveals a shift of even one pixel.
        drawText(p, look.font, look.caption, centredCaption(look.font, look.caption, 121, 25, 4),
                 yellow);
    }
    EXPECT_EQ(paint(look), expected);
}

TEST(DisabledCaption, IsEmbossedLighterOnePixelDownRightThenDarkerInPlace) {
    ColorButtonLook look = commandButton();
    look.caption = QStringLiteral("Quitter");
    look.enabled = false;
    // The look carries the enabled flag and the face state as separate fields, so a test for a
    // disabled button sets both.
    look.faceState = FaceState::Disabled;
    look.focused = true; // a disabled button shows no focus frame
    QImage expected = plainFace(maroonLight, maroonDark);
    {
        QPainter p(&expected);
        const QPoint at = centredCaption(look.font, look.caption, 121, 25, 4);
        // The lighter copy goes first so that the darker one covers it where they overlap; in the
        // reverse order the highlight would cut into the letters.
        drawText(p, look.font, look.caption, at + QPoint(1, 1), maroonLight);
        drawText(p, look.font, look.caption, at, maroonDark);
    }
    const QImage image = paint(look);
    EXPECT_EQ(image, expected);
    EXPECT_FALSE(image.pixelColor(60, 12) == yellow);
}

struct UnderlineCase {
    QString caption;
    QString before;  // displayed text before the underlined character
    QString through; // ... up to and including it
    ButtonStyle style;
};

void PrintTo(const UnderlineCase& c, std::ostream* os) {
    *os << c.caption.toStdString();
}

class MnemonicUnderline : public ::testing::TestWithParam<UnderlineCase> {};

TEST_P(MnemonicUnderline, LiesOnTheRowBelowTheCellUnderTheCharacterAfterTheAmpersand) {
    const UnderlineCase c = GetParam();
    ColorButtonLook look = commandButton();
    // With this alignment the text cell starts at the margin, (4, 4), so the underline can be
    // located without any centring.
    look.alignment = Alignment::alTopLeft;
    look.caption = c.caption;
    look.style = c.style;
    const QImage image = paint(look);
    const QFontMetrics fm(look.font);
    // The cell is rows 4 to 4 + height - 1 and includes the descenders, so this row holds no part
    // of a letter and yellow on it can only be the underline.
    const int row = 4 + fm.height();
    const int from = 4 + fm.horizontalAdvance(c.before);
    const int to = 4 + fm.horizontalAdvance(c.through);
    for (int x = 2; x < 119; ++x) {
        // The range excludes its end, so equal before and through texts give an empty range. The
        // cases without an underline are written that way.
        const bool underlined = x >= from && x < to;
        ASSERT_EQ(image.pixelColor(x, row), underlined ? yellow : maroon) << "at " << x;
    }
}

const ButtonStyle ShowKey = DefaultButtonStyle;
// Built from bsCenter and bsShowFocus only. The last case pairs it with the caption of the first
// one, so the style alone accounts for the missing underline.
const ButtonStyle hideKey{ButtonStyles::bsCenter, ButtonStyles::bsShowFocus};

INSTANTIATE_TEST_SUITE_P(
    Captions, MnemonicUnderline,
    ::testing::Values(UnderlineCase{"&Aide", "", "A", ShowKey},
                      UnderlineCase{"Qui&tter", "Qui", "Quit", ShowKey},
                      UnderlineCase{"A&&b", "A", "A&", ShowKey}, // the second "&" is underlined
                      UnderlineCase{"Aide&", "Aide", "Aide", ShowKey}, // nothing to underline
                      UnderlineCase{"Aide", "", "", ShowKey},
                      UnderlineCase{"&Aide", "", "", hideKey}));

struct OriginCase {
    Alignment alignment;
    QSize text;
    QPoint expected;
};

void PrintTo(const OriginCase& c, std::ostream* os) {
    *os << "alignment " << int(c.alignment) << " text " << c.text.width() << "x" << c.text.height();
}

class CaptionOrigin : public ::testing::TestWithParam<OriginCase> {};

// Face 121 x 25 with a margin of 4.
TEST_P(CaptionOrigin, FollowsTheAlignmentWithHalvesTruncatedTowardZero) {
    const OriginCase c = GetParam();
    EXPECT_EQ(captionOrigin(c.alignment, QSize(121, 25), 4, c.text), c.expected);
}

// The area within the margin is 113 x 17. Right alignment gives x = 121 - 4 - 50 = 67, and bottom
// alignment y = 25 - 4 - 18 = 3, above the margin because 18 rows do not fit in 17. Negative
// halves go toward zero: a text 130 wide leaves -17, half of which is -8, so x is -4; rounding
// down would give -5.
INSTANTIATE_TEST_SUITE_P(
    Places, CaptionOrigin,
    ::testing::Values(OriginCase{Alignment::alTopLeft, {50, 18}, {4, 4}},
                      OriginCase{Alignment::alTopCenter, {50, 18}, {35, 4}},
                      OriginCase{Alignment::alTopRight, {50, 18}, {67, 4}},
                      OriginCase{Alignment::alMiddleLeft, {50, 18}, {4, 4}}, // half(-1) is 0
                      OriginCase{Alignment::alMiddleCenter, {50, 15}, {35, 5}},
                      OriginCase{Alignment::alMiddleRight, {50, 14}, {67, 5}},
                      OriginCase{Alignment::alBottomLeft, {50, 18}, {4, 3}},
                      OriginCase{Alignment::alBottomCenter, {51, 10}, {35, 11}},
                      OriginCase{Alignment::alBottomRight, {50, 10}, {67, 11}},
                      OriginCase{Alignment::alMiddleCenter, {130, 18}, {-4, 4}})); // too wide

struct PictureCase {
    ButtonStyle style;
    Alignment alignment;
    QRect expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << "style " << c.style.toInt() << " alignment " << int(c.alignment);
}

class PicturePlace : public ::testing::TestWithParam<PictureCase> {};

// Face 40 x 30, margin 3, picture 11 x 9.
TEST_P(PicturePlace, IsStretchedCentredOrOppositeTheCaption) {
    const PictureCase c = GetParam();
    EXPECT_EQ(pictureRect(c.style, c.alignment, QSize(40, 30), 3, QSize(11, 9)), c.expected);
}

const ButtonStyle none{};
// Has both flags set, and the expected rectangle shows that stretching takes precedence over
// centring.
const ButtonStyle stretch{ButtonStyles::bsStretch, ButtonStyles::bsCenter};
const ButtonStyle centre{ButtonStyles::bsCenter};

// The area within the margin is 34 x 24. Centred, x is 3 + (34 - 11) / 2 = 14 and y is 3 + (24 -
// 9) / 2 = 10. Without flags a caption at the top puts the picture at the bottom, y = 30 - 3 - 9 =
// 18, still centred across, even for a caption in a corner. A caption at the middle left sends it
// right, to x = 40 - 3 - 11 = 26.
INSTANTIATE_TEST_SUITE_P(
    Places, PicturePlace,
    ::testing::Values(PictureCase{stretch, Alignment::alTopLeft, QRect(3, 3, 34, 24)},
                      PictureCase{centre, Alignment::alTopLeft, QRect(14, 10, 11, 9)},
                      PictureCase{none, Alignment::alTopLeft, QRect(14, 18, 11, 9)},
                      PictureCase{none, Alignment::alTopRight, QRect(14, 18, 11, 9)},
                      PictureCase{none, Alignment::alMiddleLeft, QRect(26, 10, 11, 9)},
                      PictureCase{none, Alignment::alMiddleCenter, QRect(14, 10, 11, 9)},
                      PictureCase{none, Alignment::alMiddleRight, QRect(3, 10, 11, 9)},
                      PictureCase{none, Alignment::alBottomLeft, QRect(14, 3, 11, 9)},
                      PictureCase{none, Alignment::alBottomCenter, QRect(14, 3, 11, 9)}));

// Four different colours, so that a mirrored or turned picture fails as well as a misplaced one.
QImage quadrants() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::white);
    return picture;
}

TEST(Picture, IsDrawnAtNaturalSizeOnTheSideOppositeTheCaption) {
    ColorButtonLook look = commandButton();
    // An empty style is needed here, because with bsCenter the alignment would not move the
    // picture.
    look.style = {};
    look.alignment = Alignment::alMiddleRight; // caption right, picture left at the margin
    look.picture = quadrants();
    const QImage image = paint(look);
    // The picture is 2 pixels high in an area of 17, so its first row is 4 + (17 - 2) / 2 = 11;
    // its first column is the margin, 4.
    EXPECT_EQ(image.pixelColor(4, 11), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 11), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(4, 12), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(5, 12), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(3, 11), maroon);
    EXPECT_EQ(image.pixelColor(6, 12), maroon);
    EXPECT_EQ(image.pixelColor(4, 13), maroon);
}

TEST(Picture, StretchedFillsTheFaceInsideBevelAndSpacing) {
    ColorButtonLook look = commandButton();
    look.style = ButtonStyles::bsStretch;
    look.picture = quadrants();
    const QImage image = paint(look);
    // (4, 4) to (117, 21): each source pixel covers one quadrant.
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(116, 4), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(4, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(116, 20), QColor(Qt::white));
    // The stretched area is 113 x 17, which makes 116 and 20 its last column and row. These three
    // points lie one pixel outside it.
    EXPECT_EQ(image.pixelColor(3, 4), maroon);
    EXPECT_EQ(image.pixelColor(117, 20), maroon);
    EXPECT_EQ(image.pixelColor(116, 21), maroon);
}

TEST(NoBevel, StillKeepsTheBevelSizeInTheCaptionMargin) {
    ColorButtonLook look = commandButton();
    look.bevelStyle = ButtonBevel::bbNone;
    // The margin is bevel size plus spacing, 5 + 1 = 6, even though no bevel is drawn. Leaving the
    // size out would move the caption to 1.
    look.bevelSize = 5;
    look.spacing = 1;
    look.alignment = Alignment::alTopLeft;
    look.caption = QStringLiteral("&Aide");
    const QImage image = paint(look);
    const QFontMetrics fm(look.font);
    // The underline starts at the margin of 6 on the row below the cell.
    EXPECT_EQ(image.pixelColor(5, 6 + fm.height()), maroon);
    EXPECT_EQ(image.pixelColor(6, 6 + fm.height()), yellow);
}

TEST(BevelShades, SwapWhenExactlyOneOfHeldAndLoweredHolds) {
    const TColor face = 0x00000080;
    // In TColor order this is red 0xC0, green 0x40 and blue 0x40, the same colour as maroonLight
    // above; the dark value matches maroonDark.
    const TColor light = 0x004040C0;
    const TColor dark = 0x00000040;
    struct Case {
        ButtonBevel bevel;
        FaceState face;
        TColor top, bottom;
    };
    // The light shade is on top when both or neither of Down and bbLowered hold. Disabled does not
    // count as held, so a lowered disabled button is shaded like a lowered one that is up.
    const Case cases[] = {{ButtonBevel::bbRaised, FaceState::Up, light, dark},
                          {ButtonBevel::bbRaised, FaceState::Down, dark, light},
                          {ButtonBevel::bbLowered, FaceState::Up, dark, light},
                          {ButtonBevel::bbLowered, FaceState::Down, light, dark},
                          {ButtonBevel::bbLowered, FaceState::Disabled, dark, light}};
    for (const Case& c : cases) {
        const BevelShades shades = bevelShades(face, c.bevel, c.face);
        EXPECT_EQ(shades.top, c.top) << int(c.bevel) << " " << int(c.face);
        EXPECT_EQ(shades.bottom, c.bottom) << int(c.bevel) << " " << int(c.face);
    }
}

} // namespace
} // namespace tavrel
