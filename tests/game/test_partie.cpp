/*
 * Plays games through the commands of Jeu and checks what they leave on the board, in the records
 * and in two logs: the cues, messages and dialogs that Banc writes to its journal, and the events
 * told to a JournalEvenements. A level command comes first, since it draws the code from which the
 * bench takes its winning and missing rows; drops then fill a row, and the last one scores it and
 * either opens the next row or ends the game. Events are recorded from the call to ecoute on, so
 * where a test makes that call decides what it sees. The later tests cover stored scores of odd
 * forms, new games, level changes and drops on holes that are closed or off the board.
 */
#include "Banc.h"
#include "JournalEvenements.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using Journal = std::vector<std::string>;

// Any text other than FACILE and NORMAL starts a DIFFICILE game, so a misspelt level in a table
// would not be caught here.
void choisit(Jeu& jeu, const std::string& niveau) {
    if (niveau == "FACILE")
        jeu.BtFacileClick();
    else if (niveau == "NORMAL")
        jeu.BtNormalClick();
    else
        jeu.BtDifficileClick();
}

// The escapes are the two UTF-8 bytes of ê. The second ends at the t, which is not a hexadecimal
// digit; a letter from a to f there would be read into the escape.
const std::string Excellent = "message Vous \xc3\xaates excellent !!!";
const std::string Bravo = "message Bravo...";

// One game to play to its end, with the whole journal it should leave, in order.
struct CasPartie {
    std::string niveau;
    int gagnante; // 0 for a lost game
    Journal effets;

    // Found by GoogleTest through the argument's type, so a failure names the game instead of
    // dumping the bytes of the struct.
    friend void PrintTo(const CasPartie& c, std::ostream* os) {
        *os << c.niveau << (c.gagnante ? " won in row " + std::to_string(c.gagnante) : " lost");
    }
};

class PartieEntiere : public testing::TestWithParam<CasPartie> {};

