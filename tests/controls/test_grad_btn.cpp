// The gradient button as a widget: its properties, and what presses, releases and keys do.
#include "GradBtn.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tavrel;

namespace {

// The main window's About button.
std::unique_ptr<GradBtn> aboutButton() {
    // The swap-colours property is left at its starting value, true, and the press tests count on
    // that: a held button runs from olive to yellow, a raised one from yellow to olive. Changing a
    // colour, the size or the font here moves the pixel values and positions that the tests below
    // spell out.
    auto b = std::make_unique<GradBtn>();
    b->resize(201, 25);
    b->setCaption(QStringLiteral("A propos de Tavrel"));
    b->setBeginColor(clYellow);
    b->setEndColor(clOlive);
    b->setGradientStyle(GradientStyle::gsVertical);
    b->setTextStyle(TextStyle::tsRaised);
    b->setTextShadeType(ShadeType::stHeavy);
    // The lowest byte of a TColor is red and the third is blue, so 0x00B3FFFF is rgb(255, 255,
    // 179), the light frame colour in the row test.
    b->setBtnHiliteClr(0x00B3FFFF);
    b->setBtnShadowClr(0x00616161);
    b->setBtnFrameSize(2);
    b->setTxtHiliteClr(0x00BFFFFF);
    b->setTxtShadowClr(0x00007171);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    b->setFont(f);
    b->setFontColor(0x0000BBBB);
    return b;
}

QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

const QPoint Inside(20, 12);

} // namespace

TEST(GradBtn, StartsWithItsDocumentedValues) {
    GradBtn b;
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.btnHiliteClr(), clBtnHighlight);
    EXPECT_EQ(b.btnShadowClr(), clBtnShadow);
    EXPECT_EQ(b.btnFrameSize(), 1);
    EXPECT_EQ(b.txtHiliteClr(), clBtnHighlight);
    EXPECT_EQ(b.txtShadowClr(), clBtnShadow);
    EXPECT_EQ(b.beginColor(), 0x00800000u);
    EXPECT_EQ(b.endColor(), 0x00FFFF00u);
    EXPECT_TRUE(b.swapColors());
    EXPECT_EQ(b.gradientStyle(), GradientStyle::gsVertCenter);
    EXPECT_EQ(b.textStyle(), TextStyle::tsRaised);
    EXPECT_EQ(b.textShadeType(), ShadeType::stLight);
    EXPECT_EQ(b.presets(), Preset::None);
    EXPECT_TRUE(b.caption().isEmpty());
    EXPECT_EQ(b.fontColor(), 0x00000000u);
    EXPECT_TRUE(b.isRaised());
    EXPECT_EQ(b.focusPolicy(), Qt::TabFocus);
    // With this attribute Qt doesn't clear the widget before a paint event, so painting has to
    // cover the whole area or old pixels stay visible.
    EXPECT_TRUE(b.testAttribute(Qt::WA_OpaquePaintEvent));
}

struct FrameCase {
    int W, H;
    int value;
    int stored; // from 1
};

class GradBtnFrameSize : public ::testing::TestWithParam<FrameCase> {};

TEST_P(GradBtnFrameSize, IsTakenOnlyWhenItLeavesRoomForTheFace) {
    GradBtn b;
    // The limit depends on the size at the moment of the call, so the resize has to come first: 10
    // is taken at 30 x 30, while 8 is already refused at 75 x 25.
    b.resize(GetParam().W, GetParam().H);
    b.setBtnFrameSize(GetParam().value);
    EXPECT_EQ(b.btnFrameSize(), GetParam().stored);
}

