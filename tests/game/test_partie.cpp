#include "Banc.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using Journal = std::vector<std::string>;

void choisit(Jeu& jeu, const std::string& niveau) {
    if (niveau == "FACILE")
        jeu.BtFacileClick();
    else if (niveau == "NORMAL")
        jeu.BtNormalClick();
    else
        jeu.BtDifficileClick();
}

const std::string Excellent = "message Vous \xc3\xaates excellent !!!";
const std::string Bravo = "message Bravo...";

struct CasPartie {
    std::string niveau;
    int gagnante; // 0 for a lost game
    Journal effets;

    friend void PrintTo(const CasPartie& c, std::ostream* os) {
        *os << c.niveau << (c.gagnante ? " won in row " + std::to_string(c.gagnante) : " lost");
    }
};

class PartieEntiere : public testing::TestWithParam<CasPartie> {};

TEST_P(PartieEntiere, EndsWithTheCodeRevealedAndTheRightCuesMessageAndRecord) {
    const CasPartie& cas = GetParam();
    Banc b;
    choisit(b.jeu, cas.niveau);
    b.verifie("the level command");
    ASSERT_TRUE(b.journal.empty()) << "a new game plays no cue";
    const Rangee code = b.code();

    b.partie(cas.gagnante);

    EXPECT_EQ(b.journal, cas.effets);
    EXPECT_TRUE(b.jeu.PartieFinie);
    const int derniere = cas.gagnante == 0 ? 12 : cas.gagnante;
    const Plateau& p = b.jeu.plateau();
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(p.trou(r, 1).visible, r <= derniere) << "row " << r;
        EXPECT_EQ(p.bienPlaces(r).visible, r <= derniere) << "BP" << r;
        for (int c = 1; c <= 6; ++c)
            EXPECT_FALSE(p.trou(r, c).visible && p.trou(r, c).actif) << "Shape" << r << c;
    }
    const int n = b.longueur();
    EXPECT_EQ(p.bienPlaces(derniere).caption == std::to_string(n), cas.gagnante != 0);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(p.pionCode(k).visible, k <= n) << "Shape" << k;
        EXPECT_FALSE(p.cacheVisible(k)) << "Lab" << k;
    }
    EXPECT_EQ(b.code(), code) << "the code does not change during a game";

    Records attendu = AucunRecord;
    if (cas.gagnante) {
        const std::string points = std::to_string((13 - cas.gagnante) * 10);
        (cas.niveau == "FACILE"   ? attendu.ScoreFacile
         : cas.niveau == "NORMAL" ? attendu.ScoreNormal
                                  : attendu.ScoreDifficile) = points;
        (cas.niveau == "FACILE"   ? attendu.ChampionFacile
         : cas.niveau == "NORMAL" ? attendu.ChampionNormal
                                  : attendu.ChampionDifficile) = "ALPHA";
        EXPECT_EQ(p.couleurPoints(std::stoi(points)), clRed);
        EXPECT_EQ(p.champion(), "CHAMPION EN TITRE: ALPHA");
    }
    EXPECT_EQ(b.jeu.records, attendu);
}

const Journal FinExcellente{"son EXCELLENT", "son NIVSUP", Excellent, "champion"};
const Journal FinExcellenteDifficile{"son EXCELLENT", Excellent, "champion"};
const Journal FinBravo{"son BRAVO", Bravo, "champion"};
const Journal FinPerdue{"son ESSAYEZ"};

INSTANTIATE_TEST_SUITE_P(
    Parties, PartieEntiere,
    testing::Values(CasPartie{"FACILE", 1, FinExcellente}, CasPartie{"NORMAL", 1, FinExcellente},
                    CasPartie{"DIFFICILE", 1, FinExcellenteDifficile},
                    CasPartie{"FACILE", 8, FinExcellente}, CasPartie{"NORMAL", 8, FinExcellente},
                    CasPartie{"DIFFICILE", 8, FinExcellenteDifficile},
                    CasPartie{"FACILE", 9, FinBravo}, CasPartie{"NORMAL", 9, FinBravo},
                    CasPartie{"DIFFICILE", 9, FinBravo}, CasPartie{"NORMAL", 5, FinExcellente},
                    CasPartie{"FACILE", 12, FinBravo}, CasPartie{"NORMAL", 12, FinBravo},
                    CasPartie{"DIFFICILE", 12, FinBravo}, CasPartie{"FACILE", 0, FinPerdue},
                    CasPartie{"NORMAL", 0, FinPerdue}, CasPartie{"DIFFICILE", 0, FinPerdue}));

