// The start-up benchmark's floor stands for the game's first frame: it must show the same
// pixels, or the comparison would measure another picture.
#include "EffetsMuets.h"
#include "FenetrePlancher.h"
#include "FenetreTest.h"

#include <QImage>

using namespace tavrel;
using namespace tavrel::test;

namespace {

QImage image(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PlancherTest : public FenetreTest {};

TEST_F(PlancherTest, theFloorShowsTheGamesFirstFramePixelForPixel) {
    fenetre->show();
    QTRY_COMPARE(jeu().Niveau, std::string("NORMAL"));
    const QImage jeuImage = image(*fenetre);

    EffetsMuets muets;
    Jeu regles(muets);
    regles.BtNormalClick();
    bench::FenetrePlancher plancher(regles.plateau());
    plancher.show();
    // The game's frame was taken once its window was active, its first button's focus shown.
    QTRY_VERIFY(plancher.isActiveWindow());
    const QImage plancherImage = image(plancher);

    ASSERT_EQ(plancherImage.size(), jeuImage.size());
    // The frame holds the board, not only the window's colour.
    const QRgb fond = fromBgr(clMaroon).rgb();
    const QRgb sarcelle = fromBgr(clTeal).rgb();
    int autres = 0;
    int fondsPions = 0;
    for (int y = 0; y < jeuImage.height(); ++y)
        for (int x = 0; x < jeuImage.width(); ++x) {
            const QRgb px = jeuImage.pixel(x, y);
            autres += px != fond;
            fondsPions += px == sarcelle;
        }
    EXPECT_GT(autres, jeuImage.width() * jeuImage.height() / 4);
    EXPECT_GT(fondsPions, 0);

    int differents = 0;
    for (int y = 0; y < jeuImage.height(); ++y)
        for (int x = 0; x < jeuImage.width(); ++x)
            differents += jeuImage.pixel(x, y) != plancherImage.pixel(x, y);
    EXPECT_EQ(differents, 0);
}

} // namespace
