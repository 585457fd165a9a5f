#include "ClavierBloque.h"

#include <QCoreApplication>
#include <QEvent>

namespace tavrel {

ClavierBloque::ClavierBloque() {
    // The application's filters run newest first: this one sees every key before the help
    // key handler, the shortcut map or the focused control.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ClavierBloque::~ClavierBloque() {
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ClavierBloque::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

} // namespace tavrel
