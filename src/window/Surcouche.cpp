/*
 * Paints the aids above the window's other controls. Pegs and suggestions are not stored: the two
 * callbacks are asked at each paint, so a change on the board shows only once someone calls
 * update(). The letters switch and the ring are kept here, and their setters repaint only on a
 * real change.
 */
#include "Surcouche.h"

#include "Couleurs.h"
#include "DessinAides.h"
#include "SystemColors.h"
#include "TouchesJeu.h"

#include <QEvent>
#include <QPainter>

namespace tavrel {

Surcouche::Surcouche(QWidget* fenetre, Pions pions, Pions suggestions)
    : QWidget(fenetre), pions_(std::move(pions)), suggestions_(std::move(suggestions)) {
    setObjectName(QStringLiteral("Surcouche"));
    // Presses go through to the controls beneath, which the drags and the emptying of holes need.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // The whole window, whatever size it takes later (the layer may come before its sizing).
    setGeometry(fenetre->rect());
    fenetre->installEventFilter(this);
    raise();
    show();
}

bool Surcouche::eventFilter(QObject* cible, QEvent* e) {
    if (cible == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the window handle its own event as usual.
    return false;
}

void Surcouche::setLettres(bool lettres) {
    if (lettres == lettres_)
        return;
    lettres_ = lettres;
    update();
}

void Surcouche::setAnneau(std::optional<QRect> disque) {
    if (disque == anneau_)
        return;
    // The old place is repainted to erase the ring, the new one to draw it.
    if (anneau_)
        update(rectAnneau(*anneau_));
    anneau_ = disque;
    if (anneau_)
        update(rectAnneau(*anneau_));
}

void Surcouche::dessineLettres(QPainter& p) const {
    for (const PionVisible& pion : pions_())
        dessineLettre(p, pion.disque, fromBgr(Palette.at(std::size_t(pion.couleur))),
                      QChar(Initiales.at(std::size_t(pion.couleur))));
}

void Surcouche::paintEvent(QPaintEvent*) {
    // Order matters: the ring comes last, over suggestions and letters.
    QPainter p(this);
    for (const PionVisible& s : suggestions_())
        dessineSuggestion(p, s.disque, fromBgr(Palette.at(std::size_t(s.couleur))),
                          lettres_ ? QChar(Initiales.at(std::size_t(s.couleur))) : QChar());
    if (lettres_)
        dessineLettres(p);
    if (anneau_)
        dessineAnneau(p, *anneau_);
}

} // namespace tavrel