// Two frame widths come off the shorter side: 25 - 2 x 7 leaves 11 and is taken, 25 - 2 x 8 leaves
// 9 and is refused; 30 - 2 x 10 leaves 10 and is taken, 30 - 2 x 11 leaves 8 and is refused. Zero
// and a negative value pass and are stored unchanged.
INSTANTIATE_TEST_SUITE_P(Values, GradBtnFrameSize,
                         ::testing::Values(FrameCase{201, 25, 8, 1}, FrameCase{201, 25, 7, 7},
                                           FrameCase{75, 25, 8, 1}, FrameCase{75, 25, 7, 7},
                                           FrameCase{25, 201, 8, 1}, // width limits too
                                           FrameCase{30, 30, 10, 10}, FrameCase{30, 30, 11, 1},
                                           FrameCase{75, 25, -2, -2}, FrameCase{75, 25, 0, 0}));

TEST(GradBtn, AboutButtonRowsUpAndHeldDown) {
    auto b = aboutButton();
    struct Row {
        int y;
        QRgb up, down;
    };
    // Worked for row 12: the last of the 256 bands starting at or before it is step 127, since 127
    // x 25 / 256 rounds to 12 and 128 x 25 / 256 = 12.5 rounds to 13. From 255 to 128 that step
    // gives 255 - 63 = 192; held down, with the ends exchanged, 128 + 63 = 191. Row 2 is step 25
    // and row 22 step 230, which change the colour by 12 and 115.
    const Row rows[] = {{2, rgb(243, 243, 0), rgb(140, 140, 0)},
                        {12, rgb(192, 192, 0), rgb(191, 191, 0)},
                        {22, rgb(140, 140, 0), rgb(243, 243, 0)}};
    const QImage up = b->composeFace().copy();
    QTest::mousePress(b.get(), Qt::LeftButton, {}, Inside);
    const QImage down = b->composeFace().copy();
    QTest::mouseRelease(b.get(), Qt::LeftButton, {}, Inside);
    for (const Row& r : rows) {
        // Column 5 lies inside the frame and left of the caption.
        EXPECT_EQ(up.pixel(5, r.y), r.up) << "row " << r.y;
        EXPECT_EQ(down.pixel(5, r.y), r.down) << "row " << r.y;
    }
    const QRgb light = rgb(0xFF, 0xFF, 0xB3), dark = rgb(0x61, 0x61, 0x61);
    // The frame is two pixels wide, so rings 0 and 1 are tested on all four sides; 24 and 200 are
    // the last row and column. Pressing makes the top and left dark and the bottom and right
    // light.
    for (const int ring : {0, 1}) {
        EXPECT_EQ(up.pixel(100, ring), light);
        EXPECT_EQ(up.pixel(ring, 12), light);
        EXPECT_EQ(up.pixel(100, 24 - ring), dark);
        EXPECT_EQ(up.pixel(200 - ring, 12), dark);
        EXPECT_EQ(down.pixel(100, ring), dark);
        EXPECT_EQ(down.pixel(ring, 12), dark);
        EXPECT_EQ(down.pixel(100, 24 - ring), light);
        EXPECT_EQ(down.pixel(200 - ring, 12), light);
    }
    EXPECT_EQ(b->composeFace(), up); // released: as before
}

TEST(GradBtn, WidgetPaintShowsTheComposedFace) {
    auto b = aboutButton();
    // QWidget::grab() paints the widget without its being shown. QImage treats pictures in
    // different formats as unequal, so the grab is brought to the face's format first.
    const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, b->composeFace());
}