// The journal is compared as a whole, so an extra cue fails as surely as a missing one. Because of
// that it has to be empty once the level is chosen.
TEST_P(PartieEntiere, EndsWithTheCodeRevealedAndTheRightCuesMessageAndRecord) {
    const CasPartie& cas = GetParam();
    Banc b;
    choisit(b.jeu, cas.niveau);
    b.verifie("the level command");
    ASSERT_TRUE(b.journal.empty()) << "a new game plays no cue";
    // Read before the first drop, to be compared with the code shown at the end.
    const Rangee code = b.code();

    b.partie(cas.gagnante);

    EXPECT_EQ(b.journal, cas.effets);
    EXPECT_TRUE(b.jeu.PartieFinie);
    // The last row scored: the winning one, or row 12 when the game is lost.
    const int derniere = cas.gagnante == 0 ? 12 : cas.gagnante;
    const Plateau& p = b.jeu.plateau();
    for (int r = 1; r <= 12; ++r) {
        // Rows up to the last one scored are on the board and no later one has been opened.
        EXPECT_EQ(p.trou(r, 1).visible, r <= derniere) << "row " << r;
        EXPECT_EQ(p.bienPlaces(r).visible, r <= derniere) << "BP" << r;
        // A hole takes a peg when it is both visible and active, so none may be both once the game
        // is over.
        for (int c = 1; c <= 6; ++c)
            EXPECT_FALSE(p.trou(r, c).visible && p.trou(r, c).actif) << "Shape" << r << c;
    }
    const int n = b.longueur();
    // A full count of well placed pegs in the last row goes with a win, and with a win alone.
    EXPECT_EQ(p.bienPlaces(derniere).nombre == n, cas.gagnante != 0);
    for (int k = 1; k <= 6; ++k) {
        // The code's pegs show up to the level's length; those beyond stay hidden, although no
        // cover is left on them.
        EXPECT_EQ(p.pionCode(k).visible, k <= n) << "Shape" << k;
        EXPECT_FALSE(p.cacheVisible(k)) << "Lab" << k;
    }
    EXPECT_EQ(b.code(), code) << "the code does not change during a game";

    // The bench starts without records, so any win sets one, even the 10 points of row 12.
    Records attendu = AucunRecord;
    if (cas.gagnante) {
        // Row 1 is worth 120 points and each later row 10 fewer, down to 10 in row 12. The
        // conditionals below yield the field itself, which is why they can stand on the left of an
        // assignment.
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
    // Comparing the whole structure also shows that the records of the other two levels were left
    // alone.
    EXPECT_EQ(b.jeu.records, attendu);
}

// Wins up to row 8 end this way at FACILE and NORMAL. DIFFICILE goes without "son NIVSUP", and
// from row 9 on FinBravo applies at the three levels.
const Journal FinExcellente{"son EXCELLENT", "son NIVSUP", Excellent, "champion"};
const Journal FinExcellenteDifficile{"son EXCELLENT", Excellent, "champion"};
const Journal FinBravo{"son BRAVO", Bravo, "champion"};
const Journal FinPerdue{"son ESSAYEZ"};

// Rows 8 and 9 frame the change of message at each level, rows 1 and 12 are the ends of the board,
// and 0 is a lost game.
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

// The initials of the first `n` colours of a row: "RVBJN".
std::string initiales(const Rangee& r, int n) {
    std::string s;
    // A colour's number picks its letter, 0 giving B and 5 giving N, so the pegs 3 2 0 1 5 become
    // "RVBJN".
    for (int k = 0; k < n; ++k)
        s += "BJVRMN"[r[static_cast<std::size_t>(k)]];
    return s;
}

// The event of row `ligne` scored with the counts the rules recorded for it.
std::string jugee(const Banc& b, int ligne) {
    // Has to be called after the row was played: at() throws when the row has no recorded score
    // yet. The text looks like "ligne 3 1-2", well placed pegs first.
    const Comptage& c = b.jeu.essais().at(static_cast<std::size_t>(ligne - 1)).comptage;
    return "ligne " + std::to_string(ligne) + ' ' + std::to_string(c.bienPlaces) + '-' +
           std::to_string(c.malPlaces);
}

// The events of every drop of row `ligne`.
void pions(Journal& j, int ligne, const Rangee& r, int n) {
    // Holes are numbered from 1 and the array from 0. "pion 2 5 4" is colour 4 put in hole 5 of
    // row 2.
    for (int c = 1; c <= n; ++c)
        j.push_back("pion " + std::to_string(ligne) + ' ' + std::to_string(c) + ' ' +
                    std::to_string(r[static_cast<std::size_t>(c - 1)]));
}

TEST(Traitement, SaysTheRowTheWinAndTheRecordBetweenTheCuesMessageAndDialogInOrder) {
    Banc b;
    // The events go into the journal that already receives the cues, with a prefix to tell them
    // apart. One list is what lets the test check the order between the two kinds.
    JournalEvenements evenements(b.journal, "evt ");
    b.jeu.BtNormalClick();
    const Rangee code = b.code();
    b.joue(1, b.rateeEn(1));
    std::string scorePendantLeDialogue;
    // Runs while the name is being asked for, and so captures the score as stored at that moment.
    b.effets.pendantChampion_ = [&] { scorePendantLeDialogue = b.jeu.records.ScoreNormal; };
    // Row 2 up to its last hole, then watch the last drop.
    for (int c = 1; c <= 4; ++c)
        b.jeu.Depose(2, c, code[static_cast<std::size_t>(c - 1)]);
    // Clearing the journal and listening only now leaves the effects of the last drop alone in it.
    b.journal.clear();
    b.jeu.ecoute(evenements);
    b.jeu.Depose(2, 5, code[4]);
    const std::string c = initiales(code, 5);
    // One drop sets off the whole sequence: the peg, the row's score and the win are told first,
    // then come the sounds, the message and the dialog, and the record last, once the name is
    // known. The 110 points are (13 - 2) * 10.
    const Journal attendu{"evt pion 2 5 " + std::to_string(code[4]),
                          "evt ligne 2 5-0",
                          "evt gagnee 2 110 " + c,
                          "son EXCELLENT",
                          "son NIVSUP",
                          Excellent,
                          "champion",
                          "evt record NORMAL 110 ALPHA"};
    EXPECT_EQ(b.journal, attendu);
    // The score was already stored while the dialog was open, although the record event comes
    // after it.
    EXPECT_EQ(scorePendantLeDialogue, "110");
    EXPECT_EQ(b.jeu.plateau().bienPlaces(2).nombre, 5);
    EXPECT_EQ(b.jeu.plateau().malPlaces(2).nombre, 0);
    EXPECT_TRUE(b.jeu.plateau().pionCode(5).visible) << "the code is shown with the win";
    EXPECT_FALSE(b.jeu.plateau().trou(3, 1).visible) << "no row opens after a win";
}

TEST(Traitement, OpensTheNextRowAfterARowThatDoesNotWin) {
    Banc b;
    // Built without a journal, it keeps its events in its own list, lignes.
    JournalEvenements evenements;
    b.jeu.BtDifficileClick();
    const Rangee r = b.rateeEn(1);
    // Five of the six holes, so that the row is not scored before the listener is in place.
    for (int c = 1; c <= 5; ++c)
        b.jeu.Depose(1, c, r[static_cast<std::size_t>(c - 1)]);
    b.jeu.ecoute(evenements);
    b.jeu.Depose(1, 6, r[5]);
    // jugee reads the recorded counts and so can be called only after the drop that scored the
    // row.
    const Journal attendu{"pion 1 6 " + std::to_string(r[5]), jugee(b, 1), "ouverte 2"};
    EXPECT_EQ(evenements.lignes, attendu);
    // The new row is shown in full and the scored one is closed to further drops.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_TRUE(b.jeu.plateau().trou(2, c).visible) << "hole " << c << " of row 2";
        EXPECT_FALSE(b.jeu.plateau().trou(1, c).actif) << "hole " << c << " of row 1";
    }
    EXPECT_FALSE(b.jeu.PartieFinie);
    b.verifie("the row");
}

