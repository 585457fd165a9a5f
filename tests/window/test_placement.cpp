// Placing pegs with the mouse: drags from the palette onto the open row, presses that empty a
// hole, the pointer shapes, and everything a drag released elsewhere must leave alone.
#include "ControlesPlateau.h"
#include "FenetreTest.h"

#include <QCursor>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// Checks the holes twice over where it matters: in the game's model through plateau().trou, and in
// the widget that draws them.
class PlacementTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre(); // level "NORMAL", row 1 open with five holes
    }
    QColor couleurTrou(int r, int c) {
        return ctrl<Forme>(QStringLiteral("Shape%1%2").arg(r).arg(c))->couleur();
    }
    // All 72 holes, row by row, hidden ones included, so a comparison before and after also
    // catches a peg that landed in the wrong place.
    std::vector<PegColor> etatTrous() {
        std::vector<PegColor> v;
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 6; ++c)
                v.push_back(jeu().plateau().trou(r, c).couleur);
        return v;
    }
    // Fills row 1 with colours that cannot win, so row 2 opens and row 1 is frozen.
    void gelePremiereLigne() {
        const auto c = code();
        std::vector<int> ligne(c.size());
        for (std::size_t i = 0; i < c.size(); ++i)
            ligne[i] = (c[i] + 1) % 6;
        // Filling the last hole scores the row; every peg differs from the code at its place, so
        // the game goes on to row 2.
        joueLigne(1, ligne);
        ASSERT_FALSE(jeu().plateau().trou(1, 1).actif);
        ASSERT_FALSE(ctrl("Shape21")->isHidden());
    }
    // A PegColor keeps red in its low byte, then green, then blue: 0x800000 becomes QColor(0, 0,
    // 128).
    static QColor qc(PegColor v) {
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
};

TEST_F(PlacementTest, aDropAnywhereInTheHolesRectangleGivesItThePegsColour) {
    const QRect t = rectTrou(1, 2);
    // The corners of a QRect are its outermost pixels still inside, so these points test that the
    // whole edge belongs to the hole.
    const QPoint points[] = {
        t.topLeft(), t.bottomRight(), {t.left(), t.bottom()}, {t.right(), t.top()}, t.center()};
    int k = 1;
    for (const QPoint p : points) {
        // Each drop brings another colour, so a drop that was missed would leave the previous one
        // and fail. With one hole filled, the row is not scored and stays open.
        glisseVers(k, p);
        EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, Palette[std::size_t(k - 1)]) << k;
        EXPECT_EQ(couleurTrou(1, 2), qc(Palette[std::size_t(k - 1)])) << k;
        k = k % 6 + 1;
    }
    EXPECT_FALSE(fenetre->glisseEnCours());
}

TEST_F(PlacementTest, eachPaletteColourGoesToTheHoleItIsDroppedOn) {
    for (int k = 1; k <= 5; ++k)
        glisse(k, 1, k); // five different colours in the five columns
    // Whether or not the row was scored, each hole kept the colour dropped on it.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(jeu().plateau().trou(1, k).couleur, Palette[std::size_t(k - 1)]) << k;
}

TEST_F(PlacementTest, aDragReleasedAnywhereButAnOpenHoleChangesNothing) {
    gelePremiereLigne(); // row 1 frozen, row 2 open
    const auto avant = etatTrous();
    struct Cas {
        const char* ou;
        QPoint pos;
    };
    // Positions are in window coordinates. The last two lie one pixel outside an open hole, the
    // nearest misses possible on those sides.
    const Cas cas[] = {
        {"a frozen hole", rectTrou(1, 1).center()},
        {"a hidden hole of the next row", rectTrou(3, 1).center()},
        {"the hidden sixth hole at NORMAL", rectTrou(2, 6).center()},
        {"the board background", {66, 250}},
        {"the code row and its covers", {79, 27}},
        {"the champion caption", {300, 15}},
        {"the palette", {70, 430}},
        {"the count column", {300, 200}},
        {"a button", {540, 60}},
        {"the picture", {550, 250}},
        {"the window background", {470, 20}},
        {"outside the window", {-40, 700}},
        {"just left of an open hole", rectTrou(2, 1).topLeft() - QPoint(1, 0)},
        {"just below an open hole", rectTrou(2, 1).bottomLeft() + QPoint(0, 1)},
    };
    for (const auto& c : cas) {
        // The lambda's checks have to run during the drag, as the override cursor is gone once the
        // button is released.
        glisseVers(4, c.pos, [&] {
            // Stops the lambda before the next line would dereference a null cursor; the loop
            // itself goes on.
            ASSERT_NE(QApplication::overrideCursor(), nullptr) << c.ou;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor) << c.ou;
        });
        EXPECT_EQ(etatTrous(), avant) << c.ou;
        EXPECT_FALSE(fenetre->glisseEnCours()) << c.ou;
    }
    EXPECT_TRUE(effets.journal.empty());
}

