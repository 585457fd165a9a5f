#include "DessinFormes.h"

#include "PixelsAppareil.h"

#include <QPainter>
#include <algorithm>

namespace tavrel {

namespace {

void prepare(QPainter& p, const QColor& remplissage) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0)); // cosmetic one-pixel pen
    p.setBrush(remplissage);
}

// On a denser screen: the outline is a band of whole device pixels, the shape filled black and
// then its inside, one line width in, with the fill colour. A filled shape on whole pixels is
// symmetric, where a stroked one at a fractional scale is not (a circle grows a nub).
void dessineEnPixelsAppareil(QPainter& p, GenreForme genre, const QRect& boite, double rayonPoints,
                             const QColor& remplissage) {
    PixelsAppareil appareil(p);
    const QRect exterieur = appareil.rect(boite);
    const int t = appareil.trait();
    const QRect interieur = exterieur.adjusted(t, t, -t, -t);
    const double rayon = rayonPoints * densite(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const auto forme = [&](const QRect& r, double arrondi) {
        if (genre == GenreForme::Cercle)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, arrondi, arrondi, Qt::AbsoluteSize);
    };
    p.setBrush(Qt::black);
    forme(exterieur, rayon);
    if (interieur.isEmpty())
        return;
    p.setBrush(remplissage);
    forme(interieur, std::max(0.0, rayon - t));
}

} // namespace

QRect boiteForme(GenreForme genre, int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0)
        return {};
    if (genre == GenreForme::RectArrondi)
        return {0, 0, largeur, hauteur};
    const int s = std::min(largeur, hauteur);
    return {(largeur - s) / 2, (hauteur - s) / 2, s, s};
}

int coinArrondi(int largeur, int hauteur) {
    return std::min(largeur, hauteur) / 4;
}

void dessineCercle(QPainter& p, int largeur, int hauteur, const QColor& remplissage) {
    const QRect b = boiteForme(GenreForme::Cercle, largeur, hauteur);
    if (b.isEmpty())
        return;
    if (densite(p) != 1.0)
        return dessineEnPixelsAppareil(p, GenreForme::Cercle, b, 0, remplissage);
    prepare(p, remplissage);
    // A one-pixel pen outlines one pixel beyond the rectangle's right and bottom edges.
    p.drawEllipse(b.adjusted(0, 0, -1, -1));
}

void dessineRectArrondi(QPainter& p, int largeur, int hauteur, const QColor& remplissage) {
    const QRect b = boiteForme(GenreForme::RectArrondi, largeur, hauteur);
    if (b.isEmpty())
        return;
    const qreal rayon = coinArrondi(largeur, hauteur) / 2.0;
    if (densite(p) != 1.0)
        return dessineEnPixelsAppareil(p, GenreForme::RectArrondi, b, rayon, remplissage);
    prepare(p, remplissage);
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
