// During a drag from the palette the keyboard does nothing: no key reaches the focused button,
// the help key or the tab order until the left button is released; then they all act again.
#include "Aide.h"
#include "CommandesTavrel.h"
#include "FenetreTest.h"

using namespace tavrel;
using namespace tavrel::test;

namespace {

class GlisseClavierTest : public FenetreTest {};

TEST_F(GlisseClavierTest, noKeyActsWhileAPegIsDraggedAndEveryKeyActsAgainAfterTheRelease) {
    Aide aide;
    installeTouchesAide(aide, toucheDe("Aide").key());
    fenetre->setAide(&aide);
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    demarre();
    auto* nouvelle = ctrl(QStringLiteral("BtNouvelle"));
    nouvelle->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), nouvelle);
    glisse(1, 1, 1);
    ASSERT_EQ(jeu().plateau().trou(1, 1).couleur, clWhite);

    glisseVers(2, rectTrou(1, 2).center(), [&] {
        ASSERT_TRUE(fenetre->glisseEnCours());
        for (const auto touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_F1, Qt::Key_Tab,
                                  Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_F5})
            QTest::keyClick(QApplication::focusWidget(), touche);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    });
    EXPECT_FALSE(fenetre->glisseEnCours());
    // The drop still lands; the game, the focus and the help are as they were.
    EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clYellow);
    EXPECT_EQ(jeu().plateau().trou(1, 1).couleur, clWhite) << "a key started a new game";
    EXPECT_EQ(QApplication::focusWidget(), nouvelle) << "a key moved the focus";
    EXPECT_EQ(aide.fenetre(), nullptr) << "F1 opened the help during the drag";
    EXPECT_TRUE(effets.journal.empty());

    // Released, the keys act again: F1 opens the help, Space on "Nouvelle partie" a new game.
    QTest::keyClick(nouvelle, Qt::Key_F1);
    ASSERT_NE(aide.fenetre(), nullptr);
    aide.fenetre()->close();
    QApplication::setActiveWindow(fenetre.get());
    nouvelle->setFocus();
    QTest::keyClick(nouvelle, Qt::Key_Space);
    EXPECT_EQ(jeu().plateau().trou(1, 1).couleur, clSilver);
    EXPECT_EQ(jeu().plateau().trou(1, 2).couleur, clSilver);
}

} // namespace
