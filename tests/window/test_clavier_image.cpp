// What the aids draw, and that they draw nothing until used: a mouse player's window is the
// same, pixel for pixel, as it was before keyboard play and letters existed; the cursor's ring
// appears with the first key of keyboard play, around its hole only, and goes with a new game.
#include "ClavierTest.h"
#include "DessinAides.h"
#include "DessinFormes.h"
#include "SystemColors.h"

#include <QImage>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class ClavierImageTest : public ClavierTest {
protected:
    QImage image() { return fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The smallest rectangle holding every pixel that differs; empty when none does.
    static QRect differences(const QImage& a, const QImage& b) {
        EXPECT_EQ(a.size(), b.size());
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    static QRect disqueTrou(int r, int c) {
        const QRect t = rectTrou(r, c);
        return boiteForme(GenreForme::Cercle, t.width(), t.height()).translated(t.topLeft());
    }
};

TEST_F(ClavierImageTest, aMousePlayerNeverSeesAPixelOfTheAids) {
    const QImage premiere = image();

    // Keys that are not keyboard play, and a whole row played with the mouse.
    tape(Qt::Key_Up);
    tape(Qt::Key_Escape);
    tape(Qt::Key_A);
    EXPECT_EQ(differences(image(), premiere), QRect());
    glisse(4, 1, 2);
    presse(rectTrou(1, 2).center());
    EXPECT_EQ(differences(image(), premiere), QRect());

    // The first key of keyboard play draws the ring around the cursor's hole, and nothing else.
    tape(Qt::Key_Right);
    const QRect anneau = differences(image(), premiere);
    EXPECT_FALSE(anneau.isEmpty());
    EXPECT_TRUE(rectAnneau(disqueTrou(1, 2)).contains(anneau)) << anneau.x() << "," << anneau.y();

    // A new game takes it away: the window is back to its first frame.
    tape(Qt::Key_Return);
    EXPECT_EQ(differences(image(), premiere), QRect());

    // The letters, on and off again.
    tape(Qt::Key_F2);
    const QRect lettres = differences(image(), premiere);
    EXPECT_TRUE(QRect(56, 409, 206, 50).contains(lettres)); // only the palette holds a peg
    tape(Qt::Key_F2);
    EXPECT_EQ(differences(image(), premiere), QRect());
}

TEST_F(ClavierImageTest, theRingShowsAroundAnEmptyHoleAndAroundEveryPegWithoutHidingIt) {
    tape(Qt::Key_Right);
    tape(Qt::Key_Left);
    for (int couleur = -1; couleur < 6; ++couleur) {
        SCOPED_TRACE(couleur);
        if (couleur >= 0) {
            tapeCouleurs({couleur});
            tape(Qt::Key_Left);
        }
        ASSERT_EQ(colonneCurseur(), 1);
        const QImage img = image();
        const QRect d = disqueTrou(1, 1);
        const QPointF centre = QRectF(d).center();
        const QColor peg =
            couleur < 0 ? QColor(192, 192, 192) : fromBgr(Palette[std::size_t(couleur)]);
        int noirs = 0, blancs = 0, pegTouche = 0;
        for (int y = d.top() - 8; y <= d.bottom() + 8; ++y)
            for (int x = d.left() - 8; x <= d.right() + 8; ++x) {
                const double dist = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                const QColor px = img.pixelColor(x, y);
                if (dist < d.width() / 2.0 - 1.5 && px != peg)
                    ++pegTouche;
                if (dist > d.width() / 2.0 + 1 && dist < d.width() / 2.0 + 5) {
                    noirs += qGray(px.rgb()) < 40;
                    blancs += qGray(px.rgb()) > 215;
                }
            }
        EXPECT_EQ(pegTouche, 0); // the peg itself is untouched
        EXPECT_GT(noirs, 40);    // a dark edge and a light band all round: it shows on any
        EXPECT_GT(blancs, 40);   // ground, teal board or a neighbour's colour
    }
}

TEST_F(ClavierImageTest, lettersKeptFromAnEarlierRunShowFromTheFirstFrame) {
    fenetre.reset();
    Options lettres;
    lettres.lettres = true;
    ASSERT_TRUE(FichierOptions(cheminRecords).sauve(lettres));
    fenetre =
        std::make_unique<TTavrel>(ServicesTavrel{effets, *fichier, [this] { return graine++; }});
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    const QImage img = image();
    // The white palette peg carries a black B near its centre; the empty holes no letter.
    const QRect blanc(56 + 8, 409 + 13 + 3, 28, 28);
    int encre = 0;
    for (int y = blanc.top() + 6; y < blanc.bottom() - 6; ++y)
        for (int x = blanc.left() + 6; x < blanc.right() - 6; ++x)
            encre += qGray(img.pixel(x, y)) < 64;
    EXPECT_GT(encre, 20);
    const QRect vide = disqueTrou(1, 1).adjusted(6, 6, -6, -6);
    for (int y = vide.top(); y <= vide.bottom(); ++y)
        for (int x = vide.left(); x <= vide.right(); ++x)
            ASSERT_EQ(img.pixel(x, y), qRgb(192, 192, 192)) << x << "," << y;
}

} // namespace