TEST(Traitement, RunsEveryStepOfAWinningRowInOrder) {
    Banc b;
    b.jeu.BtNormalClick();
    const Rangee code = b.code();
    b.joue(1, b.rateeEn(1));
    std::string scorePendantLeDialogue;
    b.effets.pendantChampion_ = [&] { scorePendantLeDialogue = b.jeu.records.ScoreNormal; };
    // Row 2 up to its last hole, then watch the last drop.
    for (int c = 1; c <= 4; ++c)
        b.jeu.Depose(2, c, code[static_cast<std::size_t>(c - 1)]);
    b.journal.clear();
    b.observe();
    b.jeu.Depose(2, 5, code[4]);
    const Journal attendu{
        "elt Shape25", "elt Shape21", "elt Shape22", "elt Shape23",     "elt Shape24",
        "elt Shape25", "elt Shape26", "elt BP2",     "elt MP2",         "elt Lab1",
        "elt Lab2",    "elt Lab3",    "elt Lab4",    "elt Lab5",        "elt Shape1",
        "elt Shape2",  "elt Shape3",  "elt Shape4",  "elt Shape5",      "son EXCELLENT",
        "son NIVSUP",  Excellent,     "champion",    "elt LabChampion", "elt LabPts110"};
    EXPECT_EQ(b.journal, attendu);
    EXPECT_EQ(scorePendantLeDialogue, "110");
    EXPECT_EQ(b.jeu.plateau().bienPlaces(2).caption, "5");
    EXPECT_EQ(b.jeu.plateau().malPlaces(2).caption, "0");
    EXPECT_FALSE(b.jeu.plateau().trou(3, 1).visible) << "no row opens after a win";
}

TEST(Traitement, OpensTheNextRowAfterARowThatDoesNotWin) {
    Banc b;
    b.jeu.BtDifficileClick();
    const Rangee r = b.rateeEn(1);
    for (int c = 1; c <= 5; ++c)
        b.jeu.Depose(1, c, r[static_cast<std::size_t>(c - 1)]);
    b.journal.clear();
    b.observe();
    b.jeu.Depose(1, 6, r[5]);
    const Journal attendu{"elt Shape16", "elt Shape11", "elt Shape12", "elt Shape13",
                          "elt Shape14", "elt Shape15", "elt Shape16", "elt BP1",
                          "elt MP1",     "elt Shape21", "elt Shape22", "elt Shape23",
                          "elt Shape24", "elt Shape25", "elt Shape26"};
    EXPECT_EQ(b.journal, attendu);
    EXPECT_FALSE(b.jeu.PartieFinie);
    b.verifie("the row");
}

struct CasRecord {
    std::string stocke;
    int gagnante;
    bool nouveau;

    friend void PrintTo(const CasRecord& c, std::ostream* os) {
        *os << "'" << c.stocke << "' against a win in row " << c.gagnante;
    }
};

class Record : public testing::TestWithParam<CasRecord> {};

TEST_P(Record, IsBeatenOnlyByAStrictlyHigherScore) {
    const CasRecord& cas = GetParam();
    Banc b;
    b.jeu.records.ScoreNormal = cas.stocke;
    b.jeu.records.ChampionNormal = "ANCIEN";
    b.jeu.BtNormalClick();
    b.partie(cas.gagnante);
    Records attendu = AucunRecord;
    attendu.ScoreNormal = cas.nouveau ? std::to_string((13 - cas.gagnante) * 10) : cas.stocke;
    attendu.ChampionNormal = cas.nouveau ? "ALPHA" : "ANCIEN";
    EXPECT_EQ(b.jeu.records, attendu);
    EXPECT_EQ(b.journal.back() == "champion", cas.nouveau);
}

