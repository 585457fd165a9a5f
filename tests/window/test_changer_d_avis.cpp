// A player who changes their mind, in the window: Return, which presses the focused button, scores
// first a full row that waits; a click on that row's counts' place scores it too; giving up hands
// the focus to "Nouvelle partie"; the announcements of undo, redo, a waiting row and a give-up;
// the demanding mode kept in the file and its refusal announced.
#include "Annonces.h"
#include "ClavierTest.h"
#include "OptionsJeu.h"

#include <QMouseEvent>

namespace tavrel::test {
namespace {

class ChangerDAvisTest : public ClavierTest {
protected:
    QString annonce() { return fenetre->annonces().derniere(); }
    // A left press and release at `pos` of the window, as the window system sends them to the
    // control there.
    void clic(QPoint pos) {
        QWidget* cible = fenetre->childAt(pos) ? fenetre->childAt(pos) : fenetre.get();
        QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(fenetre.get(), pos));
    }
};

TEST_F(ChangerDAvisTest, ReturnPressesTheFocusedButtonUnlessAFullRowWaits) {
    struct Cas {
        bool valider;
        const char* focus;
        bool attendue; // the row scored by Return; otherwise the focused button pressed
    };
    for (const Cas& c : {Cas{false, "BtNouvelle", false}, Cas{true, "BtNouvelle", true},
                         Cas{true, "BtFacile", true}, Cas{true, "BtQuitter", true}}) {
        SCOPED_TRACE(std::string(c.focus) + (c.valider ? ", option on" : ", option off"));
        fenetre->BtNormalClick();
        fenetre->setValider(c.valider);
        const auto rangee = perdante();
        tapeCouleurs({rangee.begin(), rangee.end() - 1});
        ctrl<QWidget>(c.focus)->setFocus();
        if (c.valider) {
            tapeCouleurs({rangee.back()});
            ASSERT_TRUE(jeu().rangeeEnAttente());
            EXPECT_EQ(annonce(), QStringLiteral("Rangée 1 complète : Entrée pour la valider."));
        }
        const int partie = fenetre->annonces().nombre();
        tape(Qt::Key_Return);
        if (c.attendue) {
            EXPECT_EQ(jeu().plateau().ligneOuverte(), 2);
            EXPECT_EQ(jeu().Niveau, "NORMAL");
            EXPECT_EQ(nomFocus(), c.focus) << "the focus stays";
            EXPECT_TRUE(annonce().startsWith(QStringLiteral("Rangée 1 : ")))
                << annonce().toStdString();
        } else {
            // "Nouvelle partie" pressed: the game with its four pegs set aside, a new one.
            EXPECT_EQ(ligne(1), ".....");
            EXPECT_TRUE(jeu().partieGardee());
            EXPECT_GT(fenetre->annonces().nombre(), partie);
            EXPECT_TRUE(annonce().startsWith(QStringLiteral("Nouvelle partie")))
                << annonce().toStdString();
        }
    }
    fenetre->setValider(false);
}

TEST_F(ChangerDAvisTest, AClickOnTheWaitingRowsCountsScoresItAndElsewhereDoesNot) {
    fenetre->setValider(true);
    const auto rangee = perdante();
    tapeCouleurs(rangee);
    ASSERT_TRUE(jeu().rangeeEnAttente());
    const QRect bien = ctrl<QWidget>("BP1")->geometry().translated(
        ctrl<QWidget>("BP1")->parentWidget()->mapTo(fenetre.get(), QPoint()));
    const QRect mal = ctrl<QWidget>("MP1")->geometry().translated(
        ctrl<QWidget>("MP1")->parentWidget()->mapTo(fenetre.get(), QPoint()));
    // Row 2's counts' place and the background beside row 1's: the row still waits.
    const QRect bien2 = ctrl<QWidget>("BP2")->geometry().translated(
        ctrl<QWidget>("BP2")->parentWidget()->mapTo(fenetre.get(), QPoint()));
    for (const QPoint ailleurs :
         {bien2.center(), bien.center() + QPoint(0, 20), QPoint(247, 100)}) {
        clic(ailleurs);
        EXPECT_TRUE(jeu().rangeeEnAttente()) << ailleurs.x() << "," << ailleurs.y();
    }
    QTest::mouseClick(fenetre.get(), Qt::RightButton, {}, mal.center());
    EXPECT_TRUE(jeu().rangeeEnAttente()) << "a right click opens no count";
    clic(mal.center());
    EXPECT_EQ(jeu().plateau().ligneOuverte(), 2) << "Mal placés";
    tapeCouleurs(perdante());
    ASSERT_TRUE(jeu().rangeeEnAttente());
    clic(bien2.center());
    EXPECT_EQ(jeu().plateau().ligneOuverte(), 3) << "Bien placés";
    fenetre->setValider(false);
}

TEST_F(ChangerDAvisTest, TheDemandingModeIsKeptInTheFileOnceChosenAndItsRefusalAnnounced) {
    const auto fichierTexte = [this] {
        QFile f(cheminRecords);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_FALSE(fenetre->exigeant());
    EXPECT_FALSE(jeu().exigeant());
    fenetre->setValider(true);
    fenetre->setValider(false);
    enregistre();
    ASSERT_TRUE(fichierTexte().contains("Valider=0"));
    EXPECT_FALSE(fichierTexte().contains("Exigeant")) << "never chosen: no key";

    fenetre->setExigeant(true);
    EXPECT_TRUE(jeu().exigeant());
    enregistre();
    EXPECT_TRUE(fichierTexte().contains("Exigeant=1\n"));
    EXPECT_TRUE(FichierOptions(cheminRecords).charge().exigeant);

    // Row 1 again, whose colours are none where the code has them: refused, its pegs left.
    const auto rangee = perdante();
    tapeCouleurs(rangee);
    ASSERT_EQ(jeu().plateau().ligneOuverte(), 2);
    effets.journal.clear();
    const int avant = fenetre->annonces().nombre();
    tapeCouleurs(rangee);
    EXPECT_EQ(jeu().plateau().ligneOuverte(), 2);
    EXPECT_EQ(ligne(2), ligne(1));
    const std::string raison = "Cette rangée ne peut pas être le code : la rangée 1 a eu 0 bien "
                               "placé, ce code lui en donnerait 5.";
    EXPECT_EQ(std::count(effets.journal.begin(), effets.journal.end(), "message:" + raison), 1);
    EXPECT_EQ(annonce(), QStringLiteral("Rangée 2 refusée. ") + QString::fromStdString(raison));
    EXPECT_EQ(fenetre->annonces().nombre(), avant + 1) << "said once";

    // Without "Valider chaque rangée" the refused row does not wait: Return keeps pressing the
    // focused button, and the game with its pegs is set aside by "Nouvelle partie".
    EXPECT_FALSE(jeu().rangeeEnAttente());
    ctrl<QWidget>("BtNouvelle")->setFocus();
    tape(Qt::Key_Return);
    EXPECT_EQ(std::count_if(effets.journal.begin(), effets.journal.end(),
                            [](const std::string& e) { return e.rfind("message:", 0) == 0; }),
              1)
        << "no second refusal";
    EXPECT_EQ(ligne(1), ".....");
    EXPECT_TRUE(jeu().partieGardee());

    // Read back by the next run.
    recree();
    EXPECT_TRUE(fenetre->exigeant());
    EXPECT_TRUE(jeu().exigeant()) << "the rules take it from the start";
    fenetre->setExigeant(false);
    enregistre();
    EXPECT_TRUE(fichierTexte().contains("Exigeant=0\n"));
}

TEST_F(ChangerDAvisTest, UndoAndRedoKeysAreAnnouncedAndFollowTheRing) {
    tapeCouleurs({0, 1, 2}); // the ring on hole 4
    tape(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ligne(1), "BJ...");
    EXPECT_EQ(colonneCurseur(), 3);
    QTRY_COMPARE(annonce(), QStringLiteral("Annulé : Rangée 1, trou 3 : vide."));
    tape(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ligne(1), "BJV..");
    QTRY_COMPARE(annonce(), QStringLiteral("Rétabli : Rangée 1, trou 3 : vert."));
    tape(Qt::Key_Z, Qt::ControlModifier);
    tape(Qt::Key_Z, Qt::ControlModifier);
    tape(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ligne(1), "BJ...");
    EXPECT_EQ(colonneCurseur(), 2);
}

TEST_F(ChangerDAvisTest, GivingUpShowsTheCodeAndReturnOnNouvellePartieStartsTheNext) {
    ctrl<QWidget>("BtDifficile")->setFocus();
    fenetre->Abandonne();
    EXPECT_FALSE(jeu().PartieFinie) << "no peg placed: nothing to give up";
    tapeCouleurs({3});
    fenetre->Abandonne();
    ASSERT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(nomFocus(), "BtNouvelle");
    EXPECT_TRUE(annonce().startsWith(QStringLiteral("Partie abandonnée. Code : ")));
    EXPECT_TRUE(annonce().endsWith(QStringLiteral(". Entrée : nouvelle partie.")));
    EXPECT_TRUE(effets.journal.empty()) << "no cue, no message: " << effets.journal.front();
    tape(Qt::Key_Return);
    EXPECT_FALSE(jeu().PartieFinie);
    EXPECT_EQ(ligne(1), ".....");
    EXPECT_FALSE(jeu().partieGardee()) << "a game given up is not kept";
}

} // namespace
} // namespace tavrel::test
