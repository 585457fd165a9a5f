// Whole games played through the window with the mouse: counts shown beside each row, wins with
// their message and champion, a loss, level changes in the middle of a game, and a broken
// stored score shown in the error box.
#include "ControlesPlateau.h"
#include "DRLabel.h"
#include "FenetreTest.h"
#include "LecturePlateau.h"

#include <QDateTime>
#include <QFile>
#include <random>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The classic count over the code's length.
std::pair<int, int> compte(const std::vector<int>& code, const std::vector<int>& ligne) {
    // Each peg counts once. Pegs in place are taken out first, then each colour adds the smaller
    // of its two leftover counts. Code 0 0 1 2 3 against row 0 1 0 4 4: hole 1 matches, the
    // leftovers share one 0 and one 1, so the result is 1 in place and 2 misplaced.
    int bien = 0;
    // Indexed by colour, so both rows may hold only 0 to 5.
    std::array<int, 6> restesCode{}, restesLigne{};
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == ligne[i]) {
            ++bien;
        } else {
            ++restesCode[std::size_t(code[i])];
            ++restesLigne[std::size_t(ligne[i])];
        }
    }
    int mal = 0;
    for (std::size_t c = 0; c < 6; ++c)
        mal += std::min(restesCode[c], restesLigne[c]);
    return {bien, mal};
}

class PartieTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        demarre();
    }
    // A row that scores no win: every peg one colour further round the palette.
    std::vector<int> perdante() {
        // No peg is in place, but some may count as misplaced: code 0 1 2 3 5 gives 1 2 3 4 0,
        // where 0, 1, 2 and 3 still count. Reads the code at each call, so after a level change
        // the row has the new length.
        auto c = code();
        for (int& x : c)
            x = (x + 1) % 6;
        return c;
    }
    QString caption(const QString& nom) { return ctrl<QLabel>(nom)->text(); }
    QColor couleurPoints(int p) {
        return ctrl<Etiquette>(QStringLiteral("LabPts%1").arg(p))->couleur();
    }
    // Once a game is over all six covers are gone, and the code's pegs show up to the level's
    // number of holes n; those beyond it stay hidden.
    void codeRevele(std::size_t n) {
        for (int k = 1; k <= 6; ++k) {
            EXPECT_TRUE(ctrl(QStringLiteral("Lab%1").arg(k))->isHidden()) << k;
            EXPECT_EQ(ctrl(QStringLiteral("Shape%1").arg(k))->isHidden(), std::size_t(k) > n) << k;
        }
    }
};

TEST_F(PartieTest, everyScoredRowShowsTheClassicCountsBesideIt) {
    std::mt19937 alea(7);
    std::uniform_int_distribution<int> couleur(0, 5);
    const auto c = code();
    // Stops early if the game ends, as a row played after that would have no counts to compare.
    for (int r = 1; r <= 12 && !jeu().PartieFinie; ++r) {
        std::vector<int> ligne(c.size());
        for (int& x : ligne)
            x = couleur(alea);
        // A chance hit on the code would win and cut the run short, so it is swapped for a row
        // that can't win.
        if (ligne == c)
            ligne = perdante();
        joueLigne(r, ligne);
        const auto [bien, mal] = compte(c, ligne);
        SCOPED_TRACE(r);
        EXPECT_FALSE(ctrl(QStringLiteral("BP%1").arg(r))->isHidden());
        EXPECT_FALSE(ctrl(QStringLiteral("MP%1").arg(r))->isHidden());
        EXPECT_EQ(caption(QStringLiteral("BP%1").arg(r)), QString::number(bien));
        EXPECT_EQ(caption(QStringLiteral("MP%1").arg(r)), QString::number(mal));
        // A scored row is locked: none of its pegs takes the mouse any more.
        for (int col = 1; col <= 6; ++col)
            EXPECT_FALSE(ctrl(QStringLiteral("Shape%1%2").arg(r).arg(col))->isEnabled());
        // Scoring a row opens the next one. Row 12 has none after it, and column 6 stays hidden
        // because NORMAL has five holes.
        if (r < 12) {
            for (int col = 1; col <= 6; ++col)
                EXPECT_EQ(ctrl(QStringLiteral("Shape%1%2").arg(r + 1).arg(col))->isHidden(),
                          col > 5);
        }
    }
}

TEST_F(PartieTest, aWinInTheFirstRowPraisesTheNewChampionAndShowsTheRecord) {
    joueLigne(1, code());
    // The whole journal is compared, so the order matters too: both sounds, the message, then the
    // champion.
    EXPECT_EQ(effets.journal,
              (std::vector<std::string>{"son:EXCELLENT", "son:NIVSUP",
                                        "message:Vous êtes excellent !!!", "champion"}));
    // The score drops by ten a row: 120 for row 1 here, 40 for row 9 in the DIFFICILE test.
    EXPECT_EQ(jeu().records.ScoreNormal, "120");
    EXPECT_EQ(jeu().records.ChampionNormal, "ALPHA");
    EXPECT_EQ(ctrl<DRLabel>("LabChampion")->caption(), "CHAMPION EN TITRE: ALPHA");
    EXPECT_EQ(couleurPoints(120), QColor(255, 0, 0));
    EXPECT_EQ(couleurPoints(110), QColor(255, 255, 255));
    EXPECT_EQ(caption("BP1"), "5");
    codeRevele(5);
    // The record is in the file at once, without Quitter.
    enregistre();
    // A fresh Records filled from the file, so that the values can't come from the window's
    // memory.
    Records lus;
    FichierRecords(cheminRecords).Charge_Records(lus);
    EXPECT_EQ(lus.ScoreNormal, "120");
    EXPECT_EQ(lus.ChampionNormal, "ALPHA");
}

