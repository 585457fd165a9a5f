#include "ColorButton.h"

#include "ColorButtonCaption.h"
#include "ColorButtonPaint.h"
#include "EnabledFlag.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace tavrel {

ColorButton::ColorButton(QWidget* parent) : HeldButton(parent) {}

void ColorButton::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    repaintNow();
}

void ColorButton::setBevelStyle(ButtonBevel bevelStyle) {
    bevelStyle_ = bevelStyle;
    repaintNow();
}

void ColorButton::setBevelSize(int bevelSize) {
    bevelSize_ = std::max(bevelSize, 1);
    repaintNow();
}

void ColorButton::setColor(TColor color) {
    color_ = color;
    repaintNow();
}

void ColorButton::setFontColor(TColor color) {
    if (std::exchange(fontColor_, color) != color)
        repaintNow();
}

void ColorButton::setPicture(const QImage& picture) {
    picture_ = picture;
    repaintNow();
}

void ColorButton::setSpacing(int spacing) {
    spacing = std::max(spacing, 0);
    if (std::exchange(spacing_, spacing) != spacing)
        repaintNow();
}

void ColorButton::setButtonStyle(ButtonStyle style) {
    if (std::exchange(style_, style) != style)
        repaintNow();
}

void ColorButton::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    updateMnemonicKeys();
    repaintNow();
}

// Qt's own mnemonic takes Alt+letter only, skips a doubled "&" and clicks after a delay with
// the face down. This button's mnemonic is the character after the first "&", clicked at
// once: with Alt, or alone while the focused widget takes no text (a widget that takes text
// claims the plain key as a shortcut override, and Qt then leaves the key to it).
void ColorButton::updateMnemonicKeys() {
    setShortcut({});
    mnemonicKeys_.clear();
    const QString mnemonic = mnemonicOf(text());
    if (mnemonic.isEmpty() || mnemonic == QLatin1String(" ")) // Alt+Space is the window menu's
        return;
    const auto key = Qt::Key(QChar::toUpper(mnemonic.toUcs4().front()));
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier,
          Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        auto shortcut = std::make_unique<QShortcut>(QKeySequence(QKeyCombination(mods, key)), this);
        connect(shortcut.get(), &QShortcut::activated, this, &ColorButton::mnemonicTyped);
        // Several buttons of the window share it: the first in the window's order wins.
        connect(shortcut.get(), &QShortcut::activatedAmbiguously, this,
                &ColorButton::mnemonicTyped);
        mnemonicKeys_.push_back(std::move(shortcut));
    }
}

// A button the player cannot reach (hidden, or disabled itself or through a parent) passes the
// character on, as Qt's shortcut does.
void ColorButton::mnemonicTyped() {
    const QString typed = mnemonicOf(text());
    QWidget* window = this->window();
    for (ColorButton* button : window->findChildren<ColorButton*>())
        if (button->window() == window && button->isVisible() && button->isEnabled() &&
            mnemonicMatches(button->text(), typed)) {
            button->click();
            return;
        }
}

FaceState ColorButton::faceState() const {
    if (!enabledFlag(*this))
        return FaceState::Disabled;
    return faceState_ == FaceState::Disabled ? FaceState::Up : faceState_;
}

ColorButtonLook ColorButton::look() const {
    ColorButtonLook look;
    look.width = width();
    look.height = height();
    look.color = color_;
    look.fontColor = fontColor_;
    look.font = font();
    look.caption = text();
    look.alignment = alignment_;
    look.bevelStyle = bevelStyle_;
    look.bevelSize = bevelSize_;
    look.spacing = spacing_;
    look.style = style_;
    look.enabled = enabledFlag(*this);
    look.faceState = faceState();
    look.focused = hasFocus();
    look.picture = picture_;
    return look;
}

void ColorButton::applyAutoSize() {
    if (picture_.isNull() || !style_.testFlag(ButtonStyles::bsAutoSize))
        return;
    const QSize fitted = picture_.size() + QSize(2 * bevelSize_, 2 * bevelSize_);
    if (size() != fitted)
        resize(fitted);
}

// Every change shows at once, before the call that made it returns.
void ColorButton::repaintNow() {
    applyAutoSize();
    repaint();
}

void ColorButton::setFaceState(FaceState state) {
    faceState_ = state;
    repaintNow();
}

void ColorButton::paintEvent(QPaintEvent*) {
    faceState_ = faceState();
    applyAutoSize();
    QPainter p(this);
    paintColorButton(p, look());
}

void ColorButton::mouseHeld(bool held) {
    setFaceState(held ? FaceState::Down : FaceState::Up);
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        // Every key-down holds the face down; Qt arms the click on the first.
        faceState_ = FaceState::Down;
        QAbstractButton::keyPressEvent(event);
        if (event->isAutoRepeat())
            repaintNow();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        returnPressed_ = true;
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ColorButton::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its presses only; the click waits for the real release.
    if (event->isAutoRepeat())
        return;
    // Only a key pressed on this button clicks it: the release of a Return that closed a
    // dialog lands here too, and must not run a command the player never chose.
    if (key != Qt::Key_Space) {
        if (std::exchange(returnPressed_, false))
            click();
        return;
    }
    faceState_ = FaceState::Up;
    QPointer<ColorButton> alive(this);
    QAbstractButton::keyReleaseEvent(event); // clicks if Space was pressed here
    if (alive)
        repaintNow();
}

void ColorButton::focusInEvent(QFocusEvent* event) {
    repaintNow();
    QAbstractButton::focusInEvent(event);
}

void ColorButton::focusOutEvent(QFocusEvent* event) {
    // The face stays as it is; a key pressed before no longer clicks on its release.
    returnPressed_ = false;
    repaintNow();
    QAbstractButton::focusOutEvent(event);
}

void ColorButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Only the button's own flag counts: a disabled parent leaves its face alone.
        if (faceState() != faceState_)
            setFaceState(faceState());
        break;
    case QEvent::FontChange:
        repaintNow();
        break;
    default:
        break;
    }
}

} // namespace tavrel