INSTANTIATE_TEST_SUITE_P(Scores, Record,
                         testing::Values(CasRecord{"ERROR", 12, true}, CasRecord{"ERROR", 1, true},
                                         CasRecord{"80", 5, false}, CasRecord{"79", 5, true},
                                         CasRecord{"81", 5, false}, CasRecord{"120", 1, false},
                                         CasRecord{"120", 2, false}, CasRecord{"10", 11, true},
                                         CasRecord{"  70", 5, true}, CasRecord{"$50", 5, false},
                                         CasRecord{"0x4F", 5, true}, CasRecord{"-5", 12, true},
                                         CasRecord{"0", 12, true}, CasRecord{"080", 5, false}));

TEST(Record, KeepsTheNameAsTypedEvenEmpty) {
    Banc b;
    b.effets.nom_ = "";
    b.jeu.BtFacileClick();
    b.partie(3);
    EXPECT_EQ(b.jeu.records.ScoreFacile, "100");
    EXPECT_EQ(b.jeu.records.ChampionFacile, "");
    EXPECT_EQ(b.jeu.plateau().champion(), "CHAMPION EN TITRE: ");
    EXPECT_EQ(b.jeu.plateau().couleurPoints(100), clRed);
}

class RecordIllisible : public testing::TestWithParam<std::string> {};

TEST_P(RecordIllisible, StopsTheTurnWithTheConversionErrorAndLeavesTheRecord) {
    const std::string stocke = GetParam();
    Banc b;
    b.jeu.records.ScoreDifficile = stocke;
    b.jeu.records.ChampionDifficile = "ANCIEN";
    b.jeu.BtDifficileClick();
    const Records avant = b.jeu.records;
    const auto avantPoints = [&] {
        std::vector<PegColor> v;
        for (int p = 10; p <= 120; p += 10)
            v.push_back(b.jeu.plateau().couleurPoints(p));
        return v;
    };
    const auto points = avantPoints();
    const std::string caption = b.jeu.plateau().champion();
    for (int r = 1; r < 4; ++r)
        b.joue(r, b.rateeEn(r));
    const Rangee code = b.code();
    for (int c = 1; c < 6; ++c)
        b.jeu.Depose(4, c, code[static_cast<std::size_t>(c - 1)]);
    try {
        b.jeu.Depose(4, 6, code[5]);
        ADD_FAILURE() << "the stored score '" << stocke << "' was compared";
    } catch (const ErreurConversion& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + stocke + "' n'est pas une valeur enti\xc3\xa8re correcte");
    }
    EXPECT_EQ(b.journal, (Journal{"son EXCELLENT", Excellent}));
    EXPECT_EQ(b.jeu.records, avant);
    EXPECT_EQ(avantPoints(), points);
    EXPECT_EQ(b.jeu.plateau().champion(), caption);
    EXPECT_TRUE(b.jeu.PartieFinie);
    b.verifie("the failed record test");
    EXPECT_FALSE(b.jeu.plateau().trou(5, 1).visible);
}

INSTANTIATE_TEST_SUITE_P(Textes, RecordIllisible,
                         testing::Values("abc", "", "70 ", "error", "1e2", "99999999999"));

