// The statistics of the games played in the window: counted as they are played, kept in
// TAVREL.INI across runs, and shown by F3 whatever command button has the focus.

#include "ClavierTest.h"
#include "DialogueStatistiques.h"
#include "FichierStatistiques.h"

#include <QPushButton>

namespace tavrel::test {
namespace {

constexpr std::size_t IdxNormal = 1;

// Games played with the mouse, and the window started again on the same file.
class StatistiquesFenetre : public FenetreTest {
protected:
    // The code's row: a win in row r after r - 1 rows that score nothing.
    void gagneEnLigne(int r) {
        for (int k = 1; k < r; ++k)
            joueLigne(k, rien());
        joueLigne(r, code());
        ASSERT_TRUE(jeu().PartieFinie);
    }
    void perd() {
        for (int k = 1; k <= 12; ++k)
            joueLigne(k, rien());
        ASSERT_TRUE(jeu().PartieFinie);
    }
    // A row with no peg in place.
    std::vector<int> rien() {
        std::vector<int> v = code();
        for (int& c : v)
            c = (c + 1) % 6;
        return v;
    }
    // Another run of the game on the same TAVREL.INI, as after a quit or a crash.
    void redemarre() {
        fenetre.reset();
        fichier = std::make_unique<FichierRecords>(cheminRecords);
        fenetre = std::make_unique<TTavrel>(
            ServicesTavrel{effets, *fichier, [this] { return graine++; }});
        demarre();
    }
    StatsNiveau normal() const { return fenetre->statistiques().totaux()[IdxNormal]; }
};

TEST_F(StatistiquesFenetre, EveryKindOfGameIsCountedAndKeptAfterQuitAndRestart) {
    demarre();                  // NORMAL, as at every start
    fenetre->BtNouvelleClick(); // a game set up and left before any row counts for nothing
    perd();
    fenetre->BtNouvelleClick();
    gagneEnLigne(1);
    fenetre->BtNouvelleClick();
    gagneEnLigne(3);
    fenetre->BtNouvelleClick();
    joueLigne(1, rien());
    fenetre->BtFacileClick(); // the NORMAL game is left with a row scored: abandoned
    joueLigne(1, rien());
    fenetre->BtQuitterClick(); // the FACILE game in progress is no abandon

    redemarre();
    const StatsNiveau s = normal();
    EXPECT_EQ(s.commencees, 4u);
    EXPECT_EQ(Gagnees(s), 2u);
    EXPECT_EQ(s.victoires[0], 1u);
    EXPECT_EQ(s.victoires[2], 1u);
    EXPECT_EQ(s.perdues, 1u);
    EXPECT_EQ(s.abandonnees, 1u);
    EXPECT_EQ(s.serieCourante, 0u);
    EXPECT_EQ(s.meilleureSerie, 2u);
    const StatsNiveau facile = fenetre->statistiques().totaux()[0];
    EXPECT_EQ(facile.commencees, 1u);
    EXPECT_EQ(Gagnees(facile) + facile.perdues + facile.abandonnees, 0u);

    // The next run goes on from there: its win starts a new streak, counted once.
    gagneEnLigne(2);
    fenetre->BtQuitterClick();
    redemarre();
    EXPECT_EQ(normal().commencees, 5u);
    EXPECT_EQ(normal().victoires[1], 1u);
    EXPECT_EQ(normal().serieCourante, 1u);
}

TEST_F(StatistiquesFenetre, GamesAreWrittenAsTheyEndAndWhenThePlayerLeavesByClosingTheWindow) {
    demarre();
    gagneEnLigne(1);
    fenetre->BtNouvelleClick();
    joueLigne(1, rien());
    fenetre->BtNouvelleClick(); // set aside, to be taken back
    joueLigne(1, rien());
    fenetre->BtNouvelleClick(); // takes its place: the first one is abandoned for good
    perd();
    // Each game's end is in the file at once, without leaving.
    enregistre();
    {
        CarnetStatistiques carnet;
        FichierStatistiques(cheminRecords).charge(carnet);
        EXPECT_EQ(carnet.totaux()[IdxNormal].perdues, 1u);
        EXPECT_EQ(carnet.totaux()[IdxNormal].abandonnees, 1u);
    }
    fenetre->close(); // the window manager's close, as Alt+F4
    redemarre();
    const StatsNiveau s = normal();
    EXPECT_EQ(s.commencees, 4u);
    EXPECT_EQ(s.victoires[0], 1u);
    // The second one, set aside when the program ended, is kept for the next run, not counted.
    EXPECT_EQ(s.abandonnees, 1u);
    EXPECT_EQ(s.perdues, 1u);
    EXPECT_EQ(s.meilleureSerie, 1u);
}

class StatistiquesClavier : public ClavierTest {
protected:
    // Presses F3 on the focused button and hands the open dialog to `voit`, then closes it: the
    // button keeps the window's focus. (With no window manager, the test gives the window back
    // its activation.)
    void ouvreStatistiques(const std::function<void(DialogueStatistiques&)>& voit) {
        const QString avant = nomFocus();
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<DialogueStatistiques*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            vu = true;
            voit(*boite);
            boite->reject();
        });
        tape(Qt::Key_F3);
        EXPECT_TRUE(vu);
        ASSERT_NE(fenetre->focusWidget(), nullptr);
        EXPECT_EQ(fenetre->focusWidget()->objectName(), avant);
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }
};

