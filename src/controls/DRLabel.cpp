/*
 * Holds the shadow label's properties, fits its size to the caption and runs its blinking. Setting
 * a value that is already in effect causes no repaint; otherwise paintEvent gathers the current
 * values through look and leaves the drawing to paintDRLabel. Blinking changes the font colour
 * itself on each timer tick, so fontColor reports the colour of the moment, while SavedColor holds
 * the one that blBlink returns to. The timer is started and stopped in applyBlinkTimer alone,
 * which weighs the on flag against the interval.
 */
#include "DRLabel.h"

#include "EnabledFlag.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tavrel {

DRLabel::DRLabel(QWidget* parent) : QWidget(parent), BlinkTimer(new QTimer(this)) {
    SavedColor = fontColor_;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    BlinkTimer->setInterval(blinkInterval_);
    connect(BlinkTimer, &QTimer::timeout, this, &DRLabel::BlinkTimerTimer);
    // This size stays until something calls adjustBounds, even though automatic sizing is on from
    // the start.
    resize(65 + deep_, 17 + deep_);
}

void DRLabel::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    adjustBounds();
    update();
}

// Blink ticks come through here too, so fontColorChanged is also emitted while the label blinks.
void DRLabel::setFontColor(TColor color) {
    if (color == fontColor_)
        return;
    fontColor_ = color;
    update();
    emit fontColorChanged(color);
}

TColor DRLabel::color() const {
    // Without a parent widget the label falls back on color_, even while parentColor_ is on.
    if (parentColor_)
        if (const QWidget* p = parentWidget())
            return toBgr(p->palette().color(p->backgroundRole()));
    return color_;
}

void DRLabel::setColor(TColor color) {
    // The comparison is with the colour in effect: setting the one the parent already supplies
    // changes nothing and leaves parentColor_ on.
    if (color == this->color())
        return;
    color_ = color;
    parentColor_ = false;
    update();
}

void DRLabel::setParentColor(bool on) {
    if (on == parentColor_)
        return;
    // Switching off keeps the colour shown until now.
    if (!on)
        color_ = color();
    // Must follow the call to color() above, which reads the parent's background only while the
    // flag is still on.
    parentColor_ = on;
    update();
}

void DRLabel::setAlignment(LabelAlignment alignment) {
    // std::exchange stores the new value and returns the old one, so a single expression both
    // assigns and detects a change.
    if (std::exchange(alignment_, alignment) != alignment)
        update();
}

void DRLabel::setTransparent(bool on) {
    if (on == transparent_)
        return;
    transparent_ = on;
    // An opaque label covers its whole rectangle, so the parent need not be drawn beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void DRLabel::setAutoSize(bool on) {
    if (on == autoSize_)
        return;
    autoSize_ = on;
    // Switching off keeps the present size, because adjustBounds then returns at once.
    adjustBounds();
}

void DRLabel::setShowAccelChar(bool on) {
    if (on == showAccelChar_)
        return;
    showAccelChar_ = on;
    adjustBounds();
    update();
}

void DRLabel::setHiColor(TColor color) {
    if (std::exchange(hiColor_, color) != color)
        update();
}

void DRLabel::setLoColor(TColor color) {
    if (std::exchange(loColor_, color) != color)
        update();
}

void DRLabel::setBorder(DRBorder border) {
    if (std::exchange(border_, border) != border)
        update();
}

void DRLabel::setCtl3D(bool on) {
    if (std::exchange(ctl3D_, on) != on)
        update();
}

void DRLabel::setBlinkInterval(int milliseconds) {
    if (milliseconds == blinkInterval_)
        return;
    blinkInterval_ = milliseconds;
    // A running timer is restarted, so the wait begins anew with the new interval.
    applyBlinkTimer();
    update();
}

void DRLabel::setBlink(DRBlink mode) {
    if (mode == blink_)
        return;
    blink_ = mode;
    if (mode == DRBlink::blBlink)
        SavedColor = fontColor_;
    else
        setFontColor(SavedColor);
    // Going from one blinking mode to the other leaves the flag on, so the timer keeps its rhythm.
    setBlinkTimerEnabled(mode != DRBlink::blNone);
    update();
}