TEST(GradBtn, LeftClickFiresWhileStillHeldThenReleases) {
    auto b = aboutButton();
    bool raisedAtClick = true;
    TColor beginAtClick = 0;
    int clicks = 0;
    QObject::connect(b.get(), &GradBtn::clicked, [&] {
        ++clicks;
        // The state is sampled inside the slot because it is different once mouseRelease returns:
        // the signal comes during the release, before the button rises and the colours change
        // back. A slot that reads beginColor() therefore gets the held colour.
        raisedAtClick = b->isRaised();
        beginAtClick = b->beginColor();
    });
    QTest::mousePress(b.get(), Qt::LeftButton, {}, Inside);
    EXPECT_FALSE(b->isRaised());
    EXPECT_EQ(b->beginColor(), clOlive);
    EXPECT_EQ(b->endColor(), clYellow);
    QTest::mouseRelease(b.get(), Qt::LeftButton, {}, Inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(raisedAtClick);
    EXPECT_EQ(beginAtClick, clOlive);
    EXPECT_TRUE(b->isRaised());
    EXPECT_EQ(b->beginColor(), clYellow);
    EXPECT_EQ(b->endColor(), clOlive);
}

struct PressCase {
    const char* what;
    Qt::MouseButton button;
    QPoint release;
    int clicks;
};

class GradBtnPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(GradBtnPress, HoldsTheButtonDownAndClicksOnlyForTheLeftButtonReleasedOverIt) {
    const PressCase& c = GetParam();
    auto b = aboutButton();
    QSignalSpy clicked(b.get(), &GradBtn::clicked);
    QTest::mousePress(b.get(), c.button, {}, Inside);
    EXPECT_FALSE(b->isRaised()) << c.what;
    EXPECT_EQ(b->beginColor(), clOlive) << c.what;
    // The release goes to the widget even when its point is outside, as Qt's mouse grab does for a
    // button pressed on it. The face must then rise and get its colours back though no click is
    // sent; otherwise it would stay down after a drag away.
    QTest::mouseRelease(b.get(), c.button, {}, c.release);
    EXPECT_EQ(clicked.count(), c.clicks) << c.what;
    EXPECT_TRUE(b->isRaised()) << c.what;
    EXPECT_EQ(b->beginColor(), clYellow) << c.what;
    EXPECT_EQ(b->endColor(), clOlive) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Buttons, GradBtnPress,
                         ::testing::Values(PressCase{"left", Qt::LeftButton, Inside, 1},
                                           PressCase{"left, released outside", Qt::LeftButton,
                                                     QPoint(250, 12), 0},
                                           PressCase{"right", Qt::RightButton, Inside, 0},
                                           PressCase{"middle", Qt::MiddleButton, Inside, 0}));

TEST(GradBtn, SwapColorsIsReadAtThePressAndAtTheReleaseSeparately) {
    struct Case {
        bool atPress, atRelease;
        TColor beginAfter;
    };
    // Press and release each exchange the ends if the property is true at that moment. One
    // exchange, at either event, leaves olive as the begin colour; none or two leave yellow.
    // Changing the property while the button is held thus leaves the gradient turned round.
    for (const Case& c : {Case{true, false, clOlive}, Case{false, true, clOlive},
                          Case{false, false, clYellow}, Case{true, true, clYellow}}) {
        auto b = aboutButton();
        b->setSwapColors(c.atPress);
        QTest::mousePress(b.get(), Qt::LeftButton, {}, Inside);
        b->setSwapColors(c.atRelease);
        QTest::mouseRelease(b.get(), Qt::LeftButton, {}, Inside);
        EXPECT_EQ(b->beginColor(), c.beginAfter) << c.atPress << c.atRelease;
        EXPECT_TRUE(b->isRaised());
    }
}

TEST(GradBtn, WithoutSwapColorsPressingChangesOnlyFrameAndCaption) {
    auto b = aboutButton();
    b->setSwapColors(false);
    const QImage up = b->composeFace().copy();
    QTest::mousePress(b.get(), Qt::LeftButton, {}, Inside);
    const QImage down = b->composeFace().copy();
    QTest::mouseRelease(b.get(), Qt::LeftButton, {}, Inside);
    EXPECT_EQ(b->beginColor(), clYellow);
    for (const int y : {2, 12, 22})
        EXPECT_EQ(down.pixel(5, y), up.pixel(5, y)) << y;
    EXPECT_NE(down.pixel(100, 0), up.pixel(100, 0));
    // On a flat face the caption's ink is seen to move one pixel right and down.
    b->setEndColor(clYellow);
    const QImage flatUp = b->composeFace().copy();
    QTest::mousePress(b.get(), Qt::LeftButton, {}, Inside);
    const QImage flatDown = b->composeFace().copy();
    QTest::mouseRelease(b.get(), Qt::LeftButton, {}, Inside);
    // The window is 160 x 17 pixels; moved by one it ends at column 180 and row 21, still clear of
    // the two-pixel frame, which would otherwise spoil the comparison.
    const QImage upInk = flatUp.copy(20, 4, 160, 17);
    const QImage downInk = flatDown.copy(21, 5, 160, 17);
    // Shows that the area holds ink that a shift changes: on a blank area the next check would
    // pass whatever the caption did.
    EXPECT_NE(upInk, flatUp.copy(21, 5, 160, 17));
    EXPECT_EQ(upInk, downInk);
}

TEST(GradBtn, ReturnClicksOnEveryTypedCharacterAndSpaceDoesNothing) {
    auto b = aboutButton();
    QSignalSpy clicked(b.get(), &GradBtn::clicked);
    QTest::keyClick(b.get(), Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(b->isRaised());
    QTest::keyClick(b.get(), Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(b.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicked.count(), 2);
    // A held key repeats its character: each repeat clicks, nothing waits for the release.
    for (int i = 0; i < 3; ++i) {
        // Sent as an auto-repeat with the text a Return carries, and with no release after it.
        // sendEvent() delivers at once, so the count is complete after the loop: 2 + 3 = 5.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         true);
        QApplication::sendEvent(b.get(), &repeat);
    }
    EXPECT_EQ(clicked.count(), 5);
    EXPECT_TRUE(b->isRaised());
    EXPECT_EQ(b->beginColor(), clYellow);
}

TEST(GradBtn, TakesNoFocusFromAClick) {
    QWidget window;
    auto* b = new GradBtn(&window);
    window.show();
    QTest::mouseClick(b, Qt::LeftButton, {}, Inside);
    EXPECT_FALSE(b->hasFocus());
}

TEST(GradBtn, DisabledLooksTheSameAndIgnoresInput) {
    auto b = aboutButton();
    const QImage enabled = b->composeFace().copy();
    b->setEnabled(false);
    EXPECT_EQ(b->composeFace(), enabled);
    QSignalSpy clicked(b.get(), &GradBtn::clicked);
    QTest::mousePress(b.get(), Qt::LeftButton, {}, Inside);
    // Checked before the release, since a release could lift a button that had wrongly gone down
    // and hide it.
    EXPECT_TRUE(b->isRaised());
    QTest::mouseRelease(b.get(), Qt::LeftButton, {}, Inside);
    QTest::keyClick(b.get(), Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(b->beginColor(), clYellow);
}

TEST(GradBtn, SystemColourAsBeginColorIsItsLowThreeBytes) {
    GradBtn b;
    b.resize(40, 25);
    b.setGradientStyle(GradientStyle::gsVertical);
    // No frame, an empty caption and equal ends: the pixel shows just how the colour is read. A
    // system colour isn't looked up in a palette here; its low bytes become red 15, green 0 and
    // blue 0.
    b.setBtnFrameSize(0);
    b.setBeginColor(clBtnFace);
    b.setEndColor(clBtnFace);
    EXPECT_EQ(b.composeFace().pixel(3, 3), rgb(15, 0, 0));
}

TEST(GradBtn, PresetsAssignmentIsIgnoredAtRunTime) {
    auto b = aboutButton();
    const QImage before = b->composeFace().copy();
    b->setPresets(Preset::LimeBox);
    EXPECT_EQ(b->presets(), Preset::None);
    EXPECT_EQ(b->gradientStyle(), GradientStyle::gsVertical);
    EXPECT_EQ(b->beginColor(), clYellow);
    EXPECT_EQ(b->composeFace(), before);
}

// What a fresh button must report after applyPreset(). The family is compared through QFontInfo,
// which names the font really in use, so the Liberation families must be installed where the tests
// run.
struct PresetCase {
    Preset preset;
    TColor begin, end;
    QString family;
    int pixels;
    TColor fontColor;
    bool bold;
    GradientStyle gradient;
    TextStyle text;
    ShadeType shade;
    TColor txtHilite, txtShadow, btnHilite, btnShadow;
};

class ApplyPreset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(ApplyPreset, SetsTheSchemeButNotFrameSizeNorSwapColors) {
    const PresetCase& c = GetParam();
    GradBtn b;
    // 3 and false differ from the starting values 1 and true, so a preset that reset either would
    // fail the last two checks.
    b.setBtnFrameSize(3);
    b.setSwapColors(false);
    b.applyPreset(c.preset);
    EXPECT_EQ(b.presets(), c.preset);
    EXPECT_EQ(b.beginColor(), c.begin);
    EXPECT_EQ(b.endColor(), c.end);
    EXPECT_EQ(QFontInfo(b.font()).family(), c.family);
    EXPECT_EQ(b.font().pixelSize(), c.pixels);
    EXPECT_EQ(b.font().bold(), c.bold);
    EXPECT_EQ(b.fontColor(), c.fontColor);
    EXPECT_EQ(b.gradientStyle(), c.gradient);
    EXPECT_EQ(b.textStyle(), c.text);
    EXPECT_EQ(b.textShadeType(), c.shade);
    EXPECT_EQ(b.txtHiliteClr(), c.txtHilite);
    EXPECT_EQ(b.txtShadowClr(), c.txtShadow);
    EXPECT_EQ(b.btnHiliteClr(), c.btnHilite);
    EXPECT_EQ(b.btnShadowClr(), c.btnShadow);
    EXPECT_EQ(b.btnFrameSize(), 3);
    EXPECT_FALSE(b.swapColors());
}

using enum GradientStyle;
using enum TextStyle;
using enum ShadeType;
const QString Sans = QStringLiteral("Liberation Sans");

// The row for None repeats the starting values, and the GoldCoast row has the colours, font and
// styles of aboutButton(). The closing lambda names the cases by their place in the list, so
// moving a row renames tests.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyPreset,
    ::testing::Values(
        PresetCase{Preset::None, 0x00800000, 0x00FFFF00, Sans, 11, 0, false, gsVertCenter, tsRaised,
                   stLight, clBtnHighlight, clBtnShadow, clBtnHighlight, clBtnShadow},
        PresetCase{Preset::GoldCoast, 0x0000FFFF, 0x00008080, Sans, 13, 0x0000BBBB, true,
                   gsVertical, tsRaised, stHeavy, 0x00BFFFFF, 0x00007171, 0x00B3FFFF, 0x00616161},
        PresetCase{Preset::LimeBox, 0x00000000, 0x0000FF00, QStringLiteral("Liberation Mono"), 11,
                   0x00008000, false, gsRectangle, tsRaised, stLight, 0x00ACFFAC, 0x00004000,
                   clBtnHighlight, clBtnShadow},
        PresetCase{Preset::Aluminum, 0x00CECECE, 0x005F5F5F, QStringLiteral("Liberation Serif"), 13,
                   0, true, gsVertical, tsInset, stHeavy, clBtnHighlight, clBtnShadow, 0x00FFFFFF,
                   0x00000000},
        PresetCase{Preset::SunRise, 0x0000FFFF, 0x000000FF, Sans, 11, 0x00000040, true,
                   gsHorizontal, tsRaised, stHeavy, 0x00CFE7E6, 0x000058B0, clBtnHighlight,
                   clBtnShadow}),
    [](const auto& info) { return "Preset" + std::to_string(info.index); });

TEST(ApplyPreset, AValueOutsideTheTableChangesNothing) {
    auto b = aboutButton();
    // Starting from LimeBox tells an unchanged button apart from one that fell back to None.
    b->applyPreset(Preset::LimeBox);
    b->applyPreset(static_cast<Preset>(7));
    EXPECT_EQ(b->presets(), Preset::LimeBox);
    EXPECT_EQ(b->gradientStyle(), GradientStyle::gsRectangle);
}

TEST(GradBtn, SettersStoreTheirValues) {
    // The four colours differ from one another and the styles from their starting values, so a
    // setter that did nothing or wrote to a neighbour's field would show.
    GradBtn b;
    b.setBtnHiliteClr(0x010203);
    b.setBtnShadowClr(0x040506);
    b.setTxtHiliteClr(0x070809);
    b.setTxtShadowClr(0x0A0B0C);
    b.setGradientStyle(GradientStyle::gsElliptic);
    b.setTextStyle(TextStyle::tsInset);
    b.setTextShadeType(ShadeType::stHeavy);
    b.setCaption(QStringLiteral("&Ok"));
    EXPECT_EQ(b.btnHiliteClr(), 0x010203u);
    EXPECT_EQ(b.btnShadowClr(), 0x040506u);
    EXPECT_EQ(b.txtHiliteClr(), 0x070809u);
    EXPECT_EQ(b.txtShadowClr(), 0x0A0B0Cu);
    EXPECT_EQ(b.gradientStyle(), GradientStyle::gsElliptic);
    EXPECT_EQ(b.textStyle(), TextStyle::tsInset);
    EXPECT_EQ(b.textShadeType(), ShadeType::stHeavy);
    EXPECT_EQ(b.caption(), QStringLiteral("&Ok"));
}

TEST(GradBtn, DoubleClickHoldsTheButtonTwiceButClicksOnce) {
    auto b = aboutButton();
    b->show();
    // windowHandle() is null until the widget has a native window, and the events below are sent
    // through that window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    QSignalSpy clicked(b.get(), &GradBtn::clicked);
    int presses = 0;
    QObject::connect(b.get(), &GradBtn::clicked, [&] { presses += b->isRaised() ? 0 : 1; });
    // Through the window, as the platform delivers it: press, release, double click, release.
    QTest::mouseDClick(b->windowHandle(), Qt::LeftButton, {}, Inside);
    // The first release clicks; the one after the double-click event doesn't, but it still has to
    // leave the button raised and the colours as they began.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(b->isRaised());
    EXPECT_EQ(b->beginColor(), clYellow);
    EXPECT_EQ(b->endColor(), clOlive);
}

TEST(GradBtn, IsAPushButtonToAssistiveTechnologyAndItsPressActionClicks) {
    auto b = aboutButton();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(b.get());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Button);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("A propos de Tavrel"));
    QAccessibleActionInterface* actions = access->actionInterface();
    ASSERT_NE(actions, nullptr);
    QSignalSpy clicked(b.get(), &GradBtn::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Qt performs the press action as an animated click that ends on a timer; the macro runs the
    // event loop until the click has come or its time is up.
    QTRY_COMPARE(clicked.count(), 1);
    EXPECT_TRUE(b->isRaised());
    EXPECT_EQ(b->beginColor(), clYellow);
}

TEST(GradBtn, AmpersandInTheCaptionIsNoShortcut) {
    QWidget window;
    auto* b = new GradBtn(&window);
    b->setCaption(QStringLiteral("&Ok"));
    window.show();
    QApplication::setActiveWindow(&window);
    // Activation is asynchronous and a mnemonic works only in the active window, so without the
    // wait the keys would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Qt's own mnemonic would hold the button down at once and click it a moment later.
    QSignalSpy pressed(b, &GradBtn::pressed);
    QTest::keyClick(&window, 'o', Qt::AltModifier);
    QTest::keyClick(&window, 'o');
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(b->caption(), QStringLiteral("&Ok"));
}
