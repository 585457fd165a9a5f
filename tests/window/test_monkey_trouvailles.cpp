// Faults the random pointer found, each pinned down with the pointer events that showed it.
#include "FenetreTest.h"
#include "MonkeyPointeur.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

class TrouvaillesTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        demarre();
    }
    QPoint centrePion(int k) {
        const PionPalette* p = pion(k);
        return p->mapTo(fenetre.get(), p->rect().center());
    }
    // A drag from palette peg k to hole (r, c), all through the window system's pointer.
    void glissePointeur(MonkeyPointeur& souris, int k, int r, int c) {
        souris.presse(Qt::LeftButton, centrePion(k));
        souris.deplace(rectTrou(r, c).center());
        souris.relache(Qt::LeftButton, rectTrou(r, c).center());
    }
};

TEST_F(TrouvaillesTest, anotherButtonPressedDuringADragLeavesTheHoleUnderThePointerAlone) {
    for (Qt::MouseButton autre : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(autre));
        MonkeyPointeur souris(*fenetre);
        glissePointeur(souris, 3, 1, 2);
        ASSERT_EQ(jeu().plateau().trou(1, 2).couleur, clGreen);

        const QPoint trou = rectTrou(1, 2).center();
        souris.presse(Qt::LeftButton, centrePion(4));
        souris.deplace(trou);
        souris.presse(autre, trou);
        EXPECT_TRUE(fenetre->glisseEnCours());
        EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clGreen);
        souris.relache(autre, trou);
        EXPECT_TRUE(fenetre->glisseEnCours());
        EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clGreen);

        souris.relache(Qt::LeftButton, trou); // the drag itself still drops
        EXPECT_FALSE(fenetre->glisseEnCours());
        EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clRed);

        souris.presse(autre, trou); // and once it is over, the same press empties the hole
        souris.relache(autre, trou);
        EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clSilver);
    }
}

} // namespace