TEST_F(PartieTest, aWinInTheNinthRowAtDifficileSaysBravo) {
    fenetre->BtDifficileClick();
    for (int r = 1; r <= 8; ++r)
        joueLigne(r, perdante());
    // Neither the level change nor the eight losing rows leave an entry, so the list below comes
    // from the win alone.
    EXPECT_TRUE(effets.journal.empty());
    joueLigne(9, code());
    EXPECT_EQ(effets.journal,
              (std::vector<std::string>{"son:BRAVO", "message:Bravo...", "champion"}));
    EXPECT_EQ(jeu().records.ScoreDifficile, "40");
    EXPECT_EQ(couleurPoints(40), QColor(255, 0, 0));
    codeRevele(6);
}

TEST_F(PartieTest, twelveRowsWithoutAWinLoseTheGame) {
    // A copy taken before play, to show that a loss leaves all the records as they were.
    const Records avant = jeu().records;
    for (int r = 1; r <= 12; ++r)
        joueLigne(r, perdante());
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"son:ESSAYEZ"}));
    EXPECT_TRUE(jeu().PartieFinie);
    EXPECT_EQ(jeu().records, avant);
    codeRevele(5);
    EXPECT_FALSE(ctrl("BP12")->isHidden());
    EXPECT_FALSE(ctrl("BP1")->isHidden());
}

TEST_F(PartieTest, aWinEqualToTheRecordAsksForNoChampion) {
    // Set to exactly what a win in row 1 scores. A record has to be beaten, not equalled, so the
    // sounds and the message come but no "champion" entry.
    jeu().records.ScoreNormal = "120";
    jeu().records.ChampionNormal = "BETA";
    joueLigne(1, code());
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"son:EXCELLENT", "son:NIVSUP",
                                                        "message:Vous êtes excellent !!!"}));
    EXPECT_EQ(jeu().records.ChampionNormal, "BETA");
}

TEST_F(PartieTest, levelCommandsStartANewGameAtOnceWithTheirCoversAndWidths) {
    joueLigne(1, perdante()); // a game in progress
    struct Cas {
        void (TTavrel::*commande)();
        const char* niveau;
        bool lab5, lab6;
        int largeur, trous;
    };
    // The order matters: the widest level comes before and after the narrowest, so covers and
    // widths must both grow and shrink, and NORMAL comes twice because asking for the level
    // already in play also starts a new game.
    const Cas cas[] = {
        {&TTavrel::BtDifficileClick, "DIFFICILE", true, true, 198, 6},
        {&TTavrel::BtFacileClick, "FACILE", false, false, 148, 4},
        {&TTavrel::BtDifficileClick, "DIFFICILE", true, true, 198, 6},
        {&TTavrel::BtNormalClick, "NORMAL", true, false, 178, 5},
        {&TTavrel::BtNormalClick, "NORMAL", true, false, 178, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.niveau);
        (fenetre.get()->*c.commande)();
        EXPECT_EQ(jeu().Niveau, c.niveau);
        EXPECT_EQ(!ctrl("Lab5")->isHidden(), c.lab5);
        EXPECT_EQ(!ctrl("Lab6")->isHidden(), c.lab6);
        EXPECT_EQ(ctrl("FondPions")->width(), c.largeur);
        EXPECT_EQ(ctrl("ShapeFond")->width(), c.largeur);
        // On the first pass this proves that the count of the row scored above has been cleared
        // away.
        EXPECT_TRUE(ctrl("BP1")->isHidden());
        for (int col = 1; col <= 6; ++col) {
            EXPECT_EQ(ctrl(QStringLiteral("Shape1%1").arg(col))->isHidden(), col > c.trous);
            // Silver is the colour of an empty hole.
            EXPECT_EQ(ctrl<Forme>(QStringLiteral("Shape1%1").arg(col))->couleur(),
                      QColor(0xC0, 0xC0, 0xC0));
        }
        // Scoring row 1 had opened row 2; the new game closes it again.
        EXPECT_TRUE(ctrl("Shape21")->isHidden());
    }
    EXPECT_TRUE(effets.journal.empty()); // no cue, no message
    enregistre();
    EXPECT_TRUE(sectionsDe(cheminRecords).contains("PARTIE")) << "the game set aside is kept";
}

