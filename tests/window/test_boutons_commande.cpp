// The command buttons as the player meets them in the window: a mouse click runs the command
// and leaves the keyboard focus where it was; the champion caption takes the window's colour.
#include "ColorButton.h"
#include "DRLabel.h"
#include "FenetreTest.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

class BoutonsCommande : public FenetreTest {
protected:
    void montre() {
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        QApplication::setActiveWindow(fenetre.get());
        QTRY_COMPARE(QApplication::focusWidget(), ctrl("BtNouvelle"));
        demarre();
    }
    void clique(const char* nom) {
        QTest::mouseClick(ctrl(nom), Qt::LeftButton, {}, QPoint(60, 12));
    }
};

TEST_F(BoutonsCommande, AMouseClickRunsTheCommandAndLeavesTheFocusWhereItWas) {
    montre();
    for (const char* nom : {"BtDifficile", "BtFacile", "BtNormal", "BtNouvelle"}) {
        clique(nom);
        EXPECT_EQ(QApplication::focusWidget(), ctrl("BtNouvelle")) << nom;
    }
    EXPECT_EQ(jeu().Niveau, "NORMAL"); // the last level clicked
}

TEST_F(BoutonsCommande, SpaceAfterAClickRunsTheFocusedButtonNotTheClickedOne) {
    montre();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ctrl("BtFacile"));
    clique("BtDifficile");
    ASSERT_EQ(jeu().Niveau, "DIFFICILE");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(jeu().Niveau, "FACILE");
}

TEST_F(BoutonsCommande, TheChampionCaptionTakesTheWindowsMaroon) {
    EXPECT_EQ(ctrl<DRLabel>("LabChampion")->color(), TColor(0x00000080));
}

} // namespace