TEST_F(PlacementTest, aPressOfAnyButtonEmptiesAnOpenHoleWithoutScoringTheRow) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Refilled on every pass, since the press of the previous button emptied the hole.
        glisse(3, 1, 2);
        ASSERT_EQ(jeu().plateau().trou(1, 2).couleur, clGreen);
        presse(rectTrou(1, 2).bottomRight(), b);
        EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clSilver) << b;
        EXPECT_EQ(couleurTrou(1, 2), qc(clSilver)) << b;
    }
    presse(rectTrou(1, 2).center()); // an empty hole stays empty
    EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clSilver);
    EXPECT_TRUE(ctrl("BP1")->isHidden());
}

TEST_F(PlacementTest, aPressOnAFrozenOrHiddenHoleDoesNothing) {
    gelePremiereLigne();
    const auto avant = etatTrous();
    presse(rectTrou(1, 1).center());
    // Row 5 is still hidden while row 2 is open.
    presse(rectTrou(5, 5).center(), Qt::RightButton);
    EXPECT_EQ(etatTrous(), avant);
}

TEST_F(PlacementTest, aHoleThatIsEmptiedAgainKeepsTheRowOpen) {
    const auto c = code();
    std::vector<int> ligne(c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        ligne[i] = (c[i] + 1) % 6;
    // All but the last peg. Hole 2 is then emptied before the last one is filled, so as many pegs
    // are placed as the row has holes, yet one hole is empty. Scoring must go by the holes filled
    // and not by the drops made.
    joueLigne(1, std::vector<int>(ligne.begin(), ligne.end() - 1));
    presse(rectTrou(1, 2).center());
    // Colours count from 0 and palette pegs from 1: colour 3 is peg 4.
    glisse(ligne.back() + 1, 1, int(ligne.size()));
    EXPECT_TRUE(jeu().plateau().trou(1, 1).actif);
    EXPECT_TRUE(ctrl("BP1")->isHidden());
    EXPECT_TRUE(ctrl("Shape21")->isHidden());
}

TEST_F(PlacementTest, thePointerShowsWhereADropWouldBeTaken) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    glisseVers(2, {470, 20}, [&] {
        ASSERT_TRUE(fenetre->glisseEnCours());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    glisseVers(2, rectTrou(1, 3).center(), [&] {
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    });
    // The cursor must be restored after a drop that was taken as well as after one that was
    // refused.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    glisseVers(2, rectTrou(2, 3).center(), [&] { // a hidden hole takes nothing
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    });
}

TEST_F(PlacementTest, onlyTheLeftButtonStartsADragFromThePalette) {
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(pion(1), b, {}, QPoint(14, 17));
        EXPECT_FALSE(fenetre->glisseEnCours()) << b;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << b;
        // The release goes to the peg that was pressed, as Qt does while a button is held, so the
        // hole's position is converted to the peg's coordinates and may lie outside the peg.
        const QPoint cible = pion(1)->mapFrom(fenetre.get(), rectTrou(1, 1).center());
        QTest::mouseRelease(pion(1), b, {}, cible);
        EXPECT_EQ(jeu().plateau().trou(1, 1).couleur, clSilver) << b;
    }
}

