#pragma once
// What the colour button and the gradient button share, on Qt's own push-button machinery: Qt
// arms the left button's click, fires it when the press is released over the button, and gives
// the button its accessible role ("push button", with a Press action). On top of that: any
// mouse button holds the face down, the click runs while the face is still down, the second
// press of a double click holds it down too but brings no click, and a click never takes the
// keyboard focus (it comes by Tab or from the program).

#include <QAbstractButton>

namespace tavrel {

class HeldButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit HeldButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {75, 25}; }

signals:
    // The second press of a left double click.
    void doubleClicked();

protected:
    // A mouse button pressed on the button (each press, the second of a double click
    // included), or released after it.
    virtual void mouseHeld(bool held) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tavrel
