// Pixel checks of the board's shapes and of the group boxes' frames, on plain images.
#include "DessinFormes.h"
#include "DessinGroupe.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace tavrel;

namespace {

const QRgb Fond = qRgb(255, 0, 255); // a colour none of the drawings use
const QRgb Noir = qRgb(0, 0, 0);

// Three pixels are added on each side: a 22 by 25 control gets a 28 by 31 image.
QImage toile(int l, int h) {
    QImage img(l + 6, h + 6, QImage::Format_RGB32); // room around to catch strays
    img.fill(Fond);
    return img;
}

// The translation lets the drawing use the control's own coordinates from (0, 0). The painter is
// not clipped to l by h, so a stroke that overflows lands in the margin, where the tests can find
// it.
template <class Dessin> QImage dessine(int l, int h, Dessin dessin) {
    QImage img = toile(l, h);
    QPainter p(&img);
    p.translate(3, 3);
    dessin(p);
    return img;
}

// The pixel (x, y) of the control (the image has a 3-pixel margin).
QRgb px(const QImage& img, int x, int y) {
    // Valid from -3 up to l + 2 and h + 2, which is why the loops below run from -3 to the size
    // plus 3.
    return img.pixel(x + 3, y + 3);
}

// Fill never touches the background: the black outline closes all around.
bool contourFerme(const QImage& img, QRgb remplissage) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != remplissage)
                continue;
            // Only the four side neighbours count, so fill and background may meet at a corner.
            // Neighbours off the image are skipped. An image with no fill at all passes, so
            // callers check the fill separately.
            const int voisins[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& v : voisins)
                if (img.valid(v[0], v[1]) && img.pixel(v[0], v[1]) == Fond)
                    return false;
        }
    return true;
}

struct CasCercle {
    int largeur, hauteur;
    QColor remplissage;
};

class CercleTest : public ::testing::TestWithParam<CasCercle> {};

TEST_P(CercleTest, isTheLargestCircleCentredAlongTheLongerSideWithoutAntialiasing) {
    const auto c = GetParam();
    const QImage img = dessine(c.largeur, c.hauteur, [&](QPainter& p) {
        dessineCercle(p, c.largeur, c.hauteur, c.remplissage);
    });
    // QColor::rgb() is opaque, and so are pixels read from an RGB32 image, so whole QRgb values
    // can be compared.
    const QRgb plein = c.remplissage.rgb();
    const int s = std::min(c.largeur, c.hauteur);
    // Integer division sends an odd spare pixel to the far side: for 22 by 25, s is 22, x0 is 0
    // and y0 is 3 / 2 = 1, leaving one row above the circle and two below.
    const int x0 = (c.largeur - s) / 2, y0 = (c.hauteur - s) / 2;
    const double cx = x0 + s / 2.0, cy = y0 + s / 2.0, r = s / 2.0;
    for (int y = -3; y < c.hauteur + 3; ++y)
        for (int x = -3; x < c.largeur + 3; ++x) {
            const QRgb v = px(img, x, y);
            // Three exact colours and no blend of them: this is what rules out antialiasing.
            ASSERT_TRUE(v == Fond || v == Noir || v == plein) << x << "," << y;
            // Measured from the pixel's centre, hence the halves.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The ring between r - 2 and r + 0.75 is left open, since the outline's exact pixels
            // depend on rasterisation. With r = 11, fill is required below 9 and background beyond
            // 11.75.
            if (x < x0 || y < y0 || x >= x0 + s || y >= y0 + s || d > r + 0.75) {
                EXPECT_EQ(v, Fond) << "outside the circle at " << x << "," << y;
            } else if (d < r - 2.0) {
                EXPECT_EQ(v, plein) << "inside the circle at " << x << "," << y;
            }
        }
    // The outline reaches the four sides of the square it fits in.
    EXPECT_EQ(px(img, x0 + s / 2, y0), Noir);
    EXPECT_EQ(px(img, x0 + s / 2, y0 + s - 1), Noir);
    EXPECT_EQ(px(img, x0, y0 + s / 2), Noir);
    EXPECT_EQ(px(img, x0 + s - 1, y0 + s / 2), Noir);
    EXPECT_TRUE(contourFerme(img, plein));
}

INSTANTIATE_TEST_SUITE_P(Formes, CercleTest,
                         ::testing::Values(CasCercle{22, 25, QColor(0xC0, 0xC0, 0xC0)}, // hole
                                           CasCercle{30, 41, QColor(0x80, 0, 0)},       // code
                                           CasCercle{28, 35, QColor(0xFF, 0xFF, 0xFF)}, // palette
                                           CasCercle{40, 20, QColor(0, 0x80, 0)}));

TEST(RectArrondi, fillsTheControlWithCornersRoundedByAnEighthOfTheShorterSide) {
    // An eighth of 40 is a radius of 5, so the straight edges are probed from 6, one pixel clear
    // of the curve.
    const int l = 60, h = 40; // corner ellipse 10 x 10
    const QColor sarcelle(0, 0x80, 0x80);
    const QImage img = dessine(l, h, [&](QPainter& p) { dessineRectArrondi(p, l, h, sarcelle); });
    const QRgb plein = sarcelle.rgb();
    for (int y = -3; y < h + 3; ++y)
        for (int x = -3; x < l + 3; ++x) {
            const QRgb v = px(img, x, y);
            ASSERT_TRUE(v == Fond || v == Noir || v == plein) << x << "," << y;
            if (x < 0 || y < 0 || x >= l || y >= h) {
                EXPECT_EQ(v, Fond) << "outside the control at " << x << "," << y;
            }
        }
    // Straight edges on the control's border, between the rounded corners.
    for (int x = 6; x < l - 6; ++x) {
        EXPECT_EQ(px(img, x, 0), Noir) << x;
        EXPECT_EQ(px(img, x, h - 1), Noir) << x;
        // Fill directly under the edge shows that the outline is one pixel thick.
        EXPECT_EQ(px(img, x, 1), plein) << x;
    }
    for (int y = 6; y < h - 6; ++y) {
        EXPECT_EQ(px(img, 0, y), Noir) << y;
        EXPECT_EQ(px(img, l - 1, y), Noir) << y;
    }
    // Rounded corners leave the very corners to the background.
    for (const QPoint coin : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(l - 1, 0),
                              QPoint(0, h - 1), QPoint(l - 1, h - 1), QPoint(l - 2, h - 1)})
        EXPECT_EQ(px(img, coin.x(), coin.y()), Fond) << coin.x() << "," << coin.y();
    EXPECT_EQ(px(img, l / 2, h / 2), plein);
    EXPECT_TRUE(contourFerme(img, plein));
}

