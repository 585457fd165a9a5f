#include "ColorButton.h"

#include "ColorButtonCaption.h"
#include "ColorButtonMnemonics.h"
#include "ColorButtonPaint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace tavrel {

ColorButton::ColorButton(QWidget* parent) : QWidget(parent) {
    resize(75, 25);
    // Focus comes by Tab or from the program, never from a click.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ColorButtonMnemonics::ensureInstalled();
}

QSize ColorButton::sizeHint() const {
    return QSize(75, 25);
}

void ColorButton::setAlignment(Alignment alignment) {
    m_alignment = alignment;
    repaintNow();
}

void ColorButton::setBevelStyle(ButtonBevel bevelStyle) {
    m_bevelStyle = bevelStyle;
    repaintNow();
}

void ColorButton::setBevelSize(int bevelSize) {
    m_bevelSize = std::max(bevelSize, 1);
    repaintNow();
}

void ColorButton::setColor(TColor color) {
    m_color = color;
    repaintNow();
}

void ColorButton::setFontColor(TColor color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    repaintNow();
}

void ColorButton::setPicture(const QImage& picture) {
    m_picture = picture;
    repaintNow();
}

void ColorButton::setSpacing(int spacing) {
    spacing = std::max(spacing, 0);
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    repaintNow();
}

void ColorButton::setButtonStyle(ButtonStyle style) {
    if (style == m_style)
        return;
    m_style = style;
    repaintNow();
}

void ColorButton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(shownCaption(caption).text);
    repaintNow();
}

bool ColorButton::dialogChar(const QString& typed) {
    if (!isEnabled() || !isVisible() || !mnemonicMatches(m_caption, typed))
        return false;
    click();
    return true;
}

void ColorButton::click() {
    emit clicked();
}

ColorButtonLook ColorButton::look() const {
    ColorButtonLook look;
    look.width = width();
    look.height = height();
    look.color = m_color;
    look.fontColor = m_fontColor;
    look.font = font();
    look.caption = m_caption;
    look.alignment = m_alignment;
    look.bevelStyle = m_bevelStyle;
    look.bevelSize = m_bevelSize;
    look.spacing = m_spacing;
    look.style = m_style;
    look.faceState = isEnabled()
                         ? (m_faceState == FaceState::Disabled ? FaceState::Up : m_faceState)
                         : FaceState::Disabled;
    look.enabled = isEnabled();
    look.focused = m_focused;
    look.picture = m_picture;
    return look;
}

void ColorButton::applyAutoSize() {
    if (m_picture.isNull() || !m_style.testFlag(ButtonStyles::bsAutoSize))
        return;
    const QSize fitted = m_picture.size() + QSize(2 * m_bevelSize, 2 * m_bevelSize);
    if (size() != fitted)
        resize(fitted);
}

// Every change shows at once, before the call that made it returns.
void ColorButton::repaintNow() {
    applyAutoSize();
    repaint();
}

void ColorButton::setFaceState(FaceState state) {
    m_faceState = state;
    repaintNow();
}

void ColorButton::paintEvent(QPaintEvent*) {
    if (!isEnabled())
        m_faceState = FaceState::Disabled;
    else if (m_faceState == FaceState::Disabled)
        m_faceState = FaceState::Up;
    applyAutoSize();
    QPainter p(this);
    paintColorButton(p, look());
}

void ColorButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    if (isEnabled())
        setFaceState(FaceState::Down);
}

void ColorButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Follows the second press of a double click, which has already sunk the face: that
    // press's release brings no click.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_leftPressed = false;
    emit doubleClicked();
}

void ColorButton::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<ColorButton> alive(this);
    if (event->button() == Qt::LeftButton) {
        const bool armed = std::exchange(m_leftPressed, false);
        // The click runs while the face is still drawn down.
        if (armed && rect().contains(event->position().toPoint()))
            click();
        if (!alive)
            return;
    }
    QWidget::mouseReleaseEvent(event);
    event->accept();
    if (isEnabled())
        setFaceState(FaceState::Up);
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        event->accept();
        if (isEnabled()) {
            m_spacePressed = true;
            setFaceState(FaceState::Down);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        m_returnPressed = true;
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ColorButton::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool space = key == Qt::Key_Space;
    if (!space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its presses only; the click waits for the real release.
    if (event->isAutoRepeat())
        return;
    // Only a key pressed on this button clicks it: the release of a Return that closed a
    // dialog lands here too, and must not run a command the player never chose.
    const bool pressedHere = std::exchange(space ? m_spacePressed : m_returnPressed, false);
    QPointer<ColorButton> alive(this);
    if (space && isEnabled()) {
        m_faceState = FaceState::Up;
        if (pressedHere)
            click();
        if (!alive)
            return;
        repaintNow();
    }
    if (!space && pressedHere && m_faceState != FaceState::Disabled)
        click();
}

void ColorButton::focusInEvent(QFocusEvent* event) {
    m_focused = true;
    repaintNow();
    QWidget::focusInEvent(event);
}

void ColorButton::focusOutEvent(QFocusEvent* event) {
    m_focused = false;
    m_spacePressed = false;
    m_returnPressed = false;
    repaintNow();
    QWidget::focusOutEvent(event);
}

void ColorButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        setFaceState(isEnabled() ? FaceState::Up : FaceState::Disabled);
        break;
    case QEvent::FontChange:
        repaintNow();
        break;
    default:
        break;
    }
}

} // namespace tavrel
