/*
 * Paints circles and rounded rectangles, black-outlined and filled with one colour, to fit a given
 * size. Both painters first take their box from boiteForme, so a shape with no area returns before
 * the painter's pen and brush are touched.
 */
#include "DessinFormes.h"

#include <QPainter>
#include <algorithm>

namespace tavrel {

namespace {

void prepare(QPainter& p, const QColor& remplissage) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0)); // cosmetic one-pixel pen
    p.setBrush(remplissage);
}

} // namespace

QRect boiteForme(GenreForme genre, int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0)
        return {};
    if (genre == GenreForme::RectArrondi)
        return {0, 0, largeur, hauteur};
    const int s = std::min(largeur, hauteur);
    // A circle takes the largest centred square: 22 x 25 gives side 22 at (0, 1), the odd spare
    // pixel falling below.
    return {(largeur - s) / 2, (hauteur - s) / 2, s, s};
}

int coinArrondi(int largeur, int hauteur) {
    return std::min(largeur, hauteur) / 4;
}

void dessineCercle(QPainter& p, int largeur, int hauteur, const QColor& remplissage) {
    const QRect b = boiteForme(GenreForme::Cercle, largeur, hauteur);
    if (b.isEmpty())
        return;
    prepare(p, remplissage);
    // A one-pixel pen outlines one pixel beyond the rectangle's right and bottom edges.
    p.drawEllipse(b.adjusted(0, 0, -1, -1));
}

void dessineRectArrondi(QPainter& p, int largeur, int hauteur, const QColor& remplissage) {
    const QRect b = boiteForme(GenreForme::RectArrondi, largeur, hauteur);
    if (b.isEmpty())
        return;
    prepare(p, remplissage);
    // coinArrondi gives the corner's full width, while drawRoundedRect wants a radius: 206 x 50
    // gives 12, hence 6.0.
    const qreal rayon = coinArrondi(largeur, hauteur) / 2.0;
    p.drawRoundedRect(b.adjusted(0, 0, -1, -1), rayon, rayon, Qt::AbsoluteSize);
}

void dessineForme(QPainter& p, GenreForme genre, int largeur, int hauteur,
                  const QColor& remplissage) {
    if (genre == GenreForme::Cercle)
        dessineCercle(p, largeur, hauteur, remplissage);
    else
        dessineRectArrondi(p, largeur, hauteur, remplissage);
}

} // namespace tavrel