TEST(BoiteForme, placesTheCircleAndTheRoundedRectangleAsTheBoardNeedsThem) {
    // The spare 3 pixels of height are halved and truncated to y = 1; in the next case the spare
    // 11 of width gives x = 5.
    EXPECT_EQ(boiteForme(GenreForme::Cercle, 22, 25), QRect(0, 1, 22, 22));
    EXPECT_EQ(boiteForme(GenreForme::Cercle, 41, 30), QRect(5, 0, 30, 30));
    EXPECT_EQ(boiteForme(GenreForme::RectArrondi, 178, 34), QRect(0, 0, 178, 34));
    // A quarter of the shorter side, truncated: 34 / 4 gives 8, and 198 / 4 gives 49 below.
    EXPECT_EQ(coinArrondi(178, 34), 8);
    EXPECT_EQ(coinArrondi(198, 353), 49);
    // A control with no width gives an empty box rather than a circle of some minimum size.
    EXPECT_TRUE(boiteForme(GenreForme::Cercle, 0, 10).isEmpty());
}

TEST(CadreGroupe, drawsALightRingAndADarkRingThroughTheMiddleOfTheCaptionLine) {
    // A caption 10 pixels high has its middle at 5, so the light ring's top is at y = 5 and the
    // dark one's at 4.
    const int l = 30, h = 20, texte = 10;
    const QColor clair(255, 255, 255), sombre(128, 128, 128);
    const QImage img =
        dessine(l, h, [&](QPainter& p) { dessineCadreGroupe(p, l, h, texte, clair, sombre); });
    // Expected: light ring (1,5)-(29,19) inclusive, then the dark one (0,4)-(28,18) over it.
    auto attendu = [&](int x, int y) -> QRgb {
        const bool surSombre =
            (x >= 0 && x <= 28 && y >= 4 && y <= 18) && (x == 0 || x == 28 || y == 4 || y == 18);
        const bool surClair =
            (x >= 1 && x <= 29 && y >= 5 && y <= 19) && (x == 1 || x == 29 || y == 5 || y == 19);
        // Dark is tested first because it is drawn over the light ring where they cross. At (28,
        // 5), for instance, the dark right side meets the light top, and dark wins.
        if (surSombre)
            return sombre.rgb();
        return surClair ? clair.rgb() : Fond;
    };
    // Covers the margin and the inside too, so the frame must neither overflow nor fill its
    // interior.
    for (int y = -3; y < h + 3; ++y)
        for (int x = -3; x < l + 3; ++x)
            EXPECT_EQ(px(img, x, y), attendu(x, y)) << x << "," << y;
}

TEST(LegendeGroupe, hidesTheFrameUnderItsBandEightPixelsFromTheLeft) {
    const int l = 120, h = 40;
    QFont police(QStringLiteral("Liberation Serif"));
    police.setPixelSize(15);
    police.setBold(true);
    const QColor fond(0x80, 0, 0), texte(0, 0xFF, 0);
    const QImage img = dessine(l, h, [&](QPainter& p) {
        // The caption comes last, because its band has to cover a frame already drawn. Filling
        // with fond first makes the band match the ground, so a hidden frame reads as plain
        // ground.
        p.fillRect(0, 0, l, h, fond);
        dessineCadreGroupe(p, l, h, QFontMetrics(police).height(), Qt::white, Qt::gray);
        dessineLegende(p, QStringLiteral(" Bien placés "), police, texte, fond);
    });
    // Taken from the font's metrics, so the checks still hold if another font is substituted. The
    // dark line is at milieu - 1 and the light one at milieu.
    const int milieu = QFontMetrics(police).height() / 2;
    // Left of the caption the frame shows; under the leading blank the band hides it.
    EXPECT_EQ(px(img, 7, milieu - 1), QColor(Qt::gray).rgb());
    EXPECT_EQ(px(img, 8, milieu - 1), fond.rgb());
    // One row lower than the check before it: the light line must be hidden as well as the dark
    // one.
    EXPECT_EQ(px(img, 9, milieu), fond.rgb());
    // Some caption ink is there, in the caption's colour family.
    bool encre = false;
    for (int y = 0; y < QFontMetrics(police).height(); ++y)
        for (int x = 8; x < l; ++x)
            encre = encre || qGreen(px(img, x, y)) > 200;
    EXPECT_TRUE(encre);
    // Past the caption's band the frame is drawn again.
    const int fin = 8 + QFontMetrics(police).horizontalAdvance(QStringLiteral(" Bien placés "));
    // The caption's advance includes its trailing blank, so the band reaches past the last letter;
    // the probe sits one pixel beyond its computed end.
    EXPECT_EQ(px(img, fin + 1, milieu - 1), QColor(Qt::gray).rgb());
}

} // namespace
