// The hint key at the level of the rules: its two steps row by row, the proposal placed in the
// empty holes as drops place pegs, a proposal that arrives too late, and the records of a game
// helped by one.

#include "Banc.h"
#include "CodesPossibles.h"
#include "EspaceCodes.h"
#include "EssaisLus.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using Journal = std::vector<std::string>;

// The literals are cut after \xa9 because a hexadecimal escape takes in every hex digit that
// follows, and the next letter, e, is one. The bytes \xc2\xa0 are the no-break space French puts
// before a semicolon.
const std::string Suite = "\nUn second indice dans cette rang\xc3\xa9"
                          "e y montrera une suggestion\xc2\xa0; la partie ne pourra plus alors "
                          "\xc3\xa9tablir de record.";
// Once the game can no longer set a record, the next step is told without the warning.
const std::string SuiteSansRecord = "\nUn second indice dans cette rang\xc3\xa9"
                                    "e y montrera une suggestion.";
// Declared ahead, with the next one, because a test above their definitions already calls them.
PositionIndice demandeProposition(Banc& b);
Combinaison rangeeDe(const Rangee& r, int longueur);

// Begins with a line break, as the endings do, so a message is built by joining the count, this
// verdict if there is one, and an ending.
const std::string PeutEncore = "\nVotre rang\xc3\xa9"
                               "e peut encore \xc3\xaatre le code.";
const std::string NePeutPlus = "\nVotre rang\xc3\xa9"
                               "e ne peut plus \xc3\xaatre le code.";

// The first four fields are the arguments of MessageIndice in their order, and the last is the
// whole message expected for them.
struct CasMessage {
    std::size_t possibles;
    // Without a peg in the row (commencee false) there is no verdict, whatever coherente says;
    // record chooses between the two endings.
    bool commencee, coherente, record;
    std::string texte;
};

// Checks the wording alone, without a game: the thousands separator, the singular for one code,
// the verdict on the row and the ending.
TEST(MessageIndice, CountsInFrenchAndWarnsOfTheRecordOnlyWhileOneCanStillBeSet) {
    // From a thousand up, a no-break space splits the number (46656 and 7776), while 625 stays
    // whole. The second and third cases differ in coherente alone and expect the same text, as the
    // row is not begun.
    const std::vector<CasMessage> cas{
        {46656, false, false, true,
         "Il reste 46\xc2\xa0"
         "656 codes possibles." +
             Suite},
        {7776, false, false, true,
         "Il reste 7\xc2\xa0"
         "776 codes possibles." +
             Suite},
        {7776, false, true, true,
         "Il reste 7\xc2\xa0"
         "776 codes possibles." +
             Suite},
        {625, false, false, false, "Il reste 625 codes possibles." + SuiteSansRecord},
        {2, true, true, true, "Il reste 2 codes possibles." + PeutEncore + Suite},
        {2, true, false, false, "Il reste 2 codes possibles." + NePeutPlus + SuiteSansRecord},
        {1, true, true, true, "Il reste 1 code possible." + PeutEncore + Suite},
        {1, true, false, true, "Il reste 1 code possible." + NePeutPlus + Suite},
        {1, false, false, true, "Il reste 1 code possible." + Suite},
        {1, false, false, false, "Il reste 1 code possible." + SuiteSansRecord},
    };
    for (const CasMessage& c : cas)
        EXPECT_EQ(MessageIndice(c.possibles, c.commencee, c.coherente, c.record), c.texte)
            << c.possibles << " " << c.commencee << " " << c.coherente << " " << c.record;
}

// A colour (palette index) that the code does not hold; a row of it scores nothing.
int absente(const Rangee& code, int longueur) {
    // Looks at the first longueur places, since what lies beyond them is not part of the code.
    // Four pegs hold at most 4 of the 6 colours, so at the easy level a free one is found.
    for (int x = 0; x < 6; ++x)
        if (std::find(code.begin(), code.begin() + longueur, x) == code.begin() + longueur)
            return x;
    // Six pegs could hold all six colours; the failure is then recorded, and 0 is returned because
    // the function has to return something.
    ADD_FAILURE() << "the code holds every colour";
    return 0;
}

