#pragma once
// While one lives, no key reaches any control of the program: no button, no shortcut, no F1.
// A drag holds one so that the keyboard does nothing until the mouse button comes up.

#include <QObject>

namespace tavrel {

class ClavierBloque : public QObject {
    Q_OBJECT
public:
    ClavierBloque(); // installs itself on the application, ahead of every other filter
    ~ClavierBloque() override;
    ClavierBloque(const ClavierBloque&) = delete;
    ClavierBloque& operator=(const ClavierBloque&) = delete;

protected:
    bool eventFilter(QObject* cible, QEvent* e) override;
};

} // namespace tavrel
