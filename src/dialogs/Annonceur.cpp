#include "Annonceur.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace tavrel {

namespace {

// A QWidget reads as a "filler"; ours is a notification.
QAccessibleInterface* interfaceAnnonceur(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(Annonceur::staticMetaObject.className()) && objet &&
        objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Notification);
    return nullptr;
}

} // namespace

Annonceur::Annonceur(QWidget* fenetre) : QWidget(fenetre) {
    static const bool installee = [] {
        QAccessible::installFactory(interfaceAnnonceur);
        return true;
    }();
    (void)installee;
    setObjectName(QStringLiteral("Annonce"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    fenetre->installEventFilter(this);
}

void Annonceur::annonce(const QString& message) {
    enAttente_ << message;
    ditSiLibre();
}

void Annonceur::annonceApres(const QString& message) {
    enAttente_ << message;
    QTimer::singleShot(0, this, &Annonceur::ditSiLibre);
}

bool Annonceur::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !enAttente_.isEmpty())
        QTimer::singleShot(0, this, &Annonceur::ditSiLibre);
    return false;
}

void Annonceur::ditSiLibre() {
    // A modal box over the window waits; a modal window speaks of its own messages.
    const QWidget* modale = QApplication::activeModalWidget();
    if (enAttente_.isEmpty() || (modale && modale != window()) || !window()->isActiveWindow())
        return;
    const QString message = enAttente_.join(u' ');
    enAttente_.clear();
    // Hidden, renamed, shown: one "showing" change for each message, read with the name it has.
    hide();
    setAccessibleName(message);
    show();
    emit dit(message);
}

} // namespace tavrel