TEST(NouvellePartie, InTheMiddleOfAGameWipesEveryRowCounterAndTheOldCode) {
    Banc b;
    b.jeu.BtNormalClick();
    for (int r = 1; r <= 3; ++r)
        b.joue(r, b.rateeEn(r));
    b.jeu.Depose(4, 2, 3);
    const std::string bp1 = b.jeu.plateau().bienPlaces(1).caption;
    const std::uint64_t graines = b.graine;
    b.jeu.BtNouvelleClick();
    b.verifie("the new game");
    EXPECT_EQ(b.graine, graines + 1) << "each new game takes a fresh seed";
    const Plateau& p = b.jeu.plateau();
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(p.trou(r, c).couleur, clSilver);
            EXPECT_TRUE(p.trou(r, c).actif);
            EXPECT_EQ(p.trou(r, c).visible, r == 1 && c <= 5) << "Shape" << r << c;
        }
        EXPECT_FALSE(p.bienPlaces(r).visible);
        EXPECT_FALSE(p.malPlaces(r).visible);
    }
    EXPECT_EQ(p.bienPlaces(1).caption, bp1) << "captions stay until the row is scored again";
    EXPECT_TRUE(b.journal.empty());
}

TEST(NouvellePartie, AfterAnEndedGameHidesTheCodeBehindItsCoversAgain) {
    Banc b;
    b.jeu.BtDifficileClick();
    b.partie(2);
    ASSERT_TRUE(b.jeu.PartieFinie);
    b.jeu.BtNouvelleClick();
    b.verifie("the new game");
    EXPECT_FALSE(b.jeu.PartieFinie);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(b.jeu.plateau().pionCode(k).visible);
        EXPECT_TRUE(b.jeu.plateau().cacheVisible(k));
    }
}

struct Bascule {
    std::string depuis, vers;
    bool lab5, lab6;
    int largeur, trous;

    friend void PrintTo(const Bascule& c, std::ostream* os) { *os << c.depuis << " to " << c.vers; }
};

class ChangementDeNiveau : public testing::TestWithParam<Bascule> {};

TEST_P(ChangementDeNiveau, SetsCoversWidthsAndStartsAGameAtTheNewLevel) {
    const Bascule& cas = GetParam();
    Banc b;
    choisit(b.jeu, cas.depuis);
    b.joue(1, b.rateeEn(1));
    b.jeu.Depose(2, 1, 0);
    b.jeu.records = {"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"};
    choisit(b.jeu, cas.vers);
    b.verifie("the level change");
    const Plateau& p = b.jeu.plateau();
    EXPECT_EQ(b.jeu.Niveau, cas.vers);
    EXPECT_EQ(p.cacheVisible(5), cas.lab5);
    EXPECT_EQ(p.cacheVisible(6), cas.lab6);
    EXPECT_EQ(p.largeurFonds(), cas.largeur);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(p.trou(1, c).visible, c <= cas.trous) << "Shape1" << c;
    for (int k = cas.trous + 1; k <= 6; ++k)
        EXPECT_EQ(p.pionCode(k).couleur, clMaroon) << "Shape" << k;
    EXPECT_FALSE(p.trou(2, 1).visible);
    EXPECT_TRUE(b.journal.empty()) << "changing level plays nothing";
    EXPECT_EQ(b.jeu.records, AucunRecord);
}

INSTANTIATE_TEST_SUITE_P(Niveaux, ChangementDeNiveau,
                         testing::Values(Bascule{"DIFFICILE", "FACILE", false, false, 148, 4},
                                         Bascule{"FACILE", "DIFFICILE", true, true, 198, 6},
                                         Bascule{"FACILE", "NORMAL", true, false, 178, 5},
                                         Bascule{"DIFFICILE", "NORMAL", true, false, 178, 5},
                                         Bascule{"NORMAL", "FACILE", false, false, 148, 4},
                                         Bascule{"NORMAL", "NORMAL", true, false, 178, 5},
                                         Bascule{"FACILE", "FACILE", false, false, 148, 4}));

TEST(NouvellePartie, DrawsAFreshCodeOnEachClickOfTheSameLevel) {
    Banc b;
    b.jeu.BtNormalClick();
    const std::uint64_t graines = b.graine;
    b.jeu.BtNormalClick();
    EXPECT_EQ(b.graine, graines + 1);
}

