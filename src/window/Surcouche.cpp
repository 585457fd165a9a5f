#include "Surcouche.h"

#include "Couleurs.h"
#include "DessinAides.h"
#include "Forme.h"
#include "SystemColors.h"
#include "TouchesJeu.h"

#include <QEvent>
#include <QPainter>

namespace tavrel {

namespace {

// The palette index of a drawn colour, -1 for any other (an empty hole, a code not drawn).
int indexPalette(const QColor& c) {
    for (std::size_t i = 0; i < Palette.size(); ++i)
        if (fromBgr(Palette[i]) == c)
            return int(i);
    return -1;
}

} // namespace

Surcouche::Surcouche(QWidget* fenetre) : QWidget(fenetre) {
    setObjectName(QStringLiteral("Surcouche"));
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
    if (anneau_)
        update(rectAnneau(*anneau_));
    anneau_ = disque;
    if (anneau_)
        update(rectAnneau(*anneau_));
}

void Surcouche::dessineLettres(QPainter& p) const {
    // Every peg is a circle of the board: the holes, the code and the palette. A peg shows its
    // letter while it is shown with one of the six colours.
    const QWidget* fenetre = parentWidget();
    for (const Forme* f : fenetre->findChildren<Forme*>()) {
        if (f->genre() != GenreForme::Cercle || !f->isVisibleTo(fenetre))
            continue;
        const int index = indexPalette(f->couleur());
        if (index < 0)
            continue;
        const QRect disque = boiteForme(GenreForme::Cercle, f->width(), f->height())
                                 .translated(f->mapTo(fenetre, QPoint(0, 0)));
        dessineLettre(p, disque, f->couleur(), QChar(Initiales[std::size_t(index)]));
    }
}

void Surcouche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (lettres_)
        dessineLettres(p);
    if (anneau_)
        dessineAnneau(p, *anneau_);
}

} // namespace tavrel