// Asks for one first step in each of three rows, so every message is the first kind. With 4 pegs
// and 6 colours there are 6 x 6 x 6 x 6 = 1296 codes before any answer.
TEST(Indice, FirstStepTellsTheCodesLeftAndWhetherTheRowSoFarCanBeTheCode) {
    Banc b;
    b.jeu.BtFacileClick();
    const Rangee code = b.code();
    const int x = absente(code, 4);
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    EXPECT_EQ(b.journal, (Journal{"message Il reste 1\xc2\xa0"
                                  "296 codes possibles." +
                                  Suite}));

    // A row of a colour outside the code scores nothing and leaves the 5^4 codes without it.
    b.joue(1, Rangee{x, x, x, x, 0, 0});
    // One peg leaves the row open and unscored. The count rests on scored rows, so it stays at 5 x
    // 5 x 5 x 5 = 625, while the verdict already takes the peg into account.
    b.jeu.Depose(2, 2, code[1]); // the code's own colour in its place
    b.journal.clear();
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    EXPECT_EQ(b.journal, (Journal{"message Il reste 625 codes possibles." + PeutEncore + Suite}));

    // The next row, with a peg that the answers so far rule out.
    b.joue(2, Rangee{x, x, x, x, 0, 0});
    b.journal.clear();
    // Row 2 repeated row 1 and taught nothing new, hence 625 again; but x was shown to be absent,
    // so this single peg rules the row out.
    b.jeu.Depose(3, 4, x);
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    EXPECT_EQ(b.journal, (Journal{"message Il reste 625 codes possibles." + NePeutPlus + Suite}));
    b.verifie("the hints");
}

TEST(Indice, AfterASuggestionTheNextRowsFirstStepNoLongerWarnsOfTheRecordButANewGameDoes) {
    Banc b;
    b.jeu.BtFacileClick();
    const PositionIndice position = demandeProposition(b);
    // The row shown need not come from the solver: the game is given a wrong row on purpose, so
    // that playing row 1 does not end the game.
    ASSERT_TRUE(b.jeu.MontreSuggestion(position.repere, rangeeDe(b.rateeEn(1), 4)));
    b.joue(1, b.rateeEn(1));
    ASSERT_FALSE(b.jeu.PartieFinie);
    b.journal.clear();
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    ASSERT_EQ(b.journal.size(), 1u);
    const std::string& message = b.journal[0];
    // The number of codes left depends on the answer to row 1, so the test compares the end of the
    // message and not the whole.
    EXPECT_EQ(message.substr(message.size() - SuiteSansRecord.size()), SuiteSansRecord) << message;
    EXPECT_EQ(message.find("record"), std::string::npos) << message;

    // Help belongs to one game: the new one counts its 1296 codes afresh and warns of the record
    // again.
    b.jeu.BtFacileClick();
    b.journal.clear();
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    EXPECT_EQ(b.journal, (Journal{"message Il reste 1\xc2\xa0"
                                  "296 codes possibles." +
                                  Suite}));
}

// What happens between two requests of the hint key.
struct CasEtapes {
    // Shown when a case fails; the generated test name uses the index instead.
    std::string nom;
    // Runs after the first request and before the second, on the game the test has started at the
    // normal level.
    std::function<void(Banc&)> entre;
    bool proposition; // the second request asks for the solver's row
    int ligne;        // the row it is asked for

    // GoogleTest finds this function through the argument's type and prints the name instead of
    // the raw bytes of the object.
    friend void PrintTo(const CasEtapes& c, std::ostream* os) { *os << c.nom; }
};

class EtapesIndice : public testing::TestWithParam<CasEtapes> {};

