#include "ZoneAnnonce.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavrel {

namespace {

// A QWidget reads as a "filler"; ours is a notification.
QAccessibleInterface* interfaceAnnonce(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(ZoneAnnonce::staticMetaObject.className()) && objet &&
        objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Notification);
    return nullptr;
}

} // namespace

ZoneAnnonce::ZoneAnnonce(QWidget* parent) : QWidget(parent) {
    static const bool installee = [] {
        QAccessible::installFactory(interfaceAnnonce);
        return true;
    }();
    (void)installee;
    setObjectName(QStringLiteral("Annonce"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ZoneAnnonce::annonce(const QString& message) {
    // Hidden, renamed, shown: the screen reader gets one "showing" change for each message, and
    // reads the name it then has.
    hide();
    setAccessibleName(message);
    show();
}

} // namespace tavrel
