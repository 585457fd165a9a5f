/*
 * Draws letters, the cursor ring and the hint as anti-aliased shapes, each function restoring the
 * painter state it changes. Colours that must stand out on a fill come from encreSur, which
 * compares the contrast of black and of white through the luminance helpers. dessineSuggestion
 * hands its inner disc to dessineLettre, so the letter scales with that disc.
 */
#include "DessinAides.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tavrel {

namespace {

// The ring starts one pixel out of the peg and is four wide (black, white, white, black): a
// neighbouring row's peg starts six pixels out, so the ring never touches it.
constexpr double EcartAnneau = 1.0;
constexpr double LargeurAnneau = 4.0;

// Undoes the sRGB curve, from 0..255 to linear light in 0..1, as luminance weights are only valid
// on linear values.
double lineaire(int canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * lineaire(c.red()) + 0.7152 * lineaire(c.green()) + 0.0722 * lineaire(c.blue());
}

} // namespace

double contraste(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the arguments does not matter. Black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor encreSur(const QColor& fond) {
    return contraste(fond, Qt::black) >= contraste(fond, Qt::white) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}

void dessineLettre(QPainter& p, const QRect& disque, const QColor& fond, QChar lettre) {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setStyleHint(QFont::SansSerif);
    police.setBold(true);
    // A disc 20 wide gets 12-pixel letters; one of 8 would get 4 and is raised to 6.
    police.setPixelSize(std::max(6, disque.width() * 3 / 5));
    QPainterPath chemin;
    chemin.addText(0, 0, police, QString(lettre));
    // Centred on the glyph's own outline, not on the line's ascent and descent.
    const QPointF centre = QRectF(disque).center();
    chemin.translate(centre - chemin.boundingRect().center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(encreSur(fond));
    p.drawPath(chemin);
    p.restore();
}

QRect rectAnneau(const QRect& disque) {
    // 1 + 4 pixels for gap and ring, plus one for the anti-aliased fringe. Keep it in step with
    // dessineAnneau.
    const int marge = int(std::ceil(EcartAnneau + LargeurAnneau)) + 1;
    return disque.adjusted(-marge, -marge, marge, marge);
}

void dessineAnneau(QPainter& p, const QRect& disque) {
    const QPointF centre = QRectF(disque).center();
    // The pen straddles its path, so this is the middle of the band: for a disc 20 wide, 13, with
    // black from 11 to 15 and white from 12 to 14.
    const double rayon = disque.width() / 2.0 + EcartAnneau + LargeurAnneau / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, LargeurAnneau));
    p.drawEllipse(centre, rayon, rayon);
    p.setPen(QPen(Qt::white, LargeurAnneau / 2));
    p.drawEllipse(centre, rayon, rayon);
    p.restore();
}

void dessineSuggestion(QPainter& p, const QRect& disque, const QColor& couleur, QChar lettre) {
    const QRectF d = QRectF(disque).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal r = d.width() * 0.3;
    const QRectF centre(d.center() - QPointF(r, r), QSizeF(2 * r, 2 * r));
    const QColor bord = encreSur(couleur) == Qt::black ? QColor(64, 64, 64) : QColor(224, 224, 224);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen anneau(couleur, 1.5, Qt::DashLine);
    // Dash lengths are in pen widths: 2 * 1.5 = 3 pixels drawn, then 3 left open.
    anneau.setDashPattern({2, 2});
    p.setPen(anneau);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(d);
    p.setPen(QPen(bord, 1));
    p.setBrush(couleur);
    p.drawEllipse(centre);
    p.restore();
    if (!lettre.isNull())
        dessineLettre(p, centre.toAlignedRect(), couleur, lettre);
}

} // namespace tavrel
