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
    if (aDroite >= cadre.width())
        return {QPoint(jeu.right() + 1, y), cadre};
    if (aGauche >= cadre.width())
        return {QPoint(jeu.left() - cadre.width(), y), cadre};
    // Narrower, down to a width that still reads, beside the game on the side with more room:
    // its text flows again, where a window over the game would hide the board.
    const int etroite = std::min(cadre.width(), LargeurAideLisible);
    const int place = std::max(aDroite, aGauche);
    if (place >= etroite) {
        cadre.setWidth(place);
        return aDroite >= aGauche ? QRect(QPoint(jeu.right() + 1, y), cadre)
                                  : QRect(QPoint(jeu.left() - cadre.width(), y), cadre);
    }
    // At that width against either edge of the screen: the one that covers less of the game,
    // the right one (the command buttons' side, not the board's) when both cover as much.
    cadre.setWidth(etroite);
    const QRect droite(QPoint(ecran.right() + 1 - cadre.width(), y), cadre);
    const QRect gauche(QPoint(ecran.left(), y), cadre);
    return aire(gauche & jeu) < aire(droite & jeu) ? gauche : droite;
}

QRect placeGardee(const QRect& jeu, QSize cadre, QPoint decalage, const QRect& ecran) {
    const QRect gardee(jeu.topLeft() + decalage, cadre);
    if (ecran.contains(gardee))
        return gardee;
    return placeAcoteDuJeu(jeu, cadre, ecran);
}

} // namespace tavrel
