#include "Pile.h"

#include <algorithm>

namespace tavrel {

QWidget* Pile::trouve(QPoint pos) const {
    // isHidden() rather than isVisible(): the search also works before the window is shown.
    const auto it = std::find_if(controles_.rbegin(), controles_.rend(), [pos](QWidget* w) {
        return !w->isHidden() && w->isEnabled() && w->geometry().contains(pos);
    });
    return it == controles_.rend() ? nullptr : *it;
}

} // namespace tavrel
