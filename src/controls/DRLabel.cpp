#include "DRLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace tavrel {

DRLabel::DRLabel(QWidget* parent) : QWidget(parent), BlinkTimer(new QTimer(this)) {
    SavedColor = m_fontColor;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_transparent);
    BlinkTimer->setInterval(m_blinkInterval);
    connect(BlinkTimer, &QTimer::timeout, this, &DRLabel::BlinkTimerTimer);
    resize(65 + m_deep, 17 + m_deep);
}

void DRLabel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    adjustBounds();
    update();
}

void DRLabel::setFontColor(TColor color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
    emit fontColorChanged(color);
}

TColor DRLabel::color() const {
    if (m_parentColor)
        if (const QWidget* p = parentWidget())
            return toBgr(p->palette().color(p->backgroundRole()));
    return m_color;
}

void DRLabel::setColor(TColor color) {
    if (color == this->color())
        return;
    m_color = color;
    m_parentColor = false;
    update();
}

void DRLabel::setParentColor(bool on) {
    if (on == m_parentColor)
        return;
    // Switching off keeps the colour shown until now.
    if (!on)
        m_color = color();
    m_parentColor = on;
    update();
}

void DRLabel::setAlignment(LabelAlignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void DRLabel::setTransparent(bool on) {
    if (on == m_transparent)
        return;
    m_transparent = on;
    // An opaque label covers its whole rectangle, so the parent need not be drawn beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void DRLabel::setAutoSize(bool on) {
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    adjustBounds();
}

void DRLabel::setShowAccelChar(bool on) {
    if (on == m_showAccelChar)
        return;
    m_showAccelChar = on;
    adjustBounds();
    update();
}

void DRLabel::setHiColor(TColor color) {
    if (color == m_hiColor)
        return;
    m_hiColor = color;
    update();
}

void DRLabel::setLoColor(TColor color) {
    if (color == m_loColor)
        return;
    m_loColor = color;
    update();
}

void DRLabel::setBorder(DRBorder border) {
    if (border == m_border)
        return;
    m_border = border;
    update();
}

void DRLabel::setCtl3D(bool on) {
    if (on == m_ctl3D)
        return;
    m_ctl3D = on;
    update();
}

void DRLabel::setBlinkInterval(int milliseconds) {
    if (milliseconds == m_blinkInterval)
        return;
    m_blinkInterval = milliseconds;
    applyBlinkTimer();
    update();
}

void DRLabel::setBlink(DRBlink mode) {
    if (mode == m_blink)
        return;
    m_blink = mode;
    if (mode == DRBlink::blBlink)
        SavedColor = m_fontColor;
    else
        setFontColor(SavedColor);
    setBlinkTimerEnabled(mode != DRBlink::blNone);
    update();
}

void DRLabel::setShadowColor(TColor color) {
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    update();
}

void DRLabel::setDeep(int pixels) {
    if (pixels != 1 && pixels != 2)
        return;
    if (pixels == m_deep)
        return;
    m_deep = pixels;
    update();
}

void DRLabel::BlinkTimerTimer() {
    switch (m_blink) {
    case DRBlink::blHiLo:
        setFontColor(m_fontColor == m_hiColor ? m_loColor : m_hiColor);
        break;
    case DRBlink::blBlink: {
        const TColor background = color();
        setFontColor(m_fontColor == background ? SavedColor : background);
        break;
    }
    case DRBlink::blNone:
        break;
    }
}

void DRLabel::setBlinkTimerEnabled(bool on) {
    if (on == m_blinkTimerEnabled)
        return;
    m_blinkTimerEnabled = on;
    applyBlinkTimer();
}

void DRLabel::applyBlinkTimer() {
    // QTimer would fire continuously at 0 and refuses negative intervals: a timer with such
    // an interval stays switched on but never ticks.
    if (m_blinkTimerEnabled && m_blinkInterval > 0)
        BlinkTimer->start(m_blinkInterval);
    else
        BlinkTimer->stop();
}

DRLabelPaint DRLabel::look() const {
    DRLabelPaint look;
    look.width = width();
    look.height = height();
    look.caption = m_caption;
    look.font = font();
    look.fontColor = m_fontColor;
    look.color = color();
    look.shadowColor = m_shadowColor;
    look.transparent = m_transparent;
    look.enabled = isEnabled();
    look.ctl3D = m_ctl3D;
    look.deep = m_deep;
    look.border = m_border;
    look.alignment = m_alignment;
    look.showAccelChar = m_showAccelChar;
    return look;
}

QSize DRLabel::textExtent() const {
    QString text = m_caption;
    // An empty caption (or a lone accelerator mark) still takes one line's height.
    if (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&")))
        text += QLatin1Char(' ');
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;
    const QFontMetrics fm(font());
    const QSize box = fm.boundingRect(QRect(), flags, text).size();
    // Qt adds the font's leading below the last line; a label ends at the glyphs' descent.
    return {box.width(), box.height() - std::max(0, fm.leading())};
}

void DRLabel::adjustBounds() {
    if (!m_autoSize)
        return;
    const QSize extent = textExtent();
    int x = this->x();
    // A right-aligned label keeps its right edge.
    if (m_alignment == LabelAlignment::taRightJustify)
        x += width() - extent.width();
    setGeometry(x, y(), extent.width(), extent.height());
}

void DRLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDRLabel(p, look());
}

void DRLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        adjustBounds();
        update();
        break;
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
