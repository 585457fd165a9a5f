#include "HeldButton.h"

#include <QMouseEvent>
#include <QPointer>

namespace tavrel {

HeldButton::HeldButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    // The face covers every pixel: nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(75, 25);
}

void HeldButton::mousePressEvent(QMouseEvent* event) {
    mouseHeld(true);
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    event->accept();
}

void HeldButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a double click as this event alone.
    event->accept();
    mouseHeld(true);
    if (event->button() != Qt::LeftButton)
        return;
    setDown(false); // its release brings no click
    emit doubleClicked();
}

void HeldButton::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<HeldButton> alive(this);
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mouseReleaseEvent(event); // the click, face still down
    if (!alive)
        return;
    event->accept();
    mouseHeld(false);
}

void HeldButton::mouseMoveEvent(QMouseEvent* event) {
    // The face stays down while the pointer leaves the button; the release decides the click.
    QWidget::mouseMoveEvent(event);
}

} // namespace tavrel
