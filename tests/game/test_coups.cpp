// The player changing their mind in the rules: moves of the open row taken back and done again,
// a game given up, and a full row that waits to be scored.
#include "Banc.h"
#include "CarnetStatistiques.h"
#include "JournalEvenements.h"
#include "PartieGardee.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tavrel::test {
namespace {

// Plays scripted moves on a game and checks what the player may take back, do again, validate or
// give up. Each Joueur owns a Banc with a NORMAL game of five holes, a statistics book and an
// event log, both subscribed to that game. A test runs a script, then compares the row's text, the
// logged lines, the totals and the game's own flags. Steps act on whichever row is open when they
// run, so once a row is scored the rest of the script goes on in the next row.
struct Joueur {
    Banc b;
    CarnetStatistiques carnet;
    JournalEvenements evenements;
    Joueur() {
        // Both listeners subscribe before the game starts, so that the statistics book hears of
        // the NORMAL game from its first event.
        b.jeu.ecoute(carnet);
        b.jeu.ecoute(evenements);
        b.jeu.BtNormalClick();
        // Drops what the opening of the game logged, so that tests can index lines from the first
        // move.
        evenements.lignes.clear();
    }
    // Members are destroyed in reverse order, so the log and the book go before the game does.
    // Unsubscribing here keeps the game from holding listeners that no longer exist.
    ~Joueur() {
        b.jeu.nEcoutePlus(evenements);
        b.jeu.nEcoutePlus(carnet);
    }

