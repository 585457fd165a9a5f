/*
 * Drives a ColorButton through mouse, key, focus and accessibility input, and checks its face
 * state, its signals, its size, its immediate repaints and some grabbed pixels. Most tests share a
 * fixture: a shown and active window in which a line edit holds the focus, so that keys and focus
 * meant for the edit can be told apart from those that reach the button. Mouse input and whole key
 * strokes go through QTest, while sendKey delivers a lone press, a lone release or an
 * auto-repeated key. A click comes from a press and its matching release, so the order in which
 * the tests send events matters. The parameterized suites inherit the same window and take setters
 * or captions as data.
 */
#include "ColorButton.h"

#include "ColorButtonPaint.h"
#include "Fonts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tavrel {
namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // The watched widget becomes the parent, but a counter on the stack is destroyed first and
    // detaches itself, so the widget must outlive the scope in which the counter is declared.
    explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints while its paints are
        // counted.
        return false;
    }
};

// Delivers a single key event straight to w before returning, whether or not w has the focus.
// QTest::keyClick sends a press with its release and no auto-repeat flag, so tests that need one
// half of a stroke or a repeated key use this instead.
void sendKey(QWidget* w, QEvent::Type type, int key, const QString& text, bool autoRepeat,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent event(type, key, mods, text, autoRepeat);
    QApplication::sendEvent(w, &event);
}

// A window with a line edit and the main window's maroon command button.
class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window owns the edit and the button, so the raw pointers below stay valid until the
        // fixture is destroyed.
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        edit = new QLineEdit(window.get());
        edit->setGeometry(10, 100, 100, 20);
        button = new ColorButton(window.get());
        button->setObjectName(QStringLiteral("BtNouvelle"));
        // Coordinates in the tests build on this size: columns run from 0 to 120 and rows from 0
        // to 24.
        button->setGeometry(10, 10, 121, 25);
        // A TColor keeps red in its lowest byte, then green, then blue: 0x80 here is red 128, and
        // 0xFFFF below is red and green at full, which is yellow.
        button->setColor(0x00000080);
        button->setFontColor(0x0000FFFF);
        button->setFont(vclFont(QStringLiteral("Times New Roman"), 16, true));
        button->setCaption(QStringLiteral("Nouvelle partie"));
        window->show();
        QApplication::setActiveWindow(window.get());
        // Activation is asynchronous, and hasFocus() is true only in the active window, so the
        // focus is set after this wait. If the wait fails, GoogleTest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
    }

    // The window owns the new button, so callers must not delete it. It comes after the fixture's
    // button in child order. The show() call is needed because a child added to a visible window
    // stays hidden, and a hidden button does not answer its mnemonic.
    ColorButton* addButton(const QString& caption) {
        auto* b = new ColorButton(window.get());
        b->setCaption(caption);
        b->show();
        return b;
    }

    const QPoint centre{60, 12};
    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;
    ColorButton* button = nullptr;
};

TEST(NewColorButton, StartsWithItsDocumentedSettings) {
    // The button has no parent and is never shown, so the values read here are those it is
    // constructed with.
    ColorButton b;
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.alignment(), Alignment::alMiddleCenter);
    EXPECT_EQ(b.bevelStyle(), ButtonBevel::bbRaised);
    EXPECT_EQ(b.bevelSize(), 2);
    EXPECT_EQ(b.color(), TColor(0x8000000F));
    EXPECT_EQ(b.spacing(), 2);
    EXPECT_EQ(b.buttonStyle().toInt(), 0x1A);
    EXPECT_TRUE(b.caption().isEmpty());
    EXPECT_TRUE(b.picture().isNull());
    EXPECT_EQ(b.faceState(), FaceState::Up);
    EXPECT_EQ(b.focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(b.isEnabled());
}

// The one given value goes to both setters, whose lower limits differ: the bevel is at least 1,
// the spacing at least 0. So 0 is stored as 1 for the bevel but kept as 0 for the spacing.
struct ClampCase {
    int given, bevelSize, spacing;
};

class OutOfRangeSizes : public ::testing::TestWithParam<ClampCase> {};