TEST_F(PlacementTest, theDragLastsUntilTheLeftButtonIsReleased) {
    PionPalette* p = pion(5);
    const QPoint cible = p->mapFrom(fenetre.get(), rectTrou(1, 4).center());
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(5, 5));
    // Released right over an open hole, so ending the drag here by mistake would drop the peg too
    // early.
    QTest::mouseRelease(p, Qt::RightButton, {}, cible); // another button: the drag goes on
    EXPECT_TRUE(fenetre->glisseEnCours());
    QTest::mouseRelease(p, Qt::LeftButton, {}, cible);
    EXPECT_FALSE(fenetre->glisseEnCours());
    EXPECT_EQ(jeu().plateau().trou(1, 4).couleur, clNavy);
}

TEST_F(PlacementTest, atFacileTheRowIsScoredOnceItsFourHolesAreFilled) {
    fenetre->BtFacileClick();
    const auto c = code();
    ASSERT_EQ(c.size(), 4u);
    std::vector<int> ligne(4);
    for (std::size_t i = 0; i < 4; ++i)
        ligne[i] = (c[i] + 1) % 6;
    joueLigne(1, ligne);
    EXPECT_FALSE(ctrl("BP1")->isHidden());
    // The fifth hole exists but is hidden at this level, and the row is scored without waiting for
    // it.
    EXPECT_TRUE(ctrl("Shape15")->isHidden());
    EXPECT_EQ(jeu().plateau().trou(1, 5).couleur, clSilver);
    EXPECT_FALSE(ctrl("Shape24")->isHidden());
    EXPECT_TRUE(ctrl("Shape25")->isHidden());
}

TEST_F(PlacementTest, afterTheGameNoDropIsTaken) {
    joueLigne(1, code()); // a win in row 1
    ASSERT_TRUE(jeu().PartieFinie);
    // Taken after the win, so the comparison covers the winning row as well as the rows that were
    // not reached.
    const auto avant = etatTrous();
    for (int c = 1; c <= 5; ++c)
        glisse(1, 2, c);
    glisse(1, 1, 1);
    EXPECT_EQ(etatTrous(), avant);
}

// The hole a press or a drop finds is, pixel for pixel over the board, the hole of the open row
// whose rectangle holds the point, and nothing anywhere else: at the start of a game, with a
// row frozen below the open one, and once the game is over.
TEST_F(PlacementTest, theHoleFoundUnderEachPixelIsAnOpenHoleContainingIt) {
    const auto verifieChaquePixel = [&](const char* quand) {
        // Zero when no row is open, as after the game; no pixel may then find a hole.
        const int ouverte = jeu().plateau().ligneOuverte();
        int trouves = 0;
        for (int y = 0; y < fenetre->height(); ++y) {
            for (int x = 0; x < 300; ++x) {
                const QPoint p(x, y);
                std::optional<PositionTrou> attendu;
                // The expected answer is worked out from the rectangles and the visible flags
                // alone, independently of the search under test.
                for (int c = 1; ouverte && c <= 6; ++c)
                    if (jeu().plateau().trou(ouverte, c).visible &&
                        rectTrou(ouverte, c).contains(p))
                        attendu = PositionTrou{ouverte, c};
                // trouOuvertSous takes a position on the screen, hence the conversion from the
                // window's coordinates.
                const auto trouve = fenetre->trouOuvertSous(fenetre->mapToGlobal(QPointF(p)));
                trouves += trouve ? 1 : 0;
                if (trouve != attendu) {
                    ADD_FAILURE() << quand << ": pixel " << x << "," << y;
                    // Stops at the first wrong pixel; a shifted hole would otherwise report
                    // hundreds of failures.
                    return;
                }
            }
        }
        // Agreement pixel by pixel would also hold if neither side found anything, so the total is
        // checked too: five holes of 22 * 25 pixels make 2750. It also shows that the 300 columns
        // scanned take in the whole of the open row.
        EXPECT_EQ(trouves, ouverte ? jeu().plateau().trousEnJeu(ouverte) * 22 * 25 : 0) << quand;
    };
    verifieChaquePixel("row 1 open");
    gelePremiereLigne();
    verifieChaquePixel("row 2 open, row 1 frozen");
    // The winning row ends the game, which leaves no row open for the last scan.
    joueLigne(2, code());
    ASSERT_TRUE(jeu().PartieFinie);
    verifieChaquePixel("game over");
}

} // namespace