// What a whole game says, event by event, from the first command on.
struct CasEvenements {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* nom;
    // Plays the game on `b` and returns the events it expects, given the game's code.
    std::function<Journal(Banc& b)> joue;
};

class EvenementsDUnePartie : public testing::TestWithParam<CasEvenements> {};

TEST_P(EvenementsDUnePartie, AreSaidInTheOrderAPlayerSeesThem) {
    Banc b;
    JournalEvenements evenements;
    // Listening starts before the first command, otherwise the "nouvelle" event would be lost.
    b.jeu.ecoute(evenements);
    // The function plays the game and builds the expected list as it goes, since codes and misses
    // are known only from the running game.
    const Journal attendu = GetParam().joue(b);
    EXPECT_EQ(evenements.lignes, attendu);
}

// Misses in rows 1 .. derniere - 1, as Banc::partie plays them, with their events.
Journal rateesJusqua(Banc& b, int derniere) {
    Journal j;
    // Plays nothing when derniere is 1. Otherwise it leaves row derniere open and empty for the
    // caller.
    for (int r = 1; r < derniere; ++r) {
        const Rangee ratee = b.rateeEn(r);
        b.joue(r, ratee);
        pions(j, r, ratee, b.longueur());
        // The row is played before this, as jugee looks it up among the scored rows.
        j.push_back(jugee(b, r));
        // The last row of the board has no next one to open.
        if (r < NbLignes)
            j.push_back("ouverte " + std::to_string(r + 1));
    }
    return j;
}

// Misses up to the row before, then plays the code. The record event is left to the caller,
// because it depends on the score stored before the game.
Journal gagneEn(Banc& b, int ligne) {
    Journal j = rateesJusqua(b, ligne);
    const Rangee code = b.code();
    const int n = b.longueur();
    b.joue(ligne, code);
    pions(j, ligne, code, n);
    j.push_back("ligne " + std::to_string(ligne) + ' ' + std::to_string(n) + "-0");
    // No "ouverte" follows the win, and the points are those of the row: 110 for row 2.
    j.push_back("gagnee " + std::to_string(ligne) + ' ' + std::to_string((13 - ligne) * 10) + ' ' +
                initiales(code, n));
    return j;
}

