#pragma once
// The stacking order of the window's controls, bottom first, and the search for the control
// under the pointer that drags and presses rely on.

#include <QPoint>
#include <QWidget>
#include <vector>

namespace tavrel {

class Pile {
public:
    // Adds a control above all those added before it. Every control shares one parent.
    void empile(QWidget* w) { controles_.push_back(w); }

    // The topmost control that is shown, enabled and contains `pos` (in the parent's
    // coordinates); nullptr when only the parent itself lies there.
    QWidget* trouve(QPoint pos) const;

    const std::vector<QWidget*>& controles() const { return controles_; }

private:
    std::vector<QWidget*> controles_;
};

} // namespace tavrel