TEST(NouvellePartie, AtFacileFromAFreshWindowLeavesLab5AsTheWindowHadIt) {
    Banc b;
    b.jeu.Niveau = "FACILE";
    b.jeu.BtNouvelleClick();
    const Plateau& p = b.jeu.plateau();
    EXPECT_TRUE(p.cacheVisible(5)) << "a new game shows covers, it never hides them";
    EXPECT_FALSE(p.cacheVisible(6));
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(p.trou(1, c).visible, c <= 4);
    EXPECT_EQ(p.pionCode(5).couleur, clMaroon);
    EXPECT_EQ(p.pionCode(6).couleur, clMaroon);
}

TEST(LigneComplete, WaitsForEveryHoleInPlay) {
    Banc b;
    b.jeu.BtNormalClick();
    b.observe();
    for (int c = 1; c <= 4; ++c) {
        b.jeu.Depose(1, c, c);
        b.verifie("a drop");
    }
    b.jeu.Vide(1, 2);
    b.jeu.Depose(1, 5, 0);
    EXPECT_EQ(b.journal, (Journal{"elt Shape11", "elt Shape12", "elt Shape13", "elt Shape14",
                                  "elt Shape12", "elt Shape15"}));
    EXPECT_FALSE(b.jeu.plateau().bienPlaces(1).visible);
    EXPECT_TRUE(b.jeu.plateau().trou(1, 5).actif);
    b.jeu.Depose(1, 2, 5);
    EXPECT_TRUE(b.jeu.plateau().bienPlaces(1).visible);
    b.verifie("the last drop");
}

TEST(LigneComplete, AtFacileScoresFourHolesAndLeavesFiveAndSixEmpty) {
    Banc b;
    b.jeu.BtFacileClick();
    b.joue(1, b.rateeEn(1));
    const Plateau& p = b.jeu.plateau();
    EXPECT_TRUE(p.bienPlaces(1).visible);
    for (int c = 5; c <= 6; ++c) {
        EXPECT_EQ(p.trou(1, c).couleur, clSilver);
        EXPECT_FALSE(p.trou(1, c).visible);
        EXPECT_FALSE(p.trou(2, c).visible);
    }
    EXPECT_TRUE(p.trou(2, 4).visible);
}

TEST(DeposeEtVide, DoNothingOnAHoleThatIsNotOpen) {
    Banc b;
    b.jeu.BtNormalClick();
    b.joue(1, b.rateeEn(1));
    b.observe();
    const std::vector<std::pair<int, int>> fermes{{1, 1}, {1, 5}, {1, 6}, {2, 6}, {3, 1}, {12, 5}};
    for (auto [r, c] : fermes) {
        b.jeu.Depose(r, c, 2);
        b.jeu.Vide(r, c);
    }
    EXPECT_TRUE(b.journal.empty());
    b.verifie("drops on closed holes");
}

TEST(DeposeEtVide, ThrowOutOfRangeOffTheBoardOrThePalette) {
    Banc b;
    b.jeu.BtNormalClick();
    EXPECT_THROW(b.jeu.Depose(1, 1, 6), std::out_of_range);
    EXPECT_THROW(b.jeu.Depose(1, 1, -1), std::out_of_range);
    EXPECT_THROW(b.jeu.Depose(0, 1, 0), std::out_of_range);
    EXPECT_THROW(b.jeu.Depose(1, 7, 0), std::out_of_range);
    EXPECT_THROW(b.jeu.Vide(13, 1), std::out_of_range);
    EXPECT_THROW(b.jeu.Ligne_Complete(0), std::out_of_range);
    EXPECT_THROW(b.jeu.Ligne_Complete(13), std::out_of_range);
    EXPECT_EQ(b.jeu.plateau().trou(1, 1).couleur, clSilver);
}

TEST(Traitement, DoesNothingWhenNoRowIsOnTheBoard) {
    Banc b;
    b.observe();
    b.jeu.Traitement();
    for (int r = 1; r <= 12; ++r)
        b.jeu.Ligne_Complete(r);
    EXPECT_TRUE(b.journal.empty());
    EXPECT_FALSE(b.jeu.PartieFinie);
    b.verifie("a row check before any game");
}

} // namespace
} // namespace tavrel::test