TEST_P(OutOfRangeSizes, AreCorrectedSilently) {
    ColorButton b;
    b.setBevelSize(GetParam().given);
    b.setSpacing(GetParam().given);
    EXPECT_EQ(b.bevelSize(), GetParam().bevelSize);
    EXPECT_EQ(b.spacing(), GetParam().spacing);
}

// Both negative values end at the lower limits, 1 and 0, while 1 and 7 are already in range and
// come back unchanged.
INSTANTIATE_TEST_SUITE_P(Sizes, OutOfRangeSizes,
                         ::testing::Values(ClampCase{0, 1, 0}, ClampCase{-3, 1, 0},
                                           ClampCase{-1, 1, 0}, ClampCase{1, 1, 1},
                                           ClampCase{7, 7, 7}));

struct RepaintCase {
    const char* name;
    std::function<void(ColorButton&)> same;  // assigns the value it already has
    std::function<void(ColorButton&)> other; // assigns a different value
    // True for setters that paint without comparing values, false for those that do nothing when
    // the value is the one already stored.
    bool sameRepaints;
};

// The fixture is a base because paint events reach only a visible widget; with a button that was
// never shown, each count would stay 0.
class SetterRepaint : public ColorButtonTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(SetterRepaint, PaintsAtOnceAlwaysOrOnlyOnAChange) {
    const RepaintCase& c = GetParam();
    PaintCounter paints(button);
    // The count is read straight after the call, with no turn of the event loop between. A setter
    // that merely scheduled an update would still show 0, so this checks that the painting happens
    // inside the setter.
    c.same(*button);
    EXPECT_EQ(paints.count, c.sameRepaints ? 1 : 0) << c.name << " with its own value";
    // Starting again from 0 keeps a paint caused by the first assignment out of the second check.
    paints.count = 0;
    c.other(*button);
    EXPECT_EQ(paints.count, 1) << c.name << " with a new value";
}

// Built during static initialization, before any QApplication exists. QImage allows that, whereas
// a QPixmap would need the application first.
const QImage smallPicture = [] {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}();

