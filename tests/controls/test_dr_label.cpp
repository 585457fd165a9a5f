// The shadow label as a widget: construction, setters, automatic sizing and blinking.
#include "DRLabel.h"
#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace tavrel;

namespace {

// A shown window holding one label, counting the label's paints.
class LabelFixture : public ::testing::Test, public QObject {
protected:
    // The host owns the label as its child, so the raw pointer stays valid until the host is
    // destroyed. The fixture installs itself as the label's event filter, which is why it derives
    // from QObject as well as from the test class.
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(300, 60);
        label = new DRLabel(host.get());
        label->move(10, 10);
        label->installEventFilter(this);
    }

    // A hidden widget gets no paint events, so a test that counts paints has to come through here
    // first. The function returns void because ASSERT_TRUE leaves it with a plain return.
    void showAndSettle() {
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        settle();
    }

    // The second pass handles what the first one may have posted, such as a repaint request.
    // Zeroing the counter last means that only paints caused after this call are counted.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        paints = 0;
    }

    // The counter is not reset here, so the result is the total since the last settle(). A second
    // call in the same test includes the paints of the first.
    int paintsAfterEvents() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return paints;
    }

    // Returning false passes each event on to the label, so counting does not change how it
    // paints. Paints of the host are not counted, because only events sent to the label match.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

    // Waits until `count` font colour changes have been seen, or gives up after 2 s.
    static bool waitFor(QSignalSpy& spy, int count) {
        // This ends as soon as the condition holds, but several signals may arrive in one pass, so
        // the spy can hold more than `count` entries. Callers that compare a whole sequence have
        // to trim it.
        return QTest::qWaitFor([&] { return spy.count() >= count; }, 2000);
    }

    // Runs the event loop until a second label, blinking every 10 ms from now on, has ticked
    // three times. Qt fires timers in the order they fall due, so a label whose timer were
    // still running at 10 ms or less would have ticked first.
    static bool waitForThreeTicksOfAWitness() {
        // The witness is a local without a parent, so its blinking ends with this function. Its
        // spy can be attached before blinking starts because entering blBlink leaves the font
        // colour alone, as the SavedColour sequences expect, so the three signals are ticks.
        DRLabel witness;
        witness.setBlinkInterval(10);
        QSignalSpy ticks(&witness, &DRLabel::fontColorChanged);
        witness.setBlink(DRBlink::blBlink);
        return waitFor(ticks, 3);
    }

    // Each spy entry is the argument list of one signal, and the first argument of
    // fontColorChanged is taken as the new colour. The result keeps the order in which the signals
    // came.
    static std::vector<TColor> colours(const QSignalSpy& spy) {
        std::vector<TColor> out;
        for (const auto& args : spy)
            out.push_back(args.at(0).value<TColor>());
        return out;
    }

    std::unique_ptr<QWidget> host;
    DRLabel* label = nullptr;
    int paints = 0;
};

} // namespace

using DRLabelConstruction = LabelFixture;

// Nothing sets a caption or font first, so this is the size straight from construction. The tests
// that expect a size to stay as it was compare with the same 66 by 18.
TEST_F(DRLabelConstruction, MeasuresSixtySixByEighteen) {
    EXPECT_EQ(label->size(), QSize(66, 18));
    EXPECT_EQ(label->pos(), QPoint(10, 10));
}