// The first request tells, the second in the same row hands back a position for the solver. The
// cases show what keeps the game in the second step and what sends it back to the first.
TEST_P(EtapesIndice, TheSecondRequestInTheSameRowAsksForTheSolversRow) {
    const CasEtapes& cas = GetParam();
    Banc b;
    b.jeu.BtNormalClick();
    ASSERT_EQ(b.jeu.Indice(), std::nullopt);
    cas.entre(b);
    b.journal.clear();
    const auto position = b.jeu.Indice();
    ASSERT_EQ(position.has_value(), cas.proposition);
    // The request for a proposal is silent, as the answer is the returned position; a first step
    // shows one message and returns nothing.
    EXPECT_EQ(b.effetsSeuls().size(), cas.proposition ? 0u : 1u) << "the first step's message";
    if (!position)
        return;
    EXPECT_EQ(position->repere.ligne, cas.ligne);
    EXPECT_EQ(position->forme->niveau, "NORMAL");
    // The position holds the scored rows alone: for row 2 that is one try, and the pegs lying in
    // the open row are not among them.
    EXPECT_EQ(position->essais.size(), std::size_t(cas.ligne - 1));
    // Reads the same tries back from the board, so the position given to the solver must agree
    // with what the player sees.
    const auto attendus = EssaisLus(b.jeu.plateau(), "NORMAL");
    for (std::size_t k = 0; k < attendus.size(); ++k) {
        EXPECT_EQ(position->essais[k].rangee, attendus[k].rangee);
        EXPECT_EQ(position->essais[k].comptage, attendus[k].comptage);
    }
    // A third request in the row asks again, for the same place.
    const auto encore = b.jeu.Indice();
    ASSERT_TRUE(encore.has_value());
    EXPECT_EQ(encore->repere, position->repere);
}

// Pegs dropped or emptied keep the step reached, while a scored row or a new game starts again at
// the first. The tests are named by index because GoogleTest accepts only letters, digits and
// underscores there, and the case names have spaces and commas.
INSTANTIATE_TEST_SUITE_P(
    Cas, EtapesIndice,
    testing::Values(CasEtapes{"nothing", [](Banc&) {}, true, 1},
                    CasEtapes{"a peg dropped and one emptied in the row",
                              [](Banc& b) {
                                  b.jeu.Depose(1, 2, 3);
                                  b.jeu.Depose(1, 4, 0);
                                  b.jeu.Vide(1, 2);
                              },
                              true, 1},
                    CasEtapes{"the row scored", [](Banc& b) { b.joue(1, b.rateeEn(1)); }, false, 2},
                    CasEtapes{"the row scored, then a first step in the next one",
                              [](Banc& b) {
                                  b.joue(1, b.rateeEn(1));
                                  // This is the first step of row 2, so the request the test makes
                                  // next is the second one in that row and asks for a proposal.
                                  b.jeu.Indice();
                              },
                              true, 2},
                    CasEtapes{"a new game", [](Banc& b) { b.jeu.BtNouvelleClick(); }, false, 1},
                    CasEtapes{"a level command", [](Banc& b) { b.jeu.BtNormalClick(); }, false, 1}),
    [](const testing::TestParamInfo<CasEtapes>& i) { return "case" + std::to_string(i.index); });

TEST(Indice, DoesNothingBeforeTheFirstGameAndSaysSoOnceTheGameIsOver) {
    Banc b;
    b.observe();
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    EXPECT_TRUE(b.journal.empty());

    b.jeu.BtDifficileClick();
    b.partie(3);
    b.journal.clear();
    // Asked twice because a finished game has no second step: each request gives the same message
    // and no position.
    for (int fois = 0; fois < 2; ++fois)
        EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    EXPECT_EQ(b.journal, (Journal{"message La partie est termin\xc3\xa9"
                                  "e.",
                                  "message La partie est termin\xc3\xa9"
                                  "e."}));
}

// The position of a second request in the open row.
PositionIndice demandeProposition(Banc& b) {
    // In a fresh row this spends the first step, so that the next call is the one that returns a
    // position.
    b.jeu.Indice();
    auto position = b.jeu.Indice();
    EXPECT_TRUE(position.has_value());
    // A position of no game, at the hardest level, when none came.
    return position.value_or(PositionIndice{{}, &FormeDifficile, {}});
}