TEST_F(StatistiquesClavier, F3OnAnyCommandButtonShowsTheFiguresOfTheLevelInPlay) {
    tapeScript("11111"); // keyboard play counts as the mouse's does
    const bool premiereGagnee = code() == std::vector<int>{0, 0, 0, 0, 0};
    fenetre->BtNouvelleClick(); // the first game set aside unless it happened to be won
    std::string touches;
    for (int c : code())
        touches += char('1' + c);
    tapeScript(touches.c_str());
    ASSERT_TRUE(jeu().PartieFinie);
    for (const char* bouton : {"BtNouvelle", "BtDifficile", "BtQuitter"}) {
        SCOPED_TRACE(bouton);
        ctrl(QString::fromLatin1(bouton))->setFocus();
        ASSERT_EQ(nomFocus(), QString::fromLatin1(bouton));
        ouvreStatistiques([&](DialogueStatistiques& boite) {
            EXPECT_EQ(boite.windowTitle(), "Statistiques");
            EXPECT_EQ(boite.valeur("Parties commencées"), "2");
            EXPECT_EQ(boite.valeur("Gagnées"), premiereGagnee ? "2" : "1");
            // A game set aside is not abandoned until another takes its place for good.
            EXPECT_EQ(boite.valeur("Abandonnées"), "0");
            EXPECT_EQ(boite.valeur("Perdues"), "0");
        });
        // The key opened a window and played nothing.
        EXPECT_EQ(jeu().Niveau, "NORMAL");
        EXPECT_TRUE(jeu().PartieFinie);
    }
}

TEST_F(StatistiquesClavier, AResetFromTheDialogIsWrittenAtOnce) {
    joueLigne(1, code()); // a won game, counted and written at once
    ASSERT_EQ(Gagnees(fenetre->statistiques().totaux()[IdxNormal]), 1u);

    ouvreStatistiques([](DialogueStatistiques& boite) {
        boite.setConfirmation([](QWidget*, const QString& niveau) { return niveau == "Normal"; });
        boite.boutonReinitialiser()->click();
        EXPECT_EQ(boite.valeur("Gagnées"), "0");
    });
    enregistre(); // no Quitter
    CarnetStatistiques carnet;
    FichierStatistiques(cheminRecords).charge(carnet);
    EXPECT_EQ(carnet.totaux()[IdxNormal], StatsNiveau{});
    EXPECT_EQ(fenetre->statistiques().totaux()[IdxNormal], StatsNiveau{});
}

} // namespace
} // namespace tavrel::test