INSTANTIATE_TEST_SUITE_P(
    Setters, SetterRepaint,
    ::testing::Values(
        RepaintCase{"alignment", [](ColorButton& b) { b.setAlignment(b.alignment()); },
                    [](ColorButton& b) { b.setAlignment(Alignment::alTopLeft); }, true},
        RepaintCase{"bevel style", [](ColorButton& b) { b.setBevelStyle(b.bevelStyle()); },
                    [](ColorButton& b) { b.setBevelStyle(ButtonBevel::bbLowered); }, true},
        RepaintCase{"bevel size", [](ColorButton& b) { b.setBevelSize(b.bevelSize()); },
                    [](ColorButton& b) { b.setBevelSize(3); }, true},
        RepaintCase{"colour", [](ColorButton& b) { b.setColor(b.color()); },
                    [](ColorButton& b) { b.setColor(0x00FF0000); }, true},
        RepaintCase{"picture", [](ColorButton& b) { b.setPicture(b.picture()); },
                    [](ColorButton& b) { b.setPicture(smallPicture); }, true},
        RepaintCase{"spacing", [](ColorButton& b) { b.setSpacing(b.spacing()); },
                    [](ColorButton& b) { b.setSpacing(4); }, false},
        RepaintCase{"negative spacing on 0",
                    [](ColorButton& b) {
                        // The spacing starts at 2, so this call is a change and paints once. The
                        // next one is corrected to 0, equals the stored value and paints nothing.
                        // That single paint is why this case expects a repaint while the plain
                        // spacing case does not.
                        b.setSpacing(0);
                        b.setSpacing(-5); // stored as 0 again: no change
                    },
                    [](ColorButton& b) { b.setSpacing(1); }, true},
        RepaintCase{"style", [](ColorButton& b) { b.setButtonStyle(b.buttonStyle()); },
                    [](ColorButton& b) { b.setButtonStyle(ButtonStyles::bsStretch); }, false},
        RepaintCase{"caption", [](ColorButton& b) { b.setCaption(b.caption()); },
                    [](ColorButton& b) { b.setCaption(QStringLiteral("Quitter")); }, false},
        RepaintCase{"font colour", [](ColorButton& b) { b.setFontColor(b.fontColor()); },
                    [](ColorButton& b) { b.setFontColor(0x00FFFFFF); }, false},
        RepaintCase{"font", [](ColorButton& b) { b.setFont(b.font()); },
                    [](ColorButton& b) { b.setFont(vclFont("Arial", 13)); }, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "bevel
        // style" becomes "bevel_style".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(ColorButtonTest, LeftClickRunsWhileTheFaceIsStillDownThenRaisesIt) {
    std::vector<FaceState> seen;
    // The lambda runs inside the emission, so it records the face as a click handler would find
    // it. It refers to the local vector, so nothing may click the button once the test body has
    // ended.
    QObject::connect(button, &ColorButton::clicked, [&] { seen.push_back(button->faceState()); });
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(button->faceState(), FaceState::Down);
    EXPECT_TRUE(seen.empty());
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    ASSERT_EQ(seen.size(), 1u);
    // With the mouse the handler runs first and the face rises after it returns. With Space the
    // order is the reverse, so a handler cannot rely on one face state for both.
    EXPECT_EQ(seen[0], FaceState::Down);
    EXPECT_EQ(button->faceState(), FaceState::Up);
}

TEST_F(ColorButtonTest, ButtonsOtherThanTheLeftSinkAndRaiseTheFaceWithoutAClick) {
    QSignalSpy clicks(button, &ColorButton::clicked);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(button, b, {}, centre);
        EXPECT_EQ(button->faceState(), FaceState::Down);
        QTest::mouseRelease(button, b, {}, centre);
        EXPECT_EQ(button->faceState(), FaceState::Up);
    }
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ColorButtonTest, ReleasingOutsideAfterDraggingOffRaisesTheFaceWithoutAClick) {
    QSignalSpy clicks(button, &ColorButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    // The point lies right of and below the 121 x 25 face. Moving there with the mouse button held
    // leaves the face down; it is the release that raises it.
    QTest::mouseMove(button, QPoint(130, 40));
    EXPECT_EQ(button->faceState(), FaceState::Down);
    // Each point is one pixel beyond an edge: column 121 follows the last one, 120, row 25 follows
    // 24, and -1 precedes column 0. They pin down the exact limits of the area in which a release
    // counts as a click.
    for (QPoint outside : {QPoint(121, 12), QPoint(60, 25), QPoint(-1, 0)}) {
        QTest::mousePress(button, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(button, Qt::LeftButton, {}, outside);
        EXPECT_EQ(button->faceState(), FaceState::Up);
    }
    EXPECT_EQ(clicks.count(), 0);
    // The last pixel row and column still count as inside.
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(120, 24));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ColorButtonTest, DoubleClickFiresOnceAndItsSecondReleaseBringsNoClick) {
    QSignalSpy clicks(button, &ColorButton::clicked);
    QSignalSpy doubles(button, &ColorButton::doubleClicked);
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    // On a widget this call sends only the double-click event, so the presses and releases around
    // it are written out. The face is still down afterwards, and the release that follows raises
    // it without a second click.
    QTest::mouseDClick(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(button->faceState(), FaceState::Down);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(button->faceState(), FaceState::Up);
}

TEST_F(ColorButtonTest, SecondPressOfADoubleClickFromTheWindowSinksTheFace) {
    // As the platform delivers it: press, release, then the second press as a double click
    // alone, and its release.
    QSignalSpy clicks(button, &ColorButton::clicked);
    std::vector<FaceState> atDoubleClick;
    QObject::connect(button, &ColorButton::doubleClicked,
                     [&] { atDoubleClick.push_back(button->faceState()); });
    // Sent to the window, the input goes through Qt's own delivery, which finds the button by
    // position. The point is therefore in window coordinates: (10, 10) + (60, 12) = (70, 22). The
    // call ends with the second release, so the face is up again when it returns; only the handler
    // can catch it down.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, button->pos() + centre);
    ASSERT_EQ(atDoubleClick.size(), 1u);
    EXPECT_EQ(atDoubleClick[0], FaceState::Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->faceState(), FaceState::Up);
}

TEST_F(ColorButtonTest, HeldSpaceKeepsTheFaceDownAndClicksOnceOnRelease) {
    std::vector<FaceState> seen;
    QObject::connect(button, &ColorButton::clicked, [&] { seen.push_back(button->faceState()); });
    sendKey(button, QEvent::KeyPress, Qt::Key_Space, " ", false);
    for (int i = 0; i < 3; ++i) {
        // A held key arrives as pairs of release and press, both flagged as auto-repeat. If the
        // flagged releases counted as real ones, the face would flicker and the three rounds would
        // give three clicks before the key is let go.
        sendKey(button, QEvent::KeyRelease, Qt::Key_Space, " ", true);
        sendKey(button, QEvent::KeyPress, Qt::Key_Space, " ", true);
        EXPECT_EQ(button->faceState(), FaceState::Down);
    }
    EXPECT_TRUE(seen.empty());
    sendKey(button, QEvent::KeyRelease, Qt::Key_Space, " ", false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], FaceState::Up); // the face is up before the click, drawn up after it
    EXPECT_EQ(button->faceState(), FaceState::Up);
}

TEST_F(ColorButtonTest, ReturnClicksOnItsReleaseWithoutSinkingTheFace) {
    QSignalSpy clicks(button, &ColorButton::clicked);
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        sendKey(button, QEvent::KeyPress, key, "\r", false);
        EXPECT_EQ(button->faceState(), FaceState::Up);
        // The spy is not cleared between the keys: before its own release Return finds 0 clicks,
        // and Enter finds the 1 left by Return.
        EXPECT_EQ(clicks.count(), key == Qt::Key_Return ? 0 : 1);
        sendKey(button, QEvent::KeyRelease, key, "\r", false);
    }
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ColorButtonTest, KeyReleasedWithoutItsPressOnTheButtonDoesNotClick) {
    // e.g. the Return that closed a dialog, released once the focus is back here
    QSignalSpy clicks(button, &ColorButton::clicked);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Return, "\r", false);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Enter, "\r", false);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Space, " ", false);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button->faceState(), FaceState::Up);
    sendKey(button, QEvent::KeyPress, Qt::Key_Return, "\r", false);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Return, "\r", false);
    // A press is good for one click. The release before this one has used it up, so the second
    // release finds no press and the count stays 1.
    sendKey(button, QEvent::KeyRelease, Qt::Key_Return, "\r", false);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ColorButtonTest, AClickNeverTakesTheFocusButTabDoesAndDrawsTheFocusFrame) {
    QTest::mouseClick(button, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(button->hasFocus());
    const QImage unfocused = button->grab().toImage();
    EXPECT_EQ(unfocused.pixelColor(3, 3), QColor(128, 0, 0));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // The frame lies three pixels in, beyond the two bevel rings, and inverts pixels whose x + y
    // is even. At (3, 3) the sum is 6, so maroon (128, 0, 0) becomes (127, 255, 255); at (4, 3)
    // the sum is 7 and the pixel keeps its colour.
    EXPECT_EQ(focused.pixelColor(3, 3), QColor(127, 255, 255));
    EXPECT_EQ(focused.pixelColor(4, 3), QColor(128, 0, 0));
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->grab().toImage().pixelColor(3, 3), QColor(128, 0, 0));
}