    // Runs a script on the open row: "+3:4" drops palette colour 4 on hole 3, "-3" empties hole
    // 3, "<" is Annuler, ">" Rétablir, "=" validates the row; the invariants checked after each.
    void script(const std::string& s) {
        // Steps are split at blanks, so the trailing space that rangeeRatee leaves does no harm
        // and another step can be appended straight after it.
        std::istringstream flux(s);
        std::string pas;
        while (flux >> pas) {
            // Read again at each step: the step before may have scored the row and opened the next
            // one.
            const int ligne = b.jeu.plateau().ligneOuverte();
            if (pas[0] == '+')
                b.jeu.Depose(ligne, pas[1] - '0', pas[3] - '0');
            else if (pas[0] == '-')
                b.jeu.Vide(ligne, pas[1] - '0');
            else if (pas == "<")
                b.jeu.Annule();
            else if (pas == ">")
                b.jeu.Retablit();
            else if (pas == "=")
                b.jeu.ValideRangee();
            // The label carries both the step and its script, so that a broken invariant can be
            // traced to the move that caused it.
            b.verifie("step " + pas + " of \"" + s + "\"");
        }
    }
    // Row `ligne` as palette colours 1..6, "." for an empty hole.
    std::string rangee(int ligne) const {
        std::string r;
        for (int c = 1; c <= b.longueur(); ++c) {
            const int k = IndexPalette(b.jeu.plateau().trou(ligne, c).couleur);
            // The text is one above the script's number: "+1:0" reads back as "1....". The colour
            // of an empty hole has a negative palette index, hence the dot.
            r += k < 0 ? '.' : char('1' + k);
        }
        return r;
    }
    // A peg script that fills the open row with a row that cannot win.
    std::string rangeeRatee() const {
        // Made for the row open at the time of the call, so the script should be run before
        // another row opens.
        const Rangee r = b.rateeEn(b.jeu.plateau().ligneOuverte());
        std::string s;
        // Appended piece by piece: a chain of operator+ from a literal raises GCC 12's false
        // -Wrestrict at -O3.
        for (int c = 1; c <= b.longueur(); ++c)
            s.append("+")
                .append(std::to_string(c))
                .append(":")
                .append(std::to_string(r[std::size_t(c - 1)]))
                .append(" ");
        return s;
    }
    // Reads the NORMAL totals alone; games a test plays at another level do not show here.
    StatsNiveau stats() const { return carnet.totaux()[IndexNiveau("NORMAL")]; }
};

// Runs each script on a new game, then compares the row and both flags. In "+1:0 +2:1 < < > > >"
// two pegs are placed, taken back and placed again; the third ">" finds nothing left to do again,
// so the row stays "12..." and only Annuler remains possible.
TEST(Annuler, TakesBackAndDoesAgainTheOpenRowsMovesOneAtATime) {
    struct Cas {
        const char* script;
        const char* rangee;
        bool annuler, retablir;
    };
    // The cases of "no move" rest on the single "<" that follows. Were the second "+1:0" recorded,
    // "<" would undo that one alone and leave "1...." instead of an empty row; were the second
    // "-2" recorded, hole 2 would stay empty instead of showing 6.
    const std::vector<Cas> cas{
        {"+1:0 +2:1 <", "1....", true, true},
        {"+1:0 +2:1 < <", ".....", false, true},
        {"+1:0 +2:1 < < >", "1....", true, true},
        {"+1:0 +2:1 < < > >", "12...", true, false},
        {"+1:0 +2:1 < < > > >", "12...", true, false},
        {"+1:0 +1:3 <", "1....", true, true},         // a replaced peg comes back
        {"+1:0 -1 <", "1....", true, true},           // an emptied hole is filled again
        {"+1:0 -1 < >", ".....", true, false},        // and emptied again
        {"+1:0 +1:0 <", ".....", false, true},        // the same colour again is no move
        {"+1:0 +2:1 < +3:2 >", "1.3..", true, false}, // a new move: nothing to do again
        {"+2:5 -2 -2 <", ".6...", true, true},        // emptying an empty hole is no move
        {"<", ".....", false, false},
        {">", ".....", false, false},
    };
    for (const Cas& c : cas) {
        // A new game for each case, so that no history passes from one script to the next.
        Joueur j;
        j.script(c.script);
        EXPECT_EQ(j.rangee(1), c.rangee) << c.script;
        EXPECT_EQ(j.b.jeu.peutAnnuler(), c.annuler) << c.script;
        EXPECT_EQ(j.b.jeu.peutRetablir(), c.retablir) << c.script;
    }
}

// Each step back or forward logs two lines, first the peg event a normal move would raise, then
// "annule" or "retabli" with the row, the hole and the colour now there, -1 for an empty hole.
// Hole 1 goes 2, 4, empty; three "<" bring back 4, 2, empty, and two ">" give 2, then 4.
TEST(Annuler, RaisesThePegsUsualEventThenSaysWhatWasTakenBackOrDoneAgain) {
    Joueur j;
    j.script("+1:2 +1:4 -1");
    j.evenements.lignes.clear();
    j.script("< < < > >");
    EXPECT_EQ(j.evenements.lignes,
              (std::vector<std::string>{"pion 1 1 4", "annule 1 1 4", "pion 1 1 2", "annule 1 1 2",
                                        "vide 1 1", "annule 1 1 -1", "pion 1 1 2", "retabli 1 1 2",
                                        "pion 1 1 4", "retabli 1 1 4"}));
}

// Meets three answers of Annule: Rien when only scored rows are left, Coup for a move of the open
// row, and Reprise when the game set aside is brought back.
TEST(Annuler, NeverTakesBackAScoredRowAndThenBringsBackTheGameSetAside) {
    Joueur j;
    j.script(j.rangeeRatee() + "+2:3");
    ASSERT_EQ(j.b.jeu.plateau().ligneOuverte(), 2);
    // Row 2 holds one peg, so the first "<" uses up its history and the second must change
    // nothing, row 1 included.
    j.script("< <");
    EXPECT_EQ(j.rangee(2), ".....");
    EXPECT_TRUE(j.b.jeu.plateau().bienPlaces(1).visible);
    EXPECT_FALSE(j.b.jeu.peutAnnuler()) << "row 1 is scored: nothing more to take back";
    EXPECT_EQ(j.b.jeu.Annule(), Jeu::Annulation::Rien);
    EXPECT_EQ(j.b.jeu.plateau().ligneOuverte(), 2);

    // A game dropped by a new game comes back once the new game's own moves are taken back.
    const std::string kept = j.rangee(1);
    j.b.jeu.BtFacileClick();
    j.script("+1:1 +2:2");
    EXPECT_EQ(j.b.jeu.Annule(), Jeu::Annulation::Coup);
    EXPECT_EQ(j.b.jeu.Annule(), Jeu::Annulation::Coup);
    ASSERT_TRUE(j.b.jeu.peutAnnuler()) << "the NORMAL game is set aside";
    EXPECT_EQ(j.b.jeu.Annule(), Jeu::Annulation::Reprise);
    EXPECT_EQ(j.b.jeu.Niveau, "NORMAL");
    EXPECT_EQ(j.rangee(1), kept);
    EXPECT_FALSE(j.b.jeu.peutRetablir()) << "a game taken back starts with no history";
    EXPECT_FALSE(j.b.jeu.partieGardee()) << "the FACILE game had no peg left: it is not kept";
}

// "+2:2" was taken back and could still be done again when the new game started. The game then
// returns as it stood on the board, hole 1 with colour 1 (shown as "2") and hole 2 empty, but
// without that pending move.
TEST(Annuler, ANewGameClearsTheHistory) {
    Joueur j;
    j.script("+1:1 +2:2 <");
    j.b.jeu.BtNouvelleClick(); // the NORMAL game with one peg is set aside
    EXPECT_FALSE(j.b.jeu.peutRetablir());
    EXPECT_EQ(j.b.jeu.Annule(), Jeu::Annulation::Reprise) << "no move of its own to take back";
    EXPECT_EQ(j.rangee(1), "2....");
    EXPECT_FALSE(j.b.jeu.peutRetablir()) << "the history did not come back with the game";
}

// No script touches hole 5, where the ring starts, so any other end shows that it was moved. In
// "+2:1 +4:3 < <" the first "<" empties hole 4 and the second hole 2, so the ring ends on 2.
TEST(Annuler, BringsTheShownRingToTheHoleThatChangedAndLeavesAHiddenOneHidden) {
    struct Cas {
        bool anneau; // the ring shown first, on hole 5
        const char* script;
        std::optional<int> attendu; // where it ends
    };
    const std::vector<Cas> cas{
        {true, "+2:1 +4:3 <", 4},
        {true, "+2:1 +4:3 < <", 2},
        {true, "+2:1 +4:3 < < >", 2},
        {true, "+3:1 -3 <", 3},
        {false, "+2:1 +4:3 <", std::nullopt},
        {false, "+2:1 < >", std::nullopt},
    };
    for (const Cas& c : cas) {
        Joueur j;
        if (c.anneau)
            j.b.jeu.montreAnneau(5);
        j.script(c.script);
        EXPECT_EQ(j.b.jeu.anneau(), c.attendu) << c.script;
    }
}

TEST(Valider, OffAFullRowIsScoredAtOnceAsAlways) {
    Joueur j;
    // Shows that the option is off unless set, so the rest of this test covers the default.
    ASSERT_FALSE(j.b.jeu.valideChaqueRangee());
    j.script(j.rangeeRatee());
    EXPECT_EQ(j.b.jeu.plateau().ligneOuverte(), 2);
    EXPECT_EQ(j.evenements.lignes.at(5).rfind("ligne 1 ", 0), 0u) << j.evenements.lignes.at(5);
    // "complete 1" announces a row that waits, so it must not appear when the row is scored at
    // once.
    EXPECT_EQ(std::count(j.evenements.lignes.begin(), j.evenements.lignes.end(), "complete 1"), 0);
}

// Follows one row through its wait: once full it stays open and unscored, emptying a hole ends the
// wait, filling that hole by Annuler starts it again, and ValideRangee then scores the row and
// opens row 2.
TEST(Valider, OnAFullRowWaitsItsPegsStillChangedAndTakenBackUntilValidated) {
    Joueur j;
    j.b.jeu.setValideChaqueRangee(true);
    EXPECT_FALSE(j.b.jeu.ValideRangee()) << "an empty row does not wait";
    j.script(j.rangeeRatee());
    ASSERT_EQ(j.b.jeu.plateau().ligneOuverte(), 1) << "the full row waits";
    EXPECT_TRUE(j.b.jeu.rangeeEnAttente());
    EXPECT_EQ(j.evenements.lignes.back(), "complete 1");
    EXPECT_FALSE(j.b.jeu.plateau().bienPlaces(1).visible);

    const std::string pleine = j.rangee(1);
    j.script("-3");
    EXPECT_FALSE(j.b.jeu.rangeeEnAttente());
    EXPECT_FALSE(j.b.jeu.ValideRangee()) << "a hole emptied: nothing to score";
    // Cleared so that the "complete 1" found below can only come from the "<" and not from the
    // first time the row was filled.
    j.evenements.lignes.clear();
    j.script("<");
    EXPECT_EQ(j.rangee(1), pleine);
    EXPECT_EQ(j.evenements.lignes.back(), "complete 1") << "filled again by Annuler, it waits";
    EXPECT_EQ(j.b.jeu.plateau().ligneOuverte(), 1);

    j.script("=");
    EXPECT_EQ(j.b.jeu.plateau().ligneOuverte(), 2);
    EXPECT_TRUE(j.b.jeu.plateau().bienPlaces(1).visible);
    EXPECT_EQ(j.rangee(1), pleine);
    EXPECT_FALSE(j.b.jeu.peutAnnuler()) << "a scored row is never taken back";
}

TEST(Valider, TurnedOffARowThatWaitsIsScoredAtOnce) {
    Joueur j;
    j.b.jeu.setValideChaqueRangee(true);
    j.script(j.rangeeRatee());
    ASSERT_TRUE(j.b.jeu.rangeeEnAttente());
    // The setter itself scores the waiting row. Otherwise the row would stay full and open with
    // nothing left to trigger its score, since no peg is missing.
    j.b.jeu.setValideChaqueRangee(false);
    EXPECT_FALSE(j.b.jeu.rangeeEnAttente());
    EXPECT_EQ(j.b.jeu.plateau().ligneOuverte(), 2);
    j.b.verifie("the option turned off");
}

TEST(Valider, AWinningRowWaitsToo) {
    Joueur j;
    j.b.jeu.setValideChaqueRangee(true);
    // Dropping the code itself makes row 1 a winning row. Its fifth peg must not end the game; the
    // win is decided, and counted, when ValideRangee scores the row.
    const Rangee code = j.b.code();
    for (int c = 1; c <= 5; ++c)
        j.b.jeu.Depose(1, c, code[std::size_t(c - 1)]);
    EXPECT_FALSE(j.b.jeu.PartieFinie);
    EXPECT_TRUE(j.b.jeu.ValideRangee());
    EXPECT_TRUE(j.b.jeu.PartieFinie);
    // A win on row 1 is counted in victoires[0].
    EXPECT_EQ(j.stats().victoires[0], 1u);
}

// The option of the game that takes over decides, not the one in force when the game was kept. The
// same kept game comes back with row 1 still waiting and announced again, or is scored during
// ReprendPartie with row 2 open.
TEST(Valider, AWaitingRowIsKeptWithItsGameAndComesBackWaitingOrScoredAsTheOptionSays) {
    for (const bool actif : {true, false}) {
        Joueur j;
        j.b.jeu.setValideChaqueRangee(true);
        j.script(j.rangeeRatee());
        const auto p = j.b.jeu.partieEnCours();
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->attente);
        EXPECT_TRUE(PartieCoherente(*p));

        Joueur autre;
        autre.b.jeu.setValideChaqueRangee(actif);
        ASSERT_TRUE(autre.b.jeu.setPartieGardee(p));
        // Leaves in the log only what ReprendPartie raises, which the count of "complete 1" relies
        // on.
        autre.evenements.lignes.clear();
        ASSERT_TRUE(autre.b.jeu.ReprendPartie());
        autre.b.verifie("the waiting game taken back");
        EXPECT_EQ(autre.rangee(1), j.rangee(1));
        EXPECT_EQ(autre.b.jeu.rangeeEnAttente(), actif) << "option " << actif;
        EXPECT_EQ(autre.b.jeu.plateau().ligneOuverte(), actif ? 1 : 2) << "option " << actif;
        const auto& l = autre.evenements.lignes;
        EXPECT_EQ(std::count(l.begin(), l.end(), "complete 1"), actif ? 1 : 0);
    }
}