INSTANTIATE_TEST_SUITE_P(
    Parties, EvenementsDUnePartie,
    testing::Values(CasEvenements{"WonInRow1",
                                  [](Banc& b) {
                                      b.jeu.BtFacileClick();
                                      Journal j{"nouvelle FACILE 4"};
                                      for (std::string& l : gagneEn(b, 1))
                                          j.push_back(l);
                                      // The bench holds no record at first, so the 120 points of
                                      // row 1 set one.
                                      j.push_back("record FACILE 120 ALPHA");
                                      return j;
                                  }},
                    CasEvenements{"WonInRow12",
                                  [](Banc& b) {
                                      // Set before the game so that its final 10 points fall
                                      // short.
                                      b.jeu.records.ScoreDifficile = "120";
                                      b.jeu.BtDifficileClick();
                                      Journal j{"nouvelle DIFFICILE 6"};
                                      for (std::string& l : gagneEn(b, 12))
                                          j.push_back(l);
                                      return j; // 10 points beat no record of 120
                                  }},
                    CasEvenements{"Lost",
                                  [](Banc& b) {
                                      b.jeu.BtNormalClick();
                                      Journal j{"nouvelle NORMAL 5"};
                                      // Rows 1 to 11, with the opening of row 12 as the last
                                      // event.
                                      for (std::string& l : rateesJusqua(b, 12))
                                          j.push_back(l);
                                      // The twelfth miss is played apart: the loss takes the place
                                      // of the opening of another row.
                                      const Rangee ratee = b.rateeEn(12);
                                      b.joue(12, ratee);
                                      pions(j, 12, ratee, 5);
                                      j.push_back(jugee(b, 12));
                                      j.push_back("perdue " + initiales(b.code(), 5));
                                      return j;
                                  }},
                    CasEvenements{"LevelChangedMidGame",
                                  [](Banc& b) {
                                      b.jeu.BtNormalClick();
                                      Journal j{"nouvelle NORMAL 5"};
                                      // Rows 1 and 2 are missed and row 3 is open.
                                      for (std::string& l : rateesJusqua(b, 3))
                                          j.push_back(l);
                                      const Rangee code = b.code();
                                      b.jeu.Depose(3, 1, code[0]);
                                      // Emptying a filled hole is told as an event of its own,
                                      // after the drop.
                                      b.jeu.Vide(3, 1);
                                      b.jeu.Vide(3, 2); // already empty: nothing happens
                                      j.push_back("pion 3 1 " + std::to_string(code[0]));
                                      j.push_back("vide 3 1");
                                      // The game in progress is dropped without an event for its
                                      // end; the next one is simply announced.
                                      b.jeu.BtDifficileClick();
                                      j.push_back("nouvelle DIFFICILE 6");
                                      // The new game counts its rows from 1 again and has its own
                                      // six-peg code, which gagneEn reads from the board.
                                      for (std::string& l : gagneEn(b, 2))
                                          j.push_back(l);
                                      j.push_back("record DIFFICILE 110 ALPHA");
                                      return j;
                                  }},
                    CasEvenements{
                        "HintThenWin",
                        [](Banc& b) {
                            b.jeu.BtNormalClick();
                            Journal j{"nouvelle NORMAL 5"};
                            for (std::string& l : rateesJusqua(b, 2))
                                j.push_back(l);
                            const Rangee ratee = b.rateeEn(2);
                            // The row starts with a wrong peg, which the later help leaves in
                            // place.
                            b.jeu.Depose(2, 1, ratee[0]);
                            j.push_back("pion 2 1 " + std::to_string(ratee[0]));
                            b.jeu.Indice(); // the codes left
                            // The second request returns the position that the proposal has to be
                            // tied to.
                            const auto position = b.jeu.Indice();
                            EXPECT_TRUE(position.has_value());
                            // An expectation does not stop the function, so this return keeps the
                            // empty value from being read. A fatal assertion cannot be used here,
                            // as it returns nothing from a function that must return a Journal.
                            if (!position)
                                return j;
                            Combinaison proposition{5, {}};
                            // Each proposed peg is the next colour after the miss, 5 going round
                            // to 0, so the proposal differs from the row at each position and the
                            // peg already in hole 1 can be told from the proposed one.
                            for (std::size_t k = 0; k < 5; ++k)
                                proposition.pions[k] = std::uint8_t((ratee[k] + 1) % 6);
                            EXPECT_TRUE(b.jeu.MontreSuggestion(position->repere, proposition));
                            // The event carries the whole proposal, its first peg included, even
                            // though hole 1 is taken. The final 0 only fills the sixth place of a
                            // Rangee and is not written.
                            j.push_back("suggestion 2 " +
                                        initiales(Rangee{proposition.pions[0], proposition.pions[1],
                                                         proposition.pions[2], proposition.pions[3],
                                                         proposition.pions[4], 0},
                                                  5));
                            // One more request places it in the empty holes and the
                            // row, now full, is scored; it cannot win, its first peg
                            // being a miss.
                            b.jeu.Indice();
                            // The row as it will stand: the player's own peg in hole 1, the
                            // proposed ones in holes 2 to 5.
                            Rangee posee = ratee;
                            for (std::size_t k = 1; k < 5; ++k)
                                posee[k] = proposition.pions[k];
                            // Starts at hole 2, as the peg in hole 1 was told when it was dropped.
                            for (int c = 2; c <= 5; ++c)
                                j.push_back("pion 2 " + std::to_string(c) + ' ' +
                                            std::to_string(posee[std::size_t(c - 1)]));
                            // Told after its pegs and before the row's score, with the row as
                            // placed and not as proposed.
                            j.push_back("proposition 2 " + initiales(posee, 5));
                            j.push_back(jugee(b, 2));
                            j.push_back("ouverte 3");
                            const Rangee code = b.code();
                            b.joue(3, code);
                            pions(j, 3, code, 5);
                            j.push_back("ligne 3 5-0");
                            j.push_back("gagnee 3 100 " + initiales(code, 5));
                            return j; // a helped game makes no record
                        }}),
    [](const testing::TestParamInfo<CasEvenements>& i) { return std::string(i.param.nom); });