TEST_F(ColorButtonTest, LosingTheFocusLeavesTheFaceDown) {
    button->setFocus(Qt::TabFocusReason);
    sendKey(button, QEvent::KeyPress, Qt::Key_Space, " ", false);
    // Moving the focus is not a key release, and none is sent to the button, so the Down set by
    // Space remains.
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->faceState(), FaceState::Down);
}

TEST_F(ColorButtonTest, DisabledButtonTakesNoInputAndComesBackUp) {
    QSignalSpy clicks(button, &ColorButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    // Disabling in the middle of a press replaces Down with Disabled, and the later release
    // neither clicks nor raises the face. Enabling at the end gives Up, so the interrupted press
    // leaves nothing behind.
    button->setEnabled(false);
    EXPECT_EQ(button->faceState(), FaceState::Disabled);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    QTest::mouseClick(button, Qt::LeftButton, {}, centre);
    sendKey(button, QEvent::KeyPress, Qt::Key_Space, " ", false);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Space, " ", false);
    sendKey(button, QEvent::KeyRelease, Qt::Key_Return, "\r", false);
    // The mnemonic reaches a button by way of the key sent to the edit, not by an event sent to
    // the button itself, so it needs its own check on a disabled button.
    button->setCaption(QStringLiteral("&Nouvelle"));
    QTest::keyClick(edit, 'n', Qt::AltModifier);
    EXPECT_EQ(button->faceState(), FaceState::Disabled);
    EXPECT_EQ(clicks.count(), 0);
    button->setEnabled(true);
    EXPECT_EQ(button->faceState(), FaceState::Up);
}

