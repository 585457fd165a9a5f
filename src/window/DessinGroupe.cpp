#include "DessinGroupe.h"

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
    anneau(p, 1, milieu, largeur, hauteur, clair);
    anneau(p, 0, milieu - 1, largeur - 1, hauteur - 1, sombre);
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