// A stored score kept as text, the row in which the next game is won, and whether that win takes
// the record.
struct CasRecord {
    std::string stocke;
    int gagnante;
    bool nouveau;

    // The quotes make leading spaces visible in the output.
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
    // A win that does not beat the record leaves the old text as it was, "$50" or "080" included,
    // and does not rewrite it as a number.
    attendu.ScoreNormal = cas.nouveau ? std::to_string((13 - cas.gagnante) * 10) : cas.stocke;
    attendu.ChampionNormal = cas.nouveau ? "ALPHA" : "ANCIEN";
    EXPECT_EQ(b.jeu.records, attendu);
    // The dialog is the last cue of a winning game, and it opens only for a new record.
    EXPECT_EQ(b.journal.back() == "champion", cas.nouveau);
}

// A win in row 5 is worth 80, so a stored 80 holds and 79 falls. "$50" and "0x4F" are read as
// hexadecimal, 80 and 79, and leading spaces or zeros are accepted. "ERROR" stands for no score:
// even the 10 points of row 12 beat it.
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
    // The name the bench's dialog will give back.
    b.effets.nom_ = "";
    b.jeu.BtFacileClick();
    b.partie(3);
    // An empty name does not cancel the record; the score and its mark on the board change as
    // usual.
    EXPECT_EQ(b.jeu.records.ScoreFacile, "100");
    EXPECT_EQ(b.jeu.records.ChampionFacile, "");
    EXPECT_EQ(b.jeu.plateau().champion(), "CHAMPION EN TITRE: ");
    EXPECT_EQ(b.jeu.plateau().couleurPoints(100), clRed);
}

class RecordIllisible : public testing::TestWithParam<std::string> {};