TEST_F(ColorButtonTest, DisabledParentLeavesTheButtonsOwnLookAlone) {
    auto* panel = new QWidget(window.get());
    panel->setGeometry(0, 150, 200, 40);
    // QWidget::setParent hides the widget, which is why the button is shown again below before it
    // is grabbed.
    button->setParent(panel);
    button->move(0, 0);
    panel->show();
    button->show();
    const QImage enabled = button->grab().toImage();
    panel->setEnabled(false);
    // Qt reports a child of a disabled parent as not enabled. The face state follows only the
    // button's own setting, so it stays Up and the picture stays identical.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->faceState(), FaceState::Up);
    EXPECT_EQ(button->grab().toImage(), enabled);
    // Its own flag decides, whatever its parent does meanwhile.
    panel->setEnabled(true);
    button->setEnabled(false);
    EXPECT_EQ(button->faceState(), FaceState::Disabled);
    const QImage disabled = button->grab().toImage();
    EXPECT_NE(disabled, enabled);
    // Switching the parent off and on does not enable a child that was disabled by itself, so both
    // state and pixels must come through unchanged.
    panel->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_EQ(button->faceState(), FaceState::Disabled);
    EXPECT_EQ(button->grab().toImage(), disabled);
    button->setEnabled(true);
    EXPECT_EQ(button->faceState(), FaceState::Up);
    EXPECT_EQ(button->grab().toImage(), enabled);
}

