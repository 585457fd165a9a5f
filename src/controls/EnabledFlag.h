#pragma once
// A control's own enabled flag, as setEnabled() last set it: isEnabled() is false as well while
// a parent is disabled, which does not change how the control draws itself.

#include <QWidget>

namespace tavrel {

inline bool enabledFlag(const QWidget& w) {
    return !w.testAttribute(Qt::WA_ForceDisabled);
}

} // namespace tavrel
