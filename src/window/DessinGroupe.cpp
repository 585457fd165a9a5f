#include "DessinGroupe.h"

#include "PixelsAppareil.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavrel {

namespace {

// One-pixel ring on the pixels of r's edges (r's right and bottom edges excluded).
void anneau(QPainter& p, int gauche, int haut, int droite, int bas, const QColor& c) {
    if (droite <= gauche || bas <= haut)
        return;
    p.fillRect(gauche, haut, droite - gauche, 1, c);
    p.fillRect(gauche, bas - 1, droite - gauche, 1, c);
    p.fillRect(gauche, haut, 1, bas - haut, c);
    p.fillRect(droite - 1, haut, 1, bas - haut, c);
}

} // namespace

void dessineCadreGroupe(QPainter& p, int largeur, int hauteur, int hauteurTexte,
                        const QColor& clair, const QColor& sombre) {
    const int milieu = hauteurTexte / 2;
    if (densite(p) == 1.0) {
        anneau(p, 1, milieu, largeur, hauteur, clair);
        anneau(p, 0, milieu - 1, largeur - 1, hauteur - 1, sombre);
        return;
    }
    // On a denser screen each line is a whole number of device pixels wide, its edges on
    // device pixels: never a line one pixel wide here and two there, nor blurred.
    PixelsAppareil appareil(p);
    const int t = appareil.trait();
    const auto anneauAppareil = [&](const QRect& r, const QColor& c) {
        if (r.width() < 2 * t || r.height() < 2 * t)
            return;
        p.fillRect(r.left(), r.top(), r.width(), t, c);
        p.fillRect(r.left(), r.bottom() + 1 - t, r.width(), t, c);
        p.fillRect(r.left(), r.top(), t, r.height(), c);
        p.fillRect(r.right() + 1 - t, r.top(), t, r.height(), c);
    };
    // Both rings share one box on device pixels: the dark one at its top left, the light one
    // a line width right and down, as at one pixel per point.
    const QRect boite = appareil.rect(QRect(0, milieu - 1, largeur, hauteur - milieu + 1));
    const QRect sombreAppareil = boite.adjusted(0, 0, -t, -t);
    anneauAppareil(sombreAppareil.translated(t, t), clair);
    anneauAppareil(sombreAppareil, sombre);
}

void dessineLegende(QPainter& p, const QString& texte, const QFont& police,
                    const QColor& couleurTexte, const QColor& fond) {
    if (texte.isEmpty())
        return;
    const QFontMetrics fm(police);
    const QRect bande(MargeLegende, 0, fm.horizontalAdvance(texte), fm.height());
    p.fillRect(bande, fond);
    p.setFont(police);
    p.setPen(couleurTexte);
    p.drawText(bande, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
}

} // namespace tavrel