// The stored text is read only when a game has been won, so the error comes out of the last drop.
// What was done before it stays done: the code's row is scored, the game is over, the sound and
// the message have been given.
TEST_P(RecordIllisible, StopsTheTurnWithTheConversionErrorAndLeavesTheRecord) {
    const std::string stocke = GetParam();
    Banc b;
    b.jeu.records.ScoreDifficile = stocke;
    b.jeu.records.ChampionDifficile = "ANCIEN";
    b.jeu.BtDifficileClick();
    const Records avant = b.jeu.records;
    // Takes the colours of the twelve score marks, 10 to 120, once before the game and once after
    // it.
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
    // Holes 1 to 5, leaving the drop that raises the error to the try block.
    for (int c = 1; c < 6; ++c)
        b.jeu.Depose(4, c, code[static_cast<std::size_t>(c - 1)]);
    // A try block, and not EXPECT_THROW, because the text of the error is checked as well.
    try {
        b.jeu.Depose(4, 6, code[5]);
        // Reached only when no error was raised.
        ADD_FAILURE() << "the stored score '" << stocke << "' was compared";
    } catch (const ErreurConversion& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + stocke + "' n'est pas une valeur enti\xc3\xa8re correcte");
    }
    // The journal stops before "champion": the conversion fails before a name is asked for.
    EXPECT_EQ(b.journal, (Journal{"son EXCELLENT", Excellent}));
    EXPECT_EQ(b.jeu.records, avant);
    EXPECT_EQ(avantPoints(), points);
    EXPECT_EQ(b.jeu.plateau().champion(), caption);
    // The end of the game was set before the error, so no further row can be played.
    EXPECT_TRUE(b.jeu.PartieFinie);
    b.verifie("the failed record test");
    EXPECT_FALSE(b.jeu.plateau().trou(5, 1).visible);
}

// "70 " shows that a trailing space is refused, although the leading ones of "  70" are accepted,
// and "error" that the text for no score must be in capitals. The last value does not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(Textes, RecordIllisible,
                         testing::Values("abc", "", "70 ", "error", "1e2", "99999999999"));

TEST(NouvellePartie, InTheMiddleOfAGameWipesEveryRowCounterAndTheOldCode) {
    Banc b;
    b.jeu.BtNormalClick();
    for (int r = 1; r <= 3; ++r)
        b.joue(r, b.rateeEn(r));
    // A lone peg in a row not yet scored, which must go as well.
    b.jeu.Depose(4, 2, 3);
    const int bp1 = b.jeu.plateau().bienPlaces(1).nombre;
    // The bench's seed moves on with each code drawn, so its change counts the draws.
    const std::uint64_t graines = b.graine;
    b.jeu.BtNouvelleClick();
    b.verifie("the new game");
    EXPECT_EQ(b.graine, graines + 1) << "each new game takes a fresh seed";
    const Plateau& p = b.jeu.plateau();
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(p.trou(r, c).couleur, clSilver);
            // The rows closed by scoring become active again; visibility alone then keeps the
            // later ones out of play.
            EXPECT_TRUE(p.trou(r, c).actif);
            EXPECT_EQ(p.trou(r, c).visible, r == 1 && c <= 5) << "Shape" << r << c;
        }
        EXPECT_FALSE(p.bienPlaces(r).visible);
        EXPECT_FALSE(p.malPlaces(r).visible);
    }
    // The old number remains stored but cannot be seen, since the counters were checked to be
    // hidden.
    EXPECT_EQ(p.bienPlaces(1).nombre, bp1) << "counts stay until the row is scored again";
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
    // At DIFFICILE the six pegs are in play, so each is hidden and covered again.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(b.jeu.plateau().pionCode(k).visible);
        EXPECT_TRUE(b.jeu.plateau().cacheVisible(k));
    }
}