// Turns the bench's row of ints into the solver's type and drops the places past longueur: {1, 1,
// 2, 2, 3, 0} with 5 pegs becomes 1, 1, 2, 2, 3.
Combinaison rangeeDe(const Rangee& r, int longueur) {
    Combinaison c{longueur, {}};
    for (int k = 0; k < longueur; ++k)
        c.pions[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(r[std::size_t(k)]);
    return c;
}

// Follows a suggestion through its whole life: asked for in a row already begun, shown, kept while
// the player changes pegs, then placed by the next request.
TEST(Suggestion, IsShownWithoutAPegPlacedAndOneMoreRequestPlacesItAndScoresTheRow) {
    Banc b;
    b.jeu.BtDifficileClick();
    b.joue(1, b.rateeEn(1));
    // Two pegs lie in the row before the request; the first is kept to the end and the second is
    // emptied later, so both kinds of hole are tried.
    b.jeu.Depose(2, 2, 5);
    b.jeu.Depose(2, 5, 4);
    const PositionIndice position = demandeProposition(b);
    b.journal.clear();
    b.observe();

    const Rangee proposee{0, 1, 2, 3, 0, 1};
    EXPECT_TRUE(b.jeu.MontreSuggestion(position.repere, rangeeDe(proposee, 6)));
    // Shown, not placed: the board does not change and nothing plays.
    EXPECT_TRUE(b.journal.empty());
    EXPECT_EQ(b.jeu.suggestion(), rangeeDe(proposee, 6));
    EXPECT_TRUE(b.jeu.aidee()) << "a suggestion shown counts as help";
    const Plateau& p = b.jeu.plateau();
    // Hole 1 is still silver although the suggestion has a colour for it.
    EXPECT_EQ(p.trou(2, 1).couleur, clSilver);

    // The player places pegs as always; the suggestion stays for the holes still empty.
    b.jeu.Depose(2, 1, 4);
    // Emptying hole 5 makes it one the suggestion will fill, although it held a peg when the
    // suggestion was shown.
    b.jeu.Vide(2, 5);
    ASSERT_TRUE(b.jeu.suggestion());

    // One more request: the suggestion in every empty hole, then the row scored at once.
    b.journal.clear();
    EXPECT_EQ(b.jeu.Indice(), std::nullopt);
    // Holes 3 to 6 were empty and change first, from left to right. The full row is then scored,
    // which touches its six holes and its two marks, and the six holes of row 3 open.
    EXPECT_EQ(b.journal,
              (Journal{"elt Shape23", "elt Shape24", "elt Shape25", "elt Shape26", "elt Shape21",
                       "elt Shape22", "elt Shape23", "elt Shape24", "elt Shape25", "elt Shape26",
                       "elt BP2", "elt MP2", "elt Shape31", "elt Shape32", "elt Shape33",
                       "elt Shape34", "elt Shape35", "elt Shape36"}));
    // The player's 4 and 5 stay in holes 1 and 2; holes 3 to 6 take 2, 3, 0, 1 from the
    // suggestion. Its own first two colours, 0 and 1, are not used.
    const Rangee attendue{4, 5, 2, 3, 0, 1};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(p.trou(2, c).couleur, Palette[std::size_t(attendue[std::size_t(c - 1)])]);
    EXPECT_TRUE(p.bienPlaces(2).visible);
    EXPECT_FALSE(b.jeu.suggestion()) << "row 3 has none";
    b.verifie("the suggestion placed");
}

// What happens between the request of the solver's row and its arrival.
struct CasTardif {
    std::string nom;
    // Makes the position out of date; what it does is finished before the proposal is handed over.
    std::function<void(Banc&)> entre;

    friend void PrintTo(const CasTardif& c, std::ostream* os) { *os << c.nom; }
};

class PropositionTardive : public testing::TestWithParam<CasTardif> {};

// The position is taken first and the game then moves on, as when a solver answers late. The
// outdated place must be refused with no trace on the board, in the journal or in the help flag.
TEST_P(PropositionTardive, IsDroppedOnceItsRowOrGameIsGone) {
    Banc b;
    b.jeu.BtNormalClick();
    const PositionIndice position = demandeProposition(b);
    GetParam().entre(b);
    // A copy, not a reference, taken after the game has moved on, so a difference found below can
    // come from nothing but the refused proposal.
    const Plateau avant = b.jeu.plateau();
    b.journal.clear();
    b.observe();
    EXPECT_FALSE(b.jeu.MontreSuggestion(position.repere, rangeeDe(Rangee{1, 1, 2, 2, 3, 0}, 5)));
    EXPECT_TRUE(b.journal.empty());
    EXPECT_FALSE(b.jeu.suggestion());
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(b.jeu.plateau().trou(r, c).couleur, avant.trou(r, c).couleur);
    // A refused proposal was not seen by the player, so it must not cost the game its right to a
    // record.
    EXPECT_FALSE(b.jeu.aidee());
    b.verifie("a late proposal");
}

// The hardest case is the new game asked in the same row: the open row is 1 again and a proposal
// is expected there, so the row number alone can't tell the old request from the new one.
INSTANTIATE_TEST_SUITE_P(
    Cas, PropositionTardive,
    testing::Values(CasTardif{"row scored", [](Banc& b) { b.joue(1, b.rateeEn(1)); }},
                    CasTardif{"new game", [](Banc& b) { b.jeu.BtNouvelleClick(); }},
                    CasTardif{"new game, same row asked again",
                              [](Banc& b) {
                                  b.jeu.BtNouvelleClick();
                                  demandeProposition(b);
                              }},
                    CasTardif{"level changed", [](Banc& b) { b.jeu.BtFacileClick(); }},
                    CasTardif{"game won", [](Banc& b) { b.joue(1, b.code()); }}),
    [](const testing::TestParamInfo<CasTardif>& i) { return "case" + std::to_string(i.index); });

// How a won game was helped, and what the record of its level held.
struct CasRecordAide {
    std::string nom;
    std::function<void(Banc&)> aide; // in row 1 of the game that is then won in row 2
    // Put in the normal level's score before the game. With "ERROR" a win counts as a first
    // record, and "$50x" is there to raise an error if it is read.
    std::string stocke;
    // Whether the win opens the champion dialog and so replaces the score and the name.
    bool champion;

    friend void PrintTo(const CasRecordAide& c, std::ostream* os) { *os << c.nom; }
};

class RecordAide : public testing::TestWithParam<CasRecordAide> {};

TEST_P(RecordAide, AGameWithASuggestionShownIsWonWithoutTouchingTheRecord) {
    const CasRecordAide& cas = GetParam();
    Banc b;
    b.jeu.records.ScoreNormal = cas.stocke;
    b.jeu.records.ChampionNormal = "ANCIEN";
    b.jeu.BtNormalClick();
    cas.aide(b);
    // Row 1 played as it stands, then the code in row 2.
    const Rangee ratee = b.rateeEn(1);
    // Fills just the holes the case left empty, so a peg it dropped stays in the row. In the case
    // of the first steps, hole 2 keeps its colour 0.
    for (int c = 1; c <= 5; ++c)
        if (b.jeu.plateau().trou(1, c).couleur == clSilver)
            b.jeu.Depose(1, c, ratee[std::size_t(c - 1)]);
    if (!b.jeu.plateau().bienPlaces(1).visible)
        b.jeu.Depose(1, 1, ratee[0]);
    ASSERT_TRUE(b.jeu.plateau().bienPlaces(1).visible);
    // The case's own peg mixed into the wrong row could happen to make the code; the test then
    // stops here, as there would be no row 2 to win in.
    ASSERT_FALSE(b.jeu.PartieFinie) << "row 1 won by chance; pick another seed";
    b.journal.clear();
    // Reading a damaged score would throw, so the absence of an exception shows that a helped game
    // leaves the stored record unread.
    ASSERT_NO_THROW(b.joue(2, b.code()));

    // Won as any game: code shown, cues and message; the champion dialog only without a proposal.
    EXPECT_TRUE(b.jeu.PartieFinie);
    Journal attendu{"son EXCELLENT", "son NIVSUP", "message Vous \xc3\xaates excellent !!!"};
    // Built in full so that the last comparison also covers the other two levels, which must not
    // change in any case.
    Records records = AucunRecord;
    records.ScoreNormal = cas.stocke;
    records.ChampionNormal = "ANCIEN";
    if (cas.champion) {
        attendu.push_back("champion");
        // A win in the first of 12 rows is worth 120 and each later row 10 less, so row 2 gives
        // 110, which beats the 100 stored in one of the cases.
        records.ScoreNormal = "110";
        records.ChampionNormal = "ALPHA";
    }
    EXPECT_EQ(b.effetsSeuls(), attendu);
    EXPECT_EQ(b.jeu.records, records);
}

// Does the whole round of the second step: asks for the position, lets the solver work from that
// position alone, and shows its row. No peg is placed. A failed ASSERT here leaves this helper,
// not the test that called it.
void deuxiemeEtape(Banc& b) {
    const PositionIndice position = demandeProposition(b);
    const auto proposition = ProposeLigne(EspaceDeForme(*position.forme), position.essais);
    ASSERT_TRUE(proposition.has_value());
    ASSERT_TRUE(b.jeu.MontreSuggestion(position.repere, proposition->rangee));
}

// What costs the record is a suggestion shown in this very game. First steps, a proposal asked for
// but not shown, and one shown in the game before all leave the champion dialog in place.
INSTANTIATE_TEST_SUITE_P(
    Cas, RecordAide,
    testing::Values(
        CasRecordAide{"none", [](Banc&) {}, "ERROR", true},
        CasRecordAide{"first steps only",
                      [](Banc& b) {
                          b.jeu.Indice();
                          b.jeu.Depose(1, 2, 0);
                          // This second request in the row does return a position, but it is
                          // dropped unused, so the game still counts as played without help.
                          b.jeu.Indice();
                      },
                      "ERROR", true},
        CasRecordAide{"first step, record to beat", [](Banc& b) { b.jeu.Indice(); }, "100", true},
        CasRecordAide{"proposal", deuxiemeEtape, "ERROR", false},
        CasRecordAide{"proposal, lower record", deuxiemeEtape, "10", false},
        // The record is not even read: a damaged one raises no error.
        CasRecordAide{"proposal, unreadable record", deuxiemeEtape, "$50x", false},
        CasRecordAide{"proposal then emptied",
                      [](Banc& b) {
                          // Emptying the row afterwards does not undo the help: the player has
                          // seen the suggestion.
                          deuxiemeEtape(b);
                          for (int c = 1; c <= 5; ++c)
                              b.jeu.Vide(1, c);
                      },
                      "ERROR", false},
        CasRecordAide{"proposal in the game before",
                      [](Banc& b) {
                          deuxiemeEtape(b);
                          b.jeu.BtNouvelleClick();
                      },
                      "ERROR", true},
        CasRecordAide{"proposal asked, game left before it came",
                      [](Banc& b) {
                          const PositionIndice position = demandeProposition(b);
                          b.jeu.BtNouvelleClick();
                          const auto p =
                              ProposeLigne(EspaceDeForme(*position.forme), position.essais);
                          // The position belongs to the game left behind, so showing its row is
                          // refused and the new game stays free of help.
                          EXPECT_FALSE(b.jeu.MontreSuggestion(position.repere, p->rangee));
                      },
                      "ERROR", true}),
    [](const testing::TestParamInfo<CasRecordAide>& i) {
        return "case" + std::to_string(i.index);
    });

// Plays with the hint key alone, three requests to a row: the first step, the proposal, then the
// one that places and scores it. Three games at each of three levels make nine in all.
TEST(Indice, SuggestionsAloneWinEveryGameAtEveryLevelWithoutARecord) {
    for (const char* niveau : {"FACILE", "NORMAL", "DIFFICILE"}) {
        for (int partie = 0; partie < 3; ++partie) {
            SCOPED_TRACE(std::string(niveau) + " game " + std::to_string(partie));
            Banc b;
            b.graine = 7000 + std::uint64_t(partie) * 31;
            std::printf("%s: seeds from %llu\n", niveau,
                        static_cast<unsigned long long>(b.graine + 1));
            // The name is wrapped in a std::string because comparing two char pointers would
            // compare addresses and not text.
            if (std::string(niveau) == "FACILE")
                b.jeu.BtFacileClick();
            else if (std::string(niveau) == "NORMAL")
                b.jeu.BtNormalClick();
            else
                b.jeu.BtDifficileClick();
            int ligne = 0;
            // The bound of 12 ends the loop even if the game does not report its end, so a fault
            // shows as a failed check below and not as an endless run.
            while (!b.jeu.PartieFinie && ligne < 12) {
                ++ligne;
                deuxiemeEtape(b);
                b.verifie("a suggestion");
                // One more request places it and plays the row.
                EXPECT_EQ(b.jeu.Indice(), std::nullopt);
                b.verifie("the row played");
            }
            EXPECT_TRUE(b.jeu.PartieFinie);
            // A loss in row 12 would also set PartieFinie; a full count of well placed pegs in the
            // last row played shows the game was won.
            EXPECT_EQ(b.jeu.plateau().bienPlaces(ligne).nombre, b.longueur());
            EXPECT_EQ(b.jeu.records, AucunRecord);
            EXPECT_EQ(std::count(b.journal.begin(), b.journal.end(), "champion"), 0);
        }
    }
}

} // namespace
} // namespace tavrel::test
