#pragma once
// A mouse as the window system drives it: presses, moves and releases reach the top-level
// window, and Qt finds the widget under the pointer and keeps the implicit grab of the pressed
// widget until every button is up. It holds what a real mouse can: a button already down is
// never pressed again, and only a button that is down can come up.

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

namespace tavrel::test {

// One event the pointer sent.
struct MonkeyEvenement {
    enum class Genre { Presse, Deplace, Relache } genre;
    Qt::MouseButton bouton = Qt::NoButton;
    QPoint position;
    std::string texte() const;
};

class MonkeyPointeur {
public:
    explicit MonkeyPointeur(QWidget& fenetre) : fenetre_(fenetre) {}

    // Called around every event sent: just before it, and once Qt has delivered it.
    std::function<void(const MonkeyEvenement&)> avant;
    std::function<void(const MonkeyEvenement&)> apres;

    Qt::MouseButtons enfonces() const { return enfonces_; }
    QPoint position() const { return position_; }

    void presse(Qt::MouseButton b, QPoint pos) {
        if (enfonces_ & b)
            return;
        deplace(pos);
        envoie({MonkeyEvenement::Genre::Presse, b, pos}, [&] {
            enfonces_ |= b;
            QTest::mousePress(fenetre_.windowHandle(), b, {}, point(pos));
        });
    }
    void relache(Qt::MouseButton b, QPoint pos) {
        if (!(enfonces_ & b))
            return;
        deplace(pos);
        envoie({MonkeyEvenement::Genre::Relache, b, pos}, [&] {
            enfonces_ &= ~b;
            QTest::mouseRelease(fenetre_.windowHandle(), b, {}, point(pos));
        });
    }
    void deplace(QPoint pos) {
        if (pos == position_)
            return;
        envoie({MonkeyEvenement::Genre::Deplace, Qt::NoButton, pos}, [&] {
            position_ = pos;
            QTest::mouseMove(fenetre_.windowHandle(), point(pos));
        });
    }
    // A left click, every other button being up first.
    void clique(QPoint pos) {
        relacheTout(pos);
        presse(Qt::LeftButton, pos);
        relache(Qt::LeftButton, pos);
    }
    void relacheTout(QPoint pos) {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            relache(b, pos);
    }

private:
    template <class F> void envoie(const MonkeyEvenement& e, F&& f) {
        if (avant)
            avant(e);
        f();
        if (apres)
            apres(e);
    }

    // QTest reads a null point as "the window's centre"; the pixel beside it stands in.
    static QPoint point(QPoint pos) { return pos.isNull() ? QPoint(0, 1) : pos; }

    QWidget& fenetre_;
    Qt::MouseButtons enfonces_;
    QPoint position_{-1, -1};
};

inline std::string MonkeyEvenement::texte() const {
    const char* b = bouton == Qt::LeftButton    ? "left"
                    : bouton == Qt::RightButton ? "right"
                                                : "middle";
    const std::string ou =
        " at (" + std::to_string(position.x()) + ", " + std::to_string(position.y()) + ")";
    switch (genre) {
    case Genre::Presse:
        return std::string(b) + " press" + ou;
    case Genre::Relache:
        return std::string(b) + " release" + ou;
    case Genre::Deplace:
        break;
    }
    return "move" + ou;
}

} // namespace tavrel::test