// A change from one level to another, with the state of the covers of pegs 5 and 6, the background
// width and the number of holes in a row it should give.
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
    // A scored row and a started one give the change something to clear away.
    b.joue(1, b.rateeEn(1));
    b.jeu.Depose(2, 1, 0);
    // Set after the first level command, so the comparison at the end concerns the change of level
    // alone.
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
    // Pegs beyond the new length go back to maroon, so nothing of a longer code remains after
    // going down a level.
    for (int k = cas.trous + 1; k <= 6; ++k)
        EXPECT_EQ(p.pionCode(k).couleur, clMaroon) << "Shape" << k;
    EXPECT_FALSE(p.trou(2, 1).visible);
    EXPECT_TRUE(b.journal.empty()) << "changing level plays nothing";
    EXPECT_EQ(b.jeu.records, AucunRecord);
}

// The width follows the level arrived at, 148, 178 or 198, whatever the one left. The last two
// cases choose the level already in play, which starts a new game in the same way.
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
    // The seeds are compared and not the codes, because two different draws may give the same code
    // by chance.
    const std::uint64_t graines = b.graine;
    b.jeu.BtNormalClick();
    EXPECT_EQ(b.graine, graines + 1);
}

TEST(NouvellePartie, AtFacileFromAFreshWindowLeavesLab5AsTheWindowHadIt) {
    Banc b;
    // The level is set directly, without its command, because it is the command that hides the
    // cover of peg 5.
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
    // From here on the journal also receives an "elt" line for the board elements that are
    // touched.
    b.observe();
    for (int c = 1; c <= 4; ++c) {
        b.jeu.Depose(1, c, c);
        b.verifie("a drop");
    }
    // Five pegs will have been dropped by the next line but hole 2 is empty again, so what counts
    // is the holes filled and not the number of drops, nor a peg in the last hole.
    b.jeu.Vide(1, 2);
    b.jeu.Depose(1, 5, 0);
    EXPECT_EQ(b.journal, (Journal{"elt Shape11", "elt Shape12", "elt Shape13", "elt Shape14",
                                  "elt Shape12", "elt Shape15"}));
    EXPECT_FALSE(b.jeu.plateau().bienPlaces(1).visible);
    EXPECT_TRUE(b.jeu.plateau().trou(1, 5).actif);
    // Filling the gap completes the row, although hole 2 is not its last hole.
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
    // Holes 5 and 6 take no part at this level: the row is scored without them, and the next one
    // opens without them too.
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
    // Observed once row 1 is scored, so an empty journal means that none of the calls below
    // touched an element.
    b.observe();
    // Three reasons to be closed: row 1 has been scored, hole 6 is not in play at NORMAL, and rows
    // 3 and 12 have not been opened.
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
    // Colours run from 0 to 5 here, rows from 1 to 12 and holes from 1 to 6. Unlike a closed hole,
    // which is ignored, a number outside these ranges is an error.
    EXPECT_THROW(b.jeu.Depose(1, 1, 6), std::out_of_range);
    EXPECT_THROW(b.jeu.Depose(1, 1, -1), std::out_of_range);
    EXPECT_THROW(b.jeu.Depose(0, 1, 0), std::out_of_range);
    EXPECT_THROW(b.jeu.Depose(1, 7, 0), std::out_of_range);
    EXPECT_THROW(b.jeu.Vide(13, 1), std::out_of_range);
    EXPECT_THROW(b.jeu.Ligne_Complete(0), std::out_of_range);
    EXPECT_THROW(b.jeu.Ligne_Complete(13), std::out_of_range);
    // Hole 1 was open during the two drops with a wrong colour, and it is still empty.
    EXPECT_EQ(b.jeu.plateau().trou(1, 1).couleur, clSilver);
}

TEST(Traitement, DoesNothingWhenNoRowIsOnTheBoard) {
    Banc b;
    b.observe();
    // Called directly and with no level chosen, which no drop could bring about, as no hole is
    // open yet.
    b.jeu.Traitement();
    for (int r = 1; r <= 12; ++r)
        b.jeu.Ligne_Complete(r);
    EXPECT_TRUE(b.journal.empty());
    EXPECT_FALSE(b.jeu.PartieFinie);
    b.verifie("a row check before any game");
}

} // namespace
} // namespace tavrel::test