void DRLabel::setShadowColor(TColor color) {
    if (std::exchange(shadowColor_, color) != color)
        update();
}

void DRLabel::setDeep(int pixels) {
    if (pixels != 1 && pixels != 2)
        return;
    if (pixels == deep_)
        return;
    deep_ = pixels;
    update();
}

void DRLabel::BlinkTimerTimer() {
    switch (blink_) {
    case DRBlink::blHiLo:
        // A colour other than hiColor_ leads to hiColor_, so with the defaults the text goes from
        // clWindowText to clBlue, then clNavy, then clBlue again.
        setFontColor(fontColor_ == hiColor_ ? loColor_ : hiColor_);
        break;
    case DRBlink::blBlink: {
        // The text vanishes by taking the background colour, for which paintDRLabelText draws
        // neither text nor shadow. The next tick recognises that colour and brings SavedColor
        // back.
        const TColor background = color();
        setFontColor(fontColor_ == background ? SavedColor : background);
        break;
    }
    case DRBlink::blNone:
        break;
    }
}

void DRLabel::setBlinkTimerEnabled(bool on) {
    if (on == blinkTimerEnabled_)
        return;
    blinkTimerEnabled_ = on;
    applyBlinkTimer();
}

void DRLabel::applyBlinkTimer() {
    // QTimer would fire continuously at 0 and refuses negative intervals: a timer with such
    // an interval stays switched on but never ticks.
    if (blinkTimerEnabled_ && blinkInterval_ > 0)
        BlinkTimer->start(blinkInterval_);
    else
        BlinkTimer->stop();
}

DRLabelPaint DRLabel::look() const {
    DRLabelPaint look;
    look.width = width();
    look.height = height();
    look.caption = caption_;
    look.font = font();
    look.fontColor = fontColor_;
    // Taken through color() rather than color_, so that a label following its parent is filled
    // with the parent's background.
    look.color = color();
    look.shadowColor = shadowColor_;
    look.transparent = transparent_;
    look.enabled = enabledFlag(*this); // its own flag: a disabled parent leaves it drawn as enabled
    look.ctl3D = ctl3D_;
    look.deep = deep_;
    look.border = border_;
    look.alignment = alignment_;
    look.showAccelChar = showAccelChar_;
    return look;
}

QSize DRLabel::textExtent() const {
    QString text = caption_;
    // An empty caption (or a lone accelerator mark) still takes one line's height.
    if (text.isEmpty() || (showAccelChar_ && text == QLatin1String("&")))
        text += QLatin1Char(' ');
    // Word breaking is not requested here, unlike in drLabelTextFlags, so the width is that of the
    // longest line as written.
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (showAccelChar_)
        flags |= Qt::TextShowMnemonic;
    const QFontMetrics fm(font());
    const QSize box = fm.boundingRect(QRect(), flags, text).size();
    // Qt adds the font's leading below the last line; a label ends at the glyphs' descent.
    return {box.width(), box.height() - std::max(0, fm.leading())};
}

void DRLabel::adjustBounds() {
    if (!autoSize_)
        return;
    const QSize extent = textExtent();
    // The old position and width must be read before setGeometry: at x 100 and width 66, a new
    // width of 50 moves a right-aligned label to x 116, and both end at 166.
    int x = this->x();
    // A right-aligned label keeps its right edge.
    if (alignment_ == LabelAlignment::taRightJustify)
        x += width() - extent.width();
    setGeometry(x, y(), extent.width(), extent.height());
}

void DRLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintDRLabel(p, look());
}

void DRLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        // The extent depends on the font, so the size has to follow before the repaint.
        adjustBounds();
        update();
        break;
    // The text is greyed by the label's own flag and the background may come from the parent, so
    // these events can alter the look without a setter being called.
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace tavrel