TEST_F(ColorButtonTest, IsAPushButtonToAssistiveTechnologyAndItsPressActionClicks) {
    // Qt keeps and owns this interface, so the test does not delete it.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Button);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Nouvelle partie"));
    QAccessibleActionInterface* actions = access->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(button, &ColorButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Runs the event loop while it waits, so the click may come during doAction or shortly after
    // it.
    QTRY_COMPARE(clicks.count(), 1);
    EXPECT_EQ(button->faceState(), FaceState::Up);
}

TEST_F(ColorButtonTest, AutoSizeFitsAPictureInsideTheBevel) {
    button->setButtonStyle(ButtonStyles::bsAutoSize | ButtonStyles::bsCenter);
    EXPECT_EQ(button->size(), QSize(121, 25)); // no picture: no resize
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::green);
    button->setPicture(picture);
    // The size is the picture plus the bevel of 2 on both sides: 32 + 2 * 2 = 36. The spacing is
    // not added.
    EXPECT_EQ(button->size(), QSize(36, 36));
    const QImage face = button->grab().toImage();
    // The picture covers pixels 2 to 33 in both directions, so its first and last corners are
    // checked, and then (1, 1), which still belongs to the lighter bevel ring.
    EXPECT_EQ(face.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(face.pixelColor(33, 33), QColor(Qt::green));
    EXPECT_EQ(face.pixelColor(1, 1), QColor(192, 64, 64));
}

TEST_F(ColorButtonTest, PictureDoesNotResizeWithoutAutoSize) {
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The picture is taller than the 25 pixel face, so a resize would show; the style is left as
    // the button was created with it.
    button->setPicture(picture);
    EXPECT_EQ(button->size(), QSize(121, 25));
}

// Mnemonics: which of the window's buttons a key press clicks.
struct MnemonicCase {
    const char* name;
    QString first, second; // captions of two more buttons, in window order
    bool firstEnabled;
    bool focusOnButton; // else the line edit has the focus
    char key;
    Qt::KeyboardModifiers mods;
    int firstClicks, secondClicks;
};

class MnemonicKeys : public ColorButtonTest, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(MnemonicKeys, ClickTheFirstEnabledButtonWhoseMnemonicMatches) {
    const MnemonicCase& c = GetParam();
    // The fixture's own button has no ampersand in its caption and cannot match, so only these two
    // compete. The order in which they are added is the order in which they are searched.
    ColorButton* first = addButton(c.first);
    ColorButton* second = addButton(c.second);
    first->setEnabled(c.firstEnabled);
    QSignalSpy firstClicks(first, &ColorButton::clicked);
    QSignalSpy secondClicks(second, &ColorButton::clicked);
    // The key must go to the widget that has the focus, because a letter without Alt acts as a
    // mnemonic on a button but is plain text in an edit.
    QWidget* target = edit;
    if (c.focusOnButton) {
        button->setFocus(Qt::TabFocusReason);
        target = button;
    }
    QTest::keyClick(target, c.key, c.mods);
    EXPECT_EQ(firstClicks.count(), c.firstClicks);
    EXPECT_EQ(secondClicks.count(), c.secondClicks);
}

// In "A&&b" the first ampersand makes the second one the mnemonic, so Alt+& clicks that button,
// while Alt+b passes it by and clicks "&b". An ampersand at the end has no character after it and
// gives no mnemonic. Alt+Space clicks nothing even though a space follows the ampersand in "&
// Espace", and Ctrl with a letter is no mnemonic either.
INSTANTIATE_TEST_SUITE_P(
    Keys, MnemonicKeys,
    ::testing::Values(
        MnemonicCase{"alt_lower", "&Aide", "&Quitter", true, false, 'a', Qt::AltModifier, 1, 0},
        MnemonicCase{"alt_upper", "&Aide", "&Quitter", true, false, 'A',
                     Qt::AltModifier | Qt::ShiftModifier, 1, 0},
        MnemonicCase{"plain_letter_on_a_button", "&Aide", "&Quitter", true, true, 'q',
                     Qt::NoModifier, 0, 1},
        MnemonicCase{"plain_letter_in_an_edit", "&Aide", "&Quitter", true, false, 'a',
                     Qt::NoModifier, 0, 0},
        MnemonicCase{"ctrl_letter", "&Aide", "&Quitter", true, true, 'a', Qt::ControlModifier, 0,
                     0},
        MnemonicCase{"final_ampersand", "Aide&", "Quitter&", true, false, 'a', Qt::AltModifier, 0,
                     0},
        MnemonicCase{"doubled_ampersand", "A&&b", "&b", true, false, '&', Qt::AltModifier, 1, 0},
        MnemonicCase{"after_doubled_ampersand", "A&&b", "&b", true, false, 'b', Qt::AltModifier, 0,
                     1},
        MnemonicCase{"first_match_wins", "&Aide", "&Annuler", true, false, 'a', Qt::AltModifier, 1,
                     0},
        MnemonicCase{"disabled_passes_it_on", "&Aide", "&Annuler", false, false, 'a',
                     Qt::AltModifier, 0, 1},
        MnemonicCase{"alt_space", "& Espace", "&Quitter", true, false, ' ', Qt::AltModifier, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorButtonTest, PlainLetterGoesIntoTheEditNotToTheButton) {
    button->setCaption(QStringLiteral("&Nouvelle"));
    QSignalSpy clicks(button, &ColorButton::clicked);
    QTest::keyClick(edit, 'n');
    EXPECT_EQ(clicks.count(), 0);
    // The text shows that the key was delivered and typed, so the missing click is not just a lost
    // key.
    EXPECT_EQ(edit->text(), QStringLiteral("n"));
}

TEST_F(ColorButtonTest, HiddenButtonIgnoresItsMnemonic) {
    button->setCaption(QStringLiteral("&Nouvelle"));
    QSignalSpy clicks(button, &ColorButton::clicked);
    button->hide();
    QTest::keyClick(edit, 'n', Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 0);
    // The same key clicks once the button is visible, which proves that the earlier 0 came from
    // hiding and not from a caption that fails to match.
    button->show();
    QTest::keyClick(edit, 'n', Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ColorButtonTest, MnemonicOfAnotherWindowIsNotClicked) {
    QWidget other;
    auto* foreign = new ColorButton(&other);
    foreign->setCaption(QStringLiteral("&Aide"));
    other.show();
    QSignalSpy clicks(foreign, &ColorButton::clicked);
    // Both windows are visible and the foreign caption would match, so only limiting the search to
    // the edit's own window keeps the count at 0.
    QTest::keyClick(edit, 'a', Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ColorButtonTest, ClickFromTheProgramRunsTheClick) {
    QSignalSpy clicks(button, &ColorButton::clicked);
    button->click();
    // Read without running the event loop, so click() has to emit the signal before it returns.
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace tavrel
