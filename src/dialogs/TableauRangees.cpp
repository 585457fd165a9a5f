/*
 * Computes where the cells of a hand-drawn table go and writes text into them. Columns are added
 * from left to right, each placed from the one before, so their order of adding fixes the layout.
 * Drawing then needs only a line's rectangle and a column index.
 */
#include "TableauRangees.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tavrel {

int largeurMax(const QFontMetrics& fm, std::initializer_list<QString> textes) {
    int l = 0;
    for (const QString& t : textes)
        l = std::max(l, fm.horizontalAdvance(t));
    return l;
}

// With a font 16 high the peg's 25 decides, and a line is 25 + 2 * 3 = 31 high.
TableauRangees::TableauRangees(const QFontMetrics& fm, int ecart)
    : ecart_(ecart), hauteur_(std::max(TaillePionAnalyse.height(), fm.height()) + 2 * Dessus) {}

// With a gap of 10, a first column 100 wide starts at 6 and the next at 6 + 100 + 10 = 116.
std::size_t TableauRangees::ajoute(int largeur, Qt::Alignment alignement) {
    const int bord =
        colonnes_.empty() ? Marge : colonnes_.back().bord + colonnes_.back().largeur + ecart_;
    colonnes_.push_back({bord, largeur, alignement});
    return colonnes_.size() - 1;
}

int TableauRangees::largeur() const {
    return colonnes_.empty() ? 2 * Marge : colonnes_.back().bord + colonnes_.back().largeur + Marge;
}

// An index that ajoute has not given makes at() throw.
void TableauRangees::ecrit(QPainter& p, const QRect& ligne, std::size_t i, const QString& t) const {
    const Colonne& c = colonnes_.at(i);
    ecritDans(p, ligne, ligne.left() + c.bord, c.largeur, t, c.alignement);
}

QPoint TableauRangees::coinPions(const QRect& ligne, std::size_t i) const {
    return {ligne.left() + bord(i),
            ligne.top() + (ligne.height() - TaillePionAnalyse.height()) / 2};
}

void ecritDans(QPainter& p, const QRect& ligne, int x, int largeur, const QString& t,
               Qt::Alignment alignement) {
    p.drawText(QRect(x, ligne.top(), largeur, ligne.height()), int(alignement | Qt::AlignVCenter),
               t);
}

} // namespace tavrel