// Takes a kept game with four pegs and sets hole 5 and the waiting flag by hand. The two must
// agree: a row with a hole cannot wait, and a full open row must, since it would have been scored
// otherwise.
TEST(Valider, AKeptGameSaysWhetherItsRowWaitsAndOnlyAFullRowCan) {
    Joueur j;
    j.script("+1:1 +2:2 +3:3 +4:4");
    auto p = j.b.jeu.partieEnCours();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->attente);
    struct Cas {
        int cinquieme; // hole 5: a palette colour or TrouVide
        bool attente;
        bool coherente;
    };
    for (const Cas& c : {Cas{TrouVide, false, true}, Cas{TrouVide, true, false}, Cas{5, true, true},
                         Cas{5, false, false}}) {
        PartieGardee q = *p;
        // ouverte counts from 0, so hole 5 is ouverte[4].
        q.ouverte[4] = c.cinquieme;
        q.attente = c.attente;
        EXPECT_EQ(PartieCoherente(q), c.coherente)
            << "hole 5 " << c.cinquieme << ", waiting " << c.attente;
    }
}

TEST(Abandonner, ShowsTheCodeEndsTheGameSilentlyAndCountsItAsAbandonedOnceARowIsScored) {
    struct Cas {
        const char* nom;
        bool rangeeJouee; // a row scored before giving up
        std::uint64_t abandonnees;
    };
    for (const Cas& c : {Cas{"a peg only", false, 0}, Cas{"a row scored and a peg", true, 1}}) {
        Joueur j;
        if (c.rangeeJouee)
            j.script(j.rangeeRatee());
        // Row 1 when only a peg is placed, row 2 once a row is scored; the checks after giving up
        // look at this same row.
        const int ligne = j.b.jeu.plateau().ligneOuverte();
        j.script("+2:3");
        // Counted before giving up, so that an equal count afterwards shows no sound and no
        // message was added.
        const auto effets = j.b.effetsSeuls().size();
        ASSERT_TRUE(j.b.jeu.peutAbandonner()) << c.nom;
        // Read before giving up: partieEnCours() holds nothing once the game is over, and the
        // event is expected to show this code.
        const std::string code = JournalEvenements::initiales(j.b.jeu.partieEnCours()->code);
        j.evenements.lignes.clear();
        EXPECT_TRUE(j.b.jeu.Abandonne()) << c.nom;
        j.b.verifie(std::string("giving up with ") + c.nom);
        EXPECT_EQ(j.evenements.lignes, std::vector<std::string>{"abandon NORMAL " + code});
        EXPECT_EQ(j.b.effetsSeuls().size(), effets) << "no cue, no message: " << c.nom;
        EXPECT_TRUE(j.b.jeu.PartieFinie);
        EXPECT_TRUE(j.b.jeu.plateau().pionCode(1).visible);
        EXPECT_FALSE(j.b.jeu.plateau().cacheVisible(1));
        EXPECT_FALSE(j.b.jeu.plateau().bienPlaces(ligne).visible) << "the row stays unscored";
        EXPECT_EQ(j.stats().abandonnees, c.abandonnees) << c.nom;

        // Over: no peg, no second give-up, nothing kept; the next game counts nothing more.
        EXPECT_FALSE(j.b.jeu.peutAbandonner());
        EXPECT_FALSE(j.b.jeu.Abandonne());
        // Hole 1 was left empty by "+2:3", so a dot there shows that a finished game ignores the
        // peg without raising an error.
        j.b.jeu.Depose(ligne, 1, 0);
        EXPECT_EQ(j.rangee(ligne)[0], '.') << c.nom;
        EXPECT_FALSE(j.b.jeu.partieEnCours());
        EXPECT_FALSE(j.b.jeu.peutAnnuler());
        j.b.jeu.BtNouvelleClick();
        j.b.verifie("a new game after giving up");
        EXPECT_FALSE(j.b.jeu.partieGardee()) << "a game given up is never kept";
        EXPECT_EQ(j.stats().abandonnees, c.abandonnees) << "counted once: " << c.nom;
    }
}

// Tries two states with no game to give up, a board without a peg and a game already lost.
// Abandonne must return false and leave the state alone, so the lost game stays counted as one
// loss and not as abandoned.
TEST(Abandonner, NeedsAGameInProgress) {
    Joueur avant;
    EXPECT_FALSE(avant.b.jeu.peutAbandonner()) << "no peg placed";
    EXPECT_FALSE(avant.b.jeu.Abandonne());
    EXPECT_FALSE(avant.b.jeu.PartieFinie);

    Joueur perdue;
    perdue.b.partie(0);
    ASSERT_TRUE(perdue.b.jeu.PartieFinie);
    EXPECT_FALSE(perdue.b.jeu.peutAbandonner()) << "a game lost";
    EXPECT_FALSE(perdue.b.jeu.Abandonne());
    EXPECT_FALSE(perdue.b.jeu.abandonnee());
    EXPECT_EQ(perdue.stats().perdues, 1u);
    EXPECT_EQ(perdue.stats().abandonnees, 0u);
}

} // namespace
} // namespace tavrel::test
