// The window at 1, 1.5 and 2 device pixels per point: the title picture stays sharp (its own
// larger drawing, not the small bitmap blown up), shapes and frame lines sit on whole device
// pixels (symmetric pegs with no nub, lines of one even width in pure colours), and at 1 the
// picture is the bitmap pixel for pixel.
#include "FenetreTest.h"
#include "SystemColors.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <set>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class EchelleTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre();
    }
    // The whole window as a screen of `densite` device pixels per point shows it.
    QImage rendu(double densite) {
        QPixmap pm((QSizeF(fenetre->size()) * densite).toSize());
        pm.setDevicePixelRatio(densite);
        pm.fill(Qt::magenta);
        fenetre->render(&pm);
        return pm.toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QRect enPixels(const QRect& points, double densite) {
        return {int(std::lround(points.x() * densite)), int(std::lround(points.y() * densite)),
                int(std::lround(points.width() * densite)),
                int(std::lround(points.height() * densite))};
    }
};

double luminance(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Edge contrast: the mean of the strongest 5 % of the steps between neighbouring pixels. A
// picture enlarged smoothly spreads each edge over more pixels and its steps shrink.
double contrasteBords(const QImage& im) {
    std::vector<double> pas;
    for (int y = 0; y + 1 < im.height(); ++y)
        for (int x = 0; x + 1 < im.width(); ++x) {
            const double l = luminance(im.pixel(x, y));
            pas.push_back(std::max(std::abs(l - luminance(im.pixel(x + 1, y))),
                                   std::abs(l - luminance(im.pixel(x, y + 1)))));
        }
    std::sort(pas.begin(), pas.end(), std::greater<>());
    const std::size_t n = std::max<std::size_t>(1, pas.size() / 20);
    double somme = 0;
    for (std::size_t i = 0; i < n; ++i)
        somme += pas[i];
    return somme / double(n);
}

// The share of 2 x 2 blocks that are not one flat colour: a picture doubled pixel by pixel has
// none.
double blocsDetailles(const QImage& im) {
    int detailles = 0, blocs = 0;
    for (int y = 0; y + 1 < im.height(); y += 2)
        for (int x = 0; x + 1 < im.width(); x += 2) {
            const QRgb c = im.pixel(x, y);
            detailles +=
                c != im.pixel(x + 1, y) || c != im.pixel(x, y + 1) || c != im.pixel(x + 1, y + 1);
            ++blocs;
        }
    return double(detailles) / blocs;
}

// The picture's rows above the "Aide" button, which lies over its lower part (from y = 346).
const QRect PartieVisible(480, 192, 140, 346 - 192);

QImage bitmapTitre() {
    return QImage(QStringLiteral(":/images/titre.bmp"), "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

double ecartMoyen(const QImage& a, const QImage& b) {
    double ecart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ecart += std::abs(luminance(a.pixel(x, y)) - luminance(b.pixel(x, y)));
    return ecart / (a.width() * a.height());
}

TEST_F(EchelleTest, atOneThePictureIsTheBitmapPixelForPixel) {
    const QImage bitmap = bitmapTitre();
    ASSERT_EQ(bitmap.size(), QSize(140, 185));
    EXPECT_EQ(rendu(1.0).copy(PartieVisible), bitmap.copy(0, 0, 140, PartieVisible.height()));
}

TEST_F(EchelleTest, atOneAndAHalfAndTwoThePictureIsItsLargerDrawingNotTheBitmapEnlarged) {
    const QImage bitmap = bitmapTitre();
    const QImage grande =
        QImage(QStringLiteral(":/images/titre@2x.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grande.size(), QSize(280, 370));
    for (const double densite : {1.5, 2.0}) {
        SCOPED_TRACE(densite);
        const QRect ou = enPixels(PartieVisible, densite);
        const QSize entiere = enPixels(QRect(0, 0, 140, 185), densite).size();
        const auto partie = [&](const QImage& im, Qt::TransformationMode mode) {
            return im.scaled(entiere, Qt::IgnoreAspectRatio, mode).copy(QRect(QPoint(), ou.size()));
        };
        const QImage vue = rendu(densite).copy(ou);
        const QImage attendue = partie(grande, Qt::SmoothTransformation);
        const QImage douce = partie(bitmap, Qt::SmoothTransformation);
        const QImage doublee = partie(bitmap, Qt::FastTransformation);
        const double ecartVue = ecartMoyen(vue, attendue);
        const double ecartBitmap =
            std::min(ecartMoyen(douce, attendue), ecartMoyen(doublee, attendue));
        const double contraste = contrasteBords(vue), contrasteDouce = contrasteBords(douce);
        std::printf("density %.1f: off the large drawing by %.1f (the bitmap enlarged: %.1f); "
                    "edge contrast %.1f (the bitmap enlarged smoothly: %.1f)\n",
                    densite, ecartVue, ecartBitmap, contraste, contrasteDouce);
        EXPECT_LT(ecartVue, ecartBitmap / 2);
        EXPECT_GT(contraste, 1.2 * contrasteDouce);
        if (densite == 2.0) { // one to one: not blocks of four equal pixels of a doubled bitmap
            EXPECT_GT(blocsDetailles(vue), 0.5);
        }
    }
}

// A shape drawn on whole device pixels: only its outline colour, its fill and what lies under
// it; the outline as thick as a one-point line on this screen; the same mirrored left to right
// and top to bottom (a nub at the bottom breaks that).
void verifieForme(const QImage& vue, const QColor& fill, const QColor& dessous, int trait,
                  const std::string& nom) {
    SCOPED_TRACE(nom);
    std::set<QRgb> autres;
    int gauche = vue.width(), droite = -1, haut = vue.height(), bas = -1;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) {
            const QRgb c = vue.pixel(x, y);
            if (c == dessous.rgb())
                continue;
            if (c != qRgb(0, 0, 0) && c != fill.rgb())
                autres.insert(c);
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
            haut = std::min(haut, y);
            bas = std::max(bas, y);
        }
    EXPECT_TRUE(autres.empty()) << autres.size() << " other colours, e.g. " << std::hex
                                << (autres.empty() ? 0u : *autres.begin());
    ASSERT_GE(droite, gauche);
    int asymetriques = 0;
    for (int y = haut; y <= bas; ++y)
        for (int x = gauche; x <= droite; ++x) {
            const bool noir = vue.pixel(x, y) == qRgb(0, 0, 0);
            asymetriques += noir != (vue.pixel(gauche + droite - x, y) == qRgb(0, 0, 0));
            asymetriques += noir != (vue.pixel(x, haut + bas - y) == qRgb(0, 0, 0));
        }
    EXPECT_EQ(asymetriques, 0);
    // Across the middle row and the middle column: outline, fill, outline.
    const int my = (haut + bas) / 2, mx = (gauche + droite) / 2;
    int noirsLigne = 0, noirsColonne = 0;
    for (int x = gauche; x <= droite; ++x)
        noirsLigne += vue.pixel(x, my) == qRgb(0, 0, 0);
    for (int y = haut; y <= bas; ++y)
        noirsColonne += vue.pixel(mx, y) == qRgb(0, 0, 0);
    EXPECT_EQ(noirsLigne, 2 * trait);
    EXPECT_EQ(noirsColonne, 2 * trait);
}

TEST_F(EchelleTest, pegsAndHolesHaveEvenOutlinesOnWholeDevicePixels) {
    const QColor sarcelle(0, 128, 128), argent(192, 192, 192);
    for (const double densite : {1.5, 2.0}) {
        SCOPED_TRACE(densite);
        const int trait = int(std::lround(densite));
        const QImage im = rendu(densite);
        // Hole 1,1 (22 x 25, its circle 22 across) over the teal board.
        verifieForme(im.copy(enPixels(rectTrou(1, 1), densite)), argent, sarcelle, trait,
                     "hole 1,1");
        verifieForme(im.copy(enPixels(rectTrou(1, 5), densite)), argent, sarcelle, trait,
                     "hole 1,5");
        // Palette pegs (28 x 35), each drawn alone: in the window the palette's caption and
        // frame lines touch their boxes.
        const QColor fond(Qt::magenta);
        for (int k : {1, 5}) {
            QWidget* peg = pion(k);
            QPixmap pm((QSizeF(peg->size()) * densite).toSize());
            pm.setDevicePixelRatio(densite);
            pm.fill(fond);
            peg->render(&pm);
            verifieForme(pm.toImage().convertToFormat(QImage::Format_RGB32),
                         k == 1 ? QColor(Qt::white) : QColor(0, 0, 128), fond, trait,
                         "Coul" + std::to_string(k));
        }
    }
}

TEST_F(EchelleTest, groupFramesAreTwoCleanLinesOfOneWidth) {
    const QColor clair = resolveColor(clBtnHighlight), sombre = resolveColor(clBtnShadow);
    const QColor bordeaux(128, 0, 0);
    for (const double densite : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(densite);
        const int trait = int(std::lround(densite));
        const QImage im = rendu(densite);
        // Across the left edge of "Bien placés" at the height of row 6, and across the bottom
        // edge of "Points" below its last label: from outside in.
        struct Coupe {
            const char* nom;
            QPoint debut; // points, just outside the box
            QPoint pas;   // one device pixel inwards
        };
        const Coupe coupes[] = {
            {"left edge of GroupPlaces", {258, 234}, {1, 0}},
            {"bottom edge of GroupBox2", {30, 420}, {0, -1}},
        };
        for (const Coupe& c : coupes) {
            SCOPED_TRACE(c.nom);
            QPoint p(int(std::lround(c.debut.x() * densite)),
                     int(std::lround(c.debut.y() * densite)));
            std::vector<std::pair<QRgb, int>> suites; // colour runs, outside in
            for (int i = 0; i < int(8 * densite); ++i, p += c.pas) {
                const QRgb px = im.pixel(p);
                if (suites.empty() || suites.back().first != px)
                    suites.push_back({px, 0});
                ++suites.back().second;
            }
            // Maroon outside, the dark line, the light line, maroon inside.
            ASSERT_GE(suites.size(), 4u);
            const bool gauche = c.pas.x() != 0;
            const QColor premiere = gauche ? sombre : clair, seconde = gauche ? clair : sombre;
            EXPECT_EQ(suites[0].first, bordeaux.rgb());
            EXPECT_EQ(suites[1].first, premiere.rgb());
            EXPECT_EQ(suites[1].second, trait);
            EXPECT_EQ(suites[2].first, seconde.rgb());
            EXPECT_EQ(suites[2].second, trait);
            EXPECT_EQ(suites[3].first, bordeaux.rgb());
        }
    }
}

} // namespace