TEST_F(PartieTest, aStoredScoreThatIsNotANumberIsShownInTheErrorBoxAndTheGameGoesOn) {
    jeu().records.ScoreNormal = "abc";
    jeu().records.ChampionNormal = "GAMMA";
    // Has to be in place before the winning row, since that win brings up the box; what the box
    // showed is read from vue afterwards.
    const auto vue = repondBoite();
    joueLigne(1, code());
    EXPECT_EQ(vue->titre, "Tavrel");
    EXPECT_EQ(vue->texte, QString::fromUtf8("'abc' n'est pas une valeur entière correcte."));
    EXPECT_EQ(vue->icone, QMessageBox::Critical);
    EXPECT_EQ(vue->boutons, 1);
    // A score that can't be compared is left alone, and so is its champion, though the game itself
    // still ends as won.
    EXPECT_EQ(jeu().records.ScoreNormal, "abc");
    EXPECT_EQ(jeu().records.ChampionNormal, "GAMMA");
    EXPECT_TRUE(jeu().PartieFinie);
    codeRevele(5);
    // The window still plays: a new game opens row 1 again.
    fenetre->BtNouvelleClick();
    glisse(1, 1, 1);
    EXPECT_EQ(jeu().plateau().trou(1, 1).couleur, clWhite);
}

} // namespace

namespace {

// Two copies of the game on the same records file, as two windows of one player.
class DeuxCopiesTest : public PartieTest {
protected:
    // The base comes first because the second copy is built on its *fichier. The copy gets its own
    // effects and seeds, so its sounds and messages never mix with those in effets.
    void SetUp() override {
        PartieTest::SetUp();
        autre = std::make_unique<TTavrel>(
            ServicesTavrel{effetsAutre, *fichier, [this] { return graineAutre++; }});
        autre->FormActivate();
    }
    void TearDown() override {
        // Closed before the base fixture is taken down, as it was built on that fixture's file.
        autre.reset();
        PartieTest::TearDown();
    }
    // The other copy wins its game in row 1 and its champion is `nom`.
    void autreGagne(const std::string& nom) {
        effetsAutre.nomChampion = nom;
        // Read from the other copy's own board: its seeds differ, so this window's code would not
        // do.
        const Combinaison c = *CodeDuPlateau(autre->jeu().plateau(), autre->jeu().Niveau);
        for (int k = 0; k < c.longueur; ++k)
            autre->ShapeDragDrop(1, k + 1, c.pions[std::size_t(k)]);
        // The win must be saved before this window plays on. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(autre->gardien().attend(std::chrono::seconds(10)).has_value());
    }

    // Declared before autre, so that it is destroyed after the window that uses it.
    FauxEffets effetsAutre;
    std::uint64_t graineAutre = 1000;
    std::unique_ptr<TTavrel> autre;
};

TEST_F(DeuxCopiesTest, ATieWithWhatAnotherCopySetMeanwhileIsNoRecordAndItsChampionIsShown) {
    // This window was already open when BRUNO's score was saved, so the tie shows only if the win
    // is measured against what the file holds by then.
    autreGagne("BRUNO");  // 120 at NORMAL, saved at once
    joueLigne(1, code()); // 120 here too: only as much
    EXPECT_EQ(effets.journal, (std::vector<std::string>{"son:EXCELLENT", "son:NIVSUP",
                                                        "message:Vous êtes excellent !!!"}))
        << "no champion dialog";
    EXPECT_EQ(jeu().records.ChampionNormal, "BRUNO");
    EXPECT_EQ(ctrl<DRLabel>("LabChampion")->caption(), "CHAMPION EN TITRE: BRUNO");
    enregistre();
    Records lus;
    FichierRecords(cheminRecords).Charge_Records(lus);
    EXPECT_EQ(lus.ChampionNormal, "BRUNO");
}

TEST_F(DeuxCopiesTest, EachCopysGameInProgressIsKeptAndTheNextRunOffersTheNewestFirst) {
    // The two games get different colours, 2 here and 4 below, which is how they are told apart
    // after the restart.
    autre->ShapeDragDrop(1, 1, 2); // a peg there...
    ASSERT_TRUE(autre->gardien().attend(std::chrono::seconds(10)).has_value());
    // The second is written at a later moment (the file keeps milliseconds).
    const qint64 avant = QDateTime::currentMSecsSinceEpoch();
    // Waits for the clock to pass the moment just read, as two games stamped with the same
    // millisecond would have no newest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDateTime::currentMSecsSinceEpoch() > avant; }));
    fenetre->ShapeDragDrop(1, 1, 4);
    enregistre();
    // Both windows are gone before the next run starts, so both games are there to be offered.
    autre.reset();
    recree();
    fenetre->FormActivate();
    ASSERT_TRUE(jeu().partieGardee().has_value());
    EXPECT_EQ(jeu().partieGardee()->ouverte[0], 4) << "the newest first";
    // Taking back the first game makes room for the other to be offered.
    fenetre->ReprendPartie();
    ASSERT_TRUE(jeu().partieGardee().has_value()) << "then the other";
    EXPECT_EQ(jeu().partieGardee()->ouverte[0], 2);
}

} // namespace
