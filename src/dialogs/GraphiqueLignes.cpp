/*
 * Draws one bar a row of the board, scaled so that the row with the most wins fills the height of
 * the zone. setVictoires stores the counts, rewrites the description for screen readers and asks
 * for a repaint. paintEvent and barre both start from zone and the same column step, which keeps
 * bars, counts and row numbers aligned at whatever size the widget has.
 */
#include "GraphiqueLignes.h"

#include "NomsAnalyse.h"

#include <QPainter>

#include <algorithm>

namespace tavrel {

GraphiqueLignes::GraphiqueLignes(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Victoires par rangée"));
    setMinimumSize(300, 160);
}

void GraphiqueLignes::setVictoires(const std::array<std::uint64_t, NbLignesStat>& victoires) {
    victoires_ = victoires;
    QStringList description;
    for (std::size_t i = 0; i < NbLignesStat; ++i)
        description << QStringLiteral("rangée %1 : %2")
                           .arg(QString::number(i + 1), nombreFrancais(victoires_[i]));
    setAccessibleDescription(description.join(QStringLiteral(", ")));
    update();
}

QSize GraphiqueLignes::sizeHint() const {
    return {420, 220};
}

// Keeps a strip one text line plus 4 pixels high at the top, for the count over the tallest bar,
// and another at the bottom for the row numbers.
QRect GraphiqueLignes::zone() const {
    const int texte = fontMetrics().height() + 4;
    return rect().adjusted(8, texte, -8, -texte);
}

// `ligne` must be 1 to 12, as at() throws otherwise. Past the test for zero, the maximum is at
// least `n`, so the division below is never by zero.
QRect GraphiqueLignes::barre(int ligne) const {
    const std::uint64_t plus = *std::max_element(victoires_.begin(), victoires_.end());
    const auto n = victoires_.at(static_cast<std::size_t>(ligne - 1));
    if (n == 0)
        return {};
    const QRect z = zone();
    const double pas = z.width() / static_cast<double>(NbLignesStat);
    // At least one pixel, so that a rare win still shows: 1 win against 500 in a zone 100 high
    // gives 0.2, cut to 0, then raised to 1.
    const int hauteur = std::max(
        1, static_cast<int>(z.height() * (static_cast<double>(n) / static_cast<double>(plus))));
    // The bar takes 70% of its column, with 15% free on its left. In a widget 300 wide the zone is
    // 284 and the step about 23.67, so the first bar starts at 8 + 3 = 11 and is 16 wide.
    const int gauche = z.left() + static_cast<int>(pas * (ligne - 1) + pas * 0.15);
    const int largeur = std::max(1, static_cast<int>(pas * 0.7));
    return {gauche, z.bottom() + 1 - hauteur, largeur, hauteur};
}

void GraphiqueLignes::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRect z = zone();
    const double pas = z.width() / static_cast<double>(NbLignesStat);
    const int hauteurTexte = fontMetrics().height();
    p.setPen(palette().text().color());
    p.drawLine(z.left(), z.bottom() + 1, z.right(), z.bottom() + 1);
    for (int ligne = 1; ligne <= static_cast<int>(NbLignesStat); ++ligne) {
        const QRect colonne(z.left() + static_cast<int>(pas * (ligne - 1)), 0,
                            static_cast<int>(pas), height());
        p.drawText(QRect(colonne.left(), z.bottom() + 3, colonne.width(), hauteurTexte),
                   Qt::AlignCenter, QString::number(ligne));
        const QRect b = barre(ligne);
        // A row without a win keeps its number under the axis but gets no count.
        if (b.isEmpty())
            continue;
        p.fillRect(b, palette().highlight());
        p.drawText(QRect(colonne.left(), b.top() - hauteurTexte - 2, colonne.width(), hauteurTexte),
                   Qt::AlignCenter,
                   nombreFrancais(victoires_[static_cast<std::size_t>(ligne - 1)]));
    }
}

} // namespace tavrel
