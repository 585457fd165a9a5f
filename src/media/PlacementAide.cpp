#include "PlacementAide.h"

#include <algorithm>

namespace tavrel {

namespace {

qint64 aire(const QRect& r) {
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

} // namespace

QRect placeAcoteDuJeu(const QRect& jeu, QSize cadre, const QRect& ecran) {
    cadre = cadre.boundedTo(ecran.size());
    const int y = std::clamp(jeu.top(), ecran.top(), ecran.bottom() + 1 - cadre.height());
    const int aDroite = ecran.right() - jeu.right();
    const int aGauche = jeu.left() - ecran.left();
    int x = 0;
    if (aDroite >= cadre.width()) {
        x = jeu.right() + 1;
    } else if (aGauche >= cadre.width()) {
        x = jeu.left() - cadre.width();
    } else {
        // Against either edge of the screen: the one that covers less of the game, the right
        // one when both cover as much.
        const QRect droite(QPoint(ecran.right() + 1 - cadre.width(), y), cadre);
        const QRect gauche(QPoint(ecran.left(), y), cadre);
        x = aire(gauche & jeu) < aire(droite & jeu) ? gauche.left() : droite.left();
    }
    return {QPoint(x, y), cadre};
}

QRect placeGardee(const QRect& jeu, QSize cadre, QPoint decalage, const QRect& ecran) {
    const QRect gardee(jeu.topLeft() + decalage, cadre);
    if (ecran.contains(gardee))
        return gardee;
    return placeAcoteDuJeu(jeu, cadre, ecran);
}

} // namespace tavrel
