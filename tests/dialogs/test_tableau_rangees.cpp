// The layout both hand-drawn tables of rows share: columns from the margin, a gap between two,
// each text inside its own column with the column's alignment, and the lines' height.

#include "TableauRangees.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace tavrel {
namespace {

// The left and right ends of the ink in `image`, or {-1, -1} when none.
std::pair<int, int> encre(const QImage& image) {
    int gauche = -1, droite = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != Qt::white) {
                if (gauche < 0)
                    gauche = x;
                droite = x;
                break;
            }
    return {gauche, droite};
}

TEST(TableauRangees, LaysColumnsFromTheMarginAGapApartAndWritesEachTextInsideItsOwn) {
    const QFont police(QStringLiteral("Liberation Sans"));
    const QFontMetrics fm(police);
    struct Colonne {
        int largeur;
        Qt::Alignment alignement;
    };
    const std::vector<Colonne> colonnes{
        {40, Qt::AlignRight}, {90, Qt::AlignLeft}, {60, Qt::AlignHCenter}, {70, Qt::AlignRight}};
    for (const int ecart : {14, 16}) {
        SCOPED_TRACE(ecart);
        TableauRangees t(fm, ecart);
        int bord = TableauRangees::Marge;
        for (std::size_t i = 0; i < colonnes.size(); ++i) {
            EXPECT_EQ(t.ajoute(colonnes[i].largeur, colonnes[i].alignement), i);
            EXPECT_EQ(t.bord(i), bord) << i;
            EXPECT_EQ(t.largeurColonne(i), colonnes[i].largeur) << i;
            bord += colonnes[i].largeur + ecart;
        }
        EXPECT_EQ(t.colonnes(), colonnes.size());
        EXPECT_EQ(t.largeur(), bord - ecart + TableauRangees::Marge);
        EXPECT_EQ(t.hauteur(),
                  std::max(TaillePionAnalyse.height(), fm.height()) + 2 * TableauRangees::Dessus);

        // A line drawn 10 pixels in: each text lands in its column, at the side its alignment says.
        const QRect ligne(10, 0, t.largeur(), t.hauteur());
        for (std::size_t i = 0; i < colonnes.size(); ++i) {
            SCOPED_TRACE(i);
            QImage image(ligne.right() + 20, ligne.height(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                p.setFont(police);
                p.setPen(Qt::black);
                t.ecrit(p, ligne, i, QStringLiteral("12"));
            }
            const auto [gauche, droite] = encre(image);
            const int debut = ligne.left() + t.bord(i);
            const int fin = debut + t.largeurColonne(i) - 1;
            ASSERT_GE(gauche, debut);
            ASSERT_LE(droite, fin);
            const int marge = 3; // the glyphs' own side bearings
            if (colonnes[i].alignement == Qt::AlignLeft)
                EXPECT_LE(gauche - debut, marge);
            else if (colonnes[i].alignement == Qt::AlignRight)
                EXPECT_LE(fin - droite, marge);
            else
                EXPECT_LE(std::abs((gauche - debut) - (fin - droite)), marge);
            const QPoint coin = t.coinPions(ligne, i);
            EXPECT_EQ(coin, QPoint(debut, (ligne.height() - TaillePionAnalyse.height()) / 2));
        }
    }
}

TEST(TableauRangees, PegsSideBySideTakeTheirStepsButNotTheLastGap) {
    const std::pair<int, int> cas[] = {{1, 22}, {4, 100}, {5, 126}, {6, 152}};
    for (const auto& [longueur, largeur] : cas)
        EXPECT_EQ(largeurPions(longueur), largeur) << longueur;
}

} // namespace
} // namespace tavrel