TEST_F(DRLabelConstruction, StartsWithTheInitialProperties) {
    // Colours are stored as 0x00BBGGRR, so 0x00FF0000 is full blue and 0x00800000 a darker blue,
    // not reds. The Setters rows repeat several of these initial values as their unchanged value,
    // so a new default has to be changed there as well.
    EXPECT_EQ(label->hiColor(), 0x00FF0000u);
    EXPECT_EQ(label->loColor(), 0x00800000u);
    EXPECT_EQ(label->border(), DRBorder::boNone);
    EXPECT_TRUE(label->ctl3D());
    EXPECT_EQ(label->blinkInterval(), 300);
    EXPECT_EQ(label->blink(), DRBlink::blNone);
    EXPECT_EQ(label->shadowColor(), 0x80000014u);
    EXPECT_EQ(label->deep(), 1);
    EXPECT_TRUE(label->autoSize());
    EXPECT_TRUE(label->showAccelChar());
    EXPECT_FALSE(label->transparent());
    EXPECT_FALSE(label->blinkTimerEnabled());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

// A value passed to setDeep() and the value deep() must then give, on a label that starts at 1.
struct DeepCase {
    int assigned;
    int kept;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type, here the global one. Without it a failing case would be printed as raw bytes.
void PrintTo(const DeepCase& c, std::ostream* os) {
    *os << "Deep " << c.assigned;
}

class DeepRule : public LabelFixture, public ::testing::WithParamInterface<DeepCase> {};

// The size check holds even for the accepted value 2, because the depth of the shadow is no part
// of the label's measured size.
TEST_P(DeepRule, TakesOnlyOneOrTwoAndNeverResizes) {
    label->setDeep(GetParam().assigned);
    EXPECT_EQ(label->deep(), GetParam().kept);
    EXPECT_EQ(label->size(), QSize(66, 18));
}

// Out-of-range values are not clamped to the nearer bound: 3 and 255 leave 1, where clamping would
// give 2.
INSTANTIATE_TEST_SUITE_P(Values, DeepRule,
                         ::testing::Values(DeepCase{0, 1}, DeepCase{3, 1}, DeepCase{255, 1},
                                           DeepCase{-1, 1}, DeepCase{1, 1}, DeepCase{2, 2}));

// A setter given the value the label already has leaves it as it is; another value repaints.
struct SetterCase {
    const char* name;
    // Has to assign what a newly built label already holds, or a value that the setter refuses, so
    // that nothing changes.
    std::function<void(DRLabel&)> sameValue;
    // Has to assign a value that differs from the initial one, since it runs straight after
    // sameValue on the same label.
    std::function<void(DRLabel&)> newValue;
};
void PrintTo(const SetterCase& c, std::ostream* os) {
    *os << c.name;
}

class Setters : public LabelFixture, public ::testing::WithParamInterface<SetterCase> {};

// The first expectation requires a count of zero, so any paint seen by the second comes from
// newValue, although the counter is not reset in between.
TEST_P(Setters, RepaintOnlyWhenTheValueChanges) {
    showAndSettle();
    GetParam().sameValue(*label);
    EXPECT_EQ(paintsAfterEvents(), 0) << "unchanged";
    GetParam().newValue(*label);
    EXPECT_GT(paintsAfterEvents(), 0) << "changed";
}

// clMaroon is red in this byte order, 0x00000080, so it does differ from the initial low colour
// 0x00800000. The row "Deep out of range" uses the refused value 3 as its unchanged value: a
// rejected assignment must not repaint either.
INSTANTIATE_TEST_SUITE_P(
    Properties, Setters,
    ::testing::Values(SetterCase{"HiColor", [](DRLabel& l) { l.setHiColor(0x00FF0000); },
                                 [](DRLabel& l) { l.setHiColor(clTeal); }},
                      SetterCase{"LoColor", [](DRLabel& l) { l.setLoColor(0x00800000); },
                                 [](DRLabel& l) { l.setLoColor(clMaroon); }},
                      SetterCase{"Border", [](DRLabel& l) { l.setBorder(DRBorder::boNone); },
                                 [](DRLabel& l) { l.setBorder(DRBorder::boRaised); }},
                      SetterCase{"Ctl3D", [](DRLabel& l) { l.setCtl3D(true); },
                                 [](DRLabel& l) { l.setCtl3D(false); }},
                      SetterCase{"BlinkInterval", [](DRLabel& l) { l.setBlinkInterval(300); },
                                 [](DRLabel& l) { l.setBlinkInterval(50); }},
                      SetterCase{"Blink", [](DRLabel& l) { l.setBlink(DRBlink::blNone); },
                                 [](DRLabel& l) { l.setBlink(DRBlink::blBlink); }},
                      SetterCase{"ShadowColor", [](DRLabel& l) { l.setShadowColor(0x80000014); },
                                 [](DRLabel& l) { l.setShadowColor(0x80000015); }},
                      SetterCase{"Deep", [](DRLabel& l) { l.setDeep(1); },
                                 [](DRLabel& l) { l.setDeep(2); }},
                      SetterCase{"Deep out of range", [](DRLabel& l) { l.setDeep(3); },
                                 [](DRLabel& l) { l.setDeep(2); }},
                      SetterCase{"FontColor", [](DRLabel& l) { l.setFontColor(clWindowText); },
                                 [](DRLabel& l) { l.setFontColor(clAqua); }},
                      SetterCase{"Transparent", [](DRLabel& l) { l.setTransparent(false); },
                                 [](DRLabel& l) { l.setTransparent(true); }},
                      SetterCase{"Enabled", [](DRLabel& l) { l.setEnabled(true); },
                                 [](DRLabel& l) { l.setEnabled(false); }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, and the names
        // must be unique. "Deep out of range" becomes "Deep_out_of_range".
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// --- blinking ------------------------------------------------------------------------------

// Mode changes without any tick: what the font colour becomes after each step.
struct SavedColourStep {
    // Selects which of the next two fields the step uses; the other one is only a filler.
    enum Kind { FontColour, Mode } kind;
    TColor colour;
    DRBlink mode;
    TColor fontAfter;
};
struct SavedColourCase {
    const char* name;
    std::vector<SavedColourStep> steps;
};
void PrintTo(const SavedColourCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedColour : public LabelFixture, public ::testing::WithParamInterface<SavedColourCase> {};

// All steps of a row act on one label in turn, so each expected colour depends on the steps before
// it. The step index in the message tells which one failed.
TEST_P(SavedColour, DecidesTheColourAModeChangeRestores) {
    label->setBlinkInterval(1000000); // no tick during the test
    int i = 0;
    for (const auto& s : GetParam().steps) {
        if (s.kind == SavedColourStep::FontColour)
            label->setFontColor(s.colour);
        else
            label->setBlink(s.mode);
        EXPECT_EQ(label->fontColor(), s.fontAfter) << "after step " << i;
        ++i;
    }
}

namespace {
// The expected colour is the assigned one, because setFontColor() takes effect at once in whatever
// mode the label is.
SavedColourStep font(TColor c) {
    return {SavedColourStep::FontColour, c, DRBlink::blNone, c};
}
SavedColourStep mode(DRBlink m, TColor after) {
    return {SavedColourStep::Mode, 0, m, after};
}
} // namespace

// The rows follow one rule: entering blBlink saves the current font colour, while entering blHiLo
// or blNone puts the saved one back. In the last row blHiLo restores clWindowText from
// construction, green is assigned, blBlink saves green, teal is assigned, and blNone brings green
// back.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SavedColour,
    ::testing::Values(SavedColourCase{"blink then none restores the colour blinking began with",
                                      {font(clAqua), mode(DRBlink::blBlink, clAqua), font(clGreen),
                                       mode(DRBlink::blNone, clAqua)}},
                      SavedColourCase{"hilo takes the colour remembered at construction",
                                      {font(clAqua), mode(DRBlink::blHiLo, clWindowText),
                                       mode(DRBlink::blNone, clWindowText)}},
                      SavedColourCase{"hilo after blink takes the colour blinking began with",
                                      {font(clAqua), mode(DRBlink::blBlink, clAqua), font(clGreen),
                                       mode(DRBlink::blHiLo, clAqua), font(clTeal),
                                       mode(DRBlink::blNone, clAqua)}},
                      SavedColourCase{"blink after hilo remembers the colour of the moment",
                                      {mode(DRBlink::blHiLo, clWindowText), font(clGreen),
                                       mode(DRBlink::blBlink, clGreen), font(clTeal),
                                       mode(DRBlink::blNone, clGreen)}}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// The timer's ticks, at a short interval.
struct TickCase {
    const char* name;
    DRBlink mode;
    // For blBlink this is the colour the ticks return to. For blHiLo it has no influence on the
    // ticks, since entering that mode replaces it with the saved colour.
    TColor font;
    std::vector<TColor> firstTicks;
};
void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class BlinkTicks : public LabelFixture, public ::testing::WithParamInterface<TickCase> {};

// With blBlink the text first takes the background colour, maroon, and then its own aqua again.
// With blHiLo the mode change leaves clWindowText, which is not the high colour, so the first tick
// gives teal and the next one green.
TEST_P(BlinkTicks, AlternateTheFontColour) {
    const TickCase c = GetParam();
    // Background, high, low and font colour are all different, so each recorded colour shows which
    // of them a tick used.
    label->setColor(clMaroon);
    label->setHiColor(clTeal);
    label->setLoColor(clGreen);
    label->setBlinkInterval(10);
    label->setFontColor(c.font);
    QSignalSpy spy(label, &DRLabel::fontColorChanged);
    label->setBlink(c.mode);
    spy.clear(); // the change the mode itself makes is not a tick
    ASSERT_TRUE(waitFor(spy, int(c.firstTicks.size())));
    // Slows the timer down so that no further tick is recorded while the sequence is read.
    label->setBlinkInterval(1000000);
    auto seen = colours(spy);
    // Drops ticks that came in beyond the expected number, which would otherwise make the vectors
    // unequal.
    seen.resize(c.firstTicks.size());
    EXPECT_EQ(seen, c.firstTicks);
}

// No name generator is given here, so GoogleTest numbers the rows, and their names appear only
// through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlinkTicks,
    ::testing::Values(
        TickCase{
            "blink_vanishes_first", DRBlink::blBlink, clAqua, {clMaroon, clAqua, clMaroon, clAqua}},
        TickCase{"hilo_starts_high", DRBlink::blHiLo, clAqua, {clTeal, clGreen, clTeal, clGreen}}));

TEST_F(LabelFixture, HiLoStartingOnTheHighColourGoesLowFirst) {
    // SavedColor, remembered at construction, is the colour the mode change gives.
    auto fresh = std::make_unique<QWidget>();
    // This label hangs on a window of its own and keeps the font colour of construction, which the
    // test needs as its saved colour.
    auto* l = new DRLabel(fresh.get());
    l->setHiColor(clWindowText);
    l->setLoColor(clGreen);
    l->setBlinkInterval(10);
    // Unlike in BlinkTicks, the spy is not cleared after the mode change. That change gives
    // clWindowText, which the font already has, so no signal is expected from it and entry 0 is
    // the first tick.
    QSignalSpy spy(l, &DRLabel::fontColorChanged);
    l->setBlink(DRBlink::blHiLo);
    ASSERT_TRUE(waitFor(spy, 2));
    EXPECT_EQ(colours(spy).at(0), clGreen);
    EXPECT_EQ(colours(spy).at(1), clWindowText);
}

TEST_F(LabelFixture, BlinkBackToNoneStopsTheTicksAndShowsTheText) {
    label->setColor(clMaroon);
    label->setFontColor(clAqua);
    label->setBlinkInterval(10);
    label->setBlink(DRBlink::blBlink);
    QSignalSpy spy(label, &DRLabel::fontColorChanged);
    // After the first tick the text has the background colour, so the aqua expected below has to
    // come from the mode change and not from a lucky phase.
    ASSERT_TRUE(waitFor(spy, 1));
    label->setBlink(DRBlink::blNone);
    EXPECT_FALSE(label->blinkTimerEnabled());
    EXPECT_EQ(label->fontColor(), clAqua);
    // Going back to blNone may itself signal the restored colour, and that must not be counted as
    // a tick.
    spy.clear();
    ASSERT_TRUE(waitForThreeTicksOfAWitness());
    EXPECT_EQ(spy.count(), 0);
}

// An interval at which the label must stay still although it is set to blink.
struct IdleIntervalCase {
    int interval;
};
void PrintTo(const IdleIntervalCase& c, std::ostream* os) {
    *os << c.interval << " ms";
}

class IdleInterval : public LabelFixture, public ::testing::WithParamInterface<IdleIntervalCase> {};

// A Qt timer with interval 0 normally fires on each pass of the event loop, so the label has to
// treat 0 apart from positive intervals, and negative values likewise. blinkTimerEnabled()
// therefore tells that blinking is switched on, not that ticks arrive.
TEST_P(IdleInterval, LeavesAnEnabledTimerThatNeverTicks) {
    label->setColor(clMaroon);
    label->setFontColor(clAqua);
    label->setBlinkInterval(GetParam().interval);
    QSignalSpy spy(label, &DRLabel::fontColorChanged);
    label->setBlink(DRBlink::blBlink);
    EXPECT_TRUE(label->blinkTimerEnabled());
    ASSERT_TRUE(waitForThreeTicksOfAWitness());
    EXPECT_EQ(spy.count(), 0);
    // A usable interval afterwards makes the same timer tick.
    label->setBlinkInterval(10);
    EXPECT_TRUE(waitFor(spy, 1));
}

INSTANTIATE_TEST_SUITE_P(Intervals, IdleInterval,
                         ::testing::Values(IdleIntervalCase{0}, IdleIntervalCase{-5}));

// The steps run on one label, so they cover changing from one blinking mode to the other without a
// stop between, and starting again after a stop.
TEST_F(LabelFixture, BlinkTimerRunsExactlyWhileBlinking) {
    const std::pair<DRBlink, bool> steps[] = {{DRBlink::blHiLo, true},
                                              {DRBlink::blBlink, true},
                                              {DRBlink::blNone, false},
                                              {DRBlink::blBlink, true},
                                              {DRBlink::blNone, false}};
    for (const auto& [m, on] : steps) {
        label->setBlink(m);
        EXPECT_EQ(label->blinkTimerEnabled(), on) << int(m);
    }
}

// --- automatic sizing and the label's own behaviour -----------------------------------------

TEST_F(LabelFixture, AutoSizeFollowsTheTextAloneNotTheShadow) {
    // The expected sizes come from the metrics of the label's own font, so the test does not
    // depend on which font the system supplies for this name. A shadow of depth 2 counted into the
    // size would make the height 2 pixels too large.
    label->setFont(vclFont("Times New Roman", 19));
    label->setDeep(2);
    const QString caption = QStringLiteral("CHAMPION EN TITRE: ALPHA");
    label->setCaption(caption);
    const QFontMetrics fm(label->font());
    EXPECT_EQ(label->height(), fm.height());
    // The height must match exactly, but the width may be one pixel more than the text's advance.
    EXPECT_GE(label->width(), fm.horizontalAdvance(caption));
    EXPECT_LE(label->width(), fm.horizontalAdvance(caption) + 1);
    EXPECT_EQ(label->pos(), QPoint(10, 10));
}

// The caption is left alone after the first line, so the font change by itself has to trigger the
// new measurement.
TEST_F(LabelFixture, AutoSizeFollowsAFontChange) {
    label->setCaption(QStringLiteral("ALPHA"));
    label->setFont(vclFont("Times New Roman", 12));
    const int small = label->width();
    label->setFont(vclFont("Times New Roman", 24));
    EXPECT_GT(label->width(), small);
    EXPECT_EQ(label->height(), QFontMetrics(label->font()).height());
}

TEST_F(LabelFixture, EmptyCaptionKeepsOneLineOfHeight) {
    label->setFont(vclFont("Times New Roman", 19));
    // Going through "x" makes the empty caption a real change, so the label has to measure again
    // instead of keeping an earlier size.
    label->setCaption(QStringLiteral("x"));
    label->setCaption(QString());
    const QFontMetrics fm(label->font());
    EXPECT_EQ(label->height(), fm.height());
    EXPECT_GT(label->width(), 0);
}

// QRect::right() is left + width - 1, so the label at x 10 with width 66 has its right edge at 75.
// To keep it there, the label must move left when the caption grows and right again when it
// shrinks.
TEST_F(LabelFixture, RightAlignedAutoSizeKeepsTheRightEdge) {
    label->setAlignment(LabelAlignment::taRightJustify);
    const int right = label->geometry().right();
    label->setCaption(QStringLiteral("A much longer caption"));
    EXPECT_EQ(label->geometry().right(), right);
    label->setCaption(QStringLiteral("A"));
    EXPECT_EQ(label->geometry().right(), right);
}

// The caption needs far more than 66 pixels, so any automatic sizing still at work would show in
// the width.
TEST_F(LabelFixture, WithoutAutoSizeTheSizeStays) {
    label->setAutoSize(false);
    label->setCaption(QStringLiteral("A much longer caption than the label"));
    EXPECT_EQ(label->size(), QSize(66, 18));
}

// With accelerators on, "&&" is measured as a single "&", so the text is "R&D"; with them off all
// four characters count. No caption is set after the switch, so setShowAccelChar() itself has to
// measure again.
TEST_F(LabelFixture, AccelCharsChangeTheMeasuredText) {
    label->setCaption(QStringLiteral("R&&D"));
    const int shown = label->width();
    label->setShowAccelChar(false);
    EXPECT_GT(label->width(), shown);
}

// The host's palette changes after the label was built, so color() has to follow the parent's
// present background and not a copy from construction. Setting a colour ends this and clears
// parentColor().
TEST_F(LabelFixture, BackgroundFollowsTheParentUntilSet) {
    QPalette pal = host->palette();
    pal.setColor(host->backgroundRole(), QColor(128, 0, 0));
    host->setPalette(pal);
    EXPECT_TRUE(label->parentColor());
    EXPECT_EQ(label->color(), clMaroon);
    label->setColor(clTeal);
    EXPECT_FALSE(label->parentColor());
    EXPECT_EQ(label->color(), clTeal);
}

// Three exact colours are counted in the grabbed picture. Disabling swaps only the text colour, so
// grey and black must both occur and aqua must not occur at all.
TEST_F(LabelFixture, DisabledLabelShowsGreyTextOverItsShadow) {
    QFont f = vclFont("Times New Roman", 19);
    // Smoothed edges would mix the colours, and the exact comparisons below would miss those
    // pixels.
    f.setStyleStrategy(QFont::NoAntialias);
    label->setFont(f);
    label->setColor(clMaroon);
    label->setFontColor(clAqua);
    label->setShadowColor(0x00000000);
    label->setDeep(2);
    label->setCaption(QStringLiteral("ALPHA"));
    label->setEnabled(false);
    const QImage img = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int grey = 0, shadow = 0, text = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // In an RGB32 image pixel() gives an opaque value, which matches qRgb() and rgb()
            // without masking the alpha.
            const QRgb px = img.pixel(x, y);
            grey += px == resolveColor(clGrayText).rgb();
            shadow += px == qRgb(0, 0, 0);
            text += px == qRgb(0, 255, 255);
        }
    EXPECT_GT(grey, 0);
    EXPECT_GT(shadow, 0);
    EXPECT_EQ(text, 0);
}

// Being disabled by a parent and being disabled directly look different. isEnabled() is false in
// both cases, so the drawing cannot rely on it alone.
TEST_F(LabelFixture, LabelInADisabledParentKeepsItsOwnTextColour) {
    auto* panel = new QWidget(host.get());
    // The panel now owns the label and is itself a child of the host, so both are still destroyed
    // with the host.
    label->setParent(panel);
    label->setColor(clMaroon);
    label->setFontColor(clAqua);
    label->setCaption(QStringLiteral("ALPHA"));
    const QImage enabled = label->grab().toImage();
    panel->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(label->grab().toImage(), enabled);
    // The label already counts as disabled here, yet this call has to be noticed and change its
    // look.
    label->setEnabled(false);
    EXPECT_NE(label->grab().toImage(), enabled);
}

TEST_F(LabelFixture, TransparentLabelLetsTheParentShowThrough) {
    QPalette pal = host->palette();
    pal.setColor(host->backgroundRole(), QColor(0, 128, 128));
    host->setPalette(pal);
    host->setAutoFillBackground(true);
    // Automatic sizing must be off before the resize, or the empty caption set below could change
    // the size again.
    label->setAutoSize(false);
    label->resize(40, 20);
    label->setColor(clMaroon);
    label->setCaption(QString());
    showAndSettle();
    // Grabs one pixel of the host at the label's top left corner, with the label drawn over it.
    // The caption is empty, so the pixel is either the label's background or the parent's.
    auto corner = [&] {
        return host->grab(QRect(label->pos(), QSize(1, 1))).toImage().pixel(0, 0);
    };
    EXPECT_EQ(corner(), qRgb(128, 0, 0));
    label->setTransparent(true);
    EXPECT_EQ(corner(), qRgb(0, 128, 128));
}
