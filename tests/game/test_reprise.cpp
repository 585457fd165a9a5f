// Games set aside and taken back: a new game or a level command keeps the game in progress,
// "Reprendre la partie" brings it back exactly as it was left, and the statistics count each
// game once however often it goes and comes back.

#include "Banc.h"
#include "CarnetStatistiques.h"
#include "EspaceCodes.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

// Everything the board shows, the code included, and the rules' own record of the game.
std::string vueDe(const Jeu& jeu) {
    const Plateau& p = jeu.plateau();
    // The text is a snapshot compared as one string, so any difference in what it records fails a
    // test and shows up in the output.
    std::ostringstream o;
    o << jeu.Niveau << (jeu.PartieFinie ? " over" : "") << " width " << p.largeurFonds() << "\n"
      << p.champion() << "\n";
    for (int r = 1; r <= NbLignes; ++r) {
        o << "row " << r << ":";
        for (int c = 1; c <= NbColonnes; ++c) {
            const Trou& t = p.trou(r, c);
            // A hidden hole is written as a dash, whatever colour it still holds; "f" marks a
            // visible hole that is not active.
            o << ' ' << (t.visible ? std::to_string(t.couleur) + (t.actif ? "" : "f") : "-");
        }
        if (p.bienPlaces(r).visible)
            o << " BP " << p.bienPlaces(r).nombre;
        if (p.malPlaces(r).visible)
            o << " MP " << p.malPlaces(r).nombre;
        o << " pts " << p.couleurPoints((13 - r) * 10) << "\n";
    }
    // The code's colours are written even while its pegs are hidden, so a game brought back with
    // another code would not compare equal.
    o << "code:";
    for (int k = 1; k <= NbColonnes; ++k)
        o << ' ' << p.pionCode(k).couleur << (p.pionCode(k).visible ? "v" : "")
          << (p.cacheVisible(k) ? "?" : "");
    o << "\nscored " << jeu.essais().size() << (jeu.aidee() ? " helped" : "");
    return o.str();
}

struct Partie {
    Banc b;
    CarnetStatistiques carnet;
    Partie() { b.jeu.ecoute(carnet); }
    // Members are destroyed in reverse order, carnet before b, so the listener is detached here
    // while both still exist.
    ~Partie() { b.jeu.nEcoutePlus(carnet); }

    int ligne() const { return b.jeu.plateau().ligneOuverte(); }
    // Both arguments are worked out before the row is played, so they refer to the same open row.
    void rangeeRatee() { b.joue(ligne(), b.rateeEn(ligne())); }
    // Places pegs in the first holes of the open row without completing it, provided combien is
    // below the row's length. That puts the game in progress with no new scored row.
    void pions(int combien) {
        // Holes count from 1 and the row's entries from 0, so hole c takes r[c - 1].
        const Rangee r = b.rateeEn(ligne());
        for (int c = 1; c <= combien; ++c)
            b.jeu.Depose(ligne(), c, r[static_cast<std::size_t>(c - 1)]);
    }
    // The totals are copied into a member so that the returned reference outlives the call. The
    // next call overwrites them, so don't hold a reference from one call to the next.
    const StatsNiveau& stats(std::string_view niveau) const {
        totaux_ = carnet.totaux();
        return totaux_[IndexNiveau(niveau)];
    }
    mutable Statistiques totaux_{};
};

// The steps run in the order avant, laisse, entreDeux; an empty entreDeux means that nothing is
// played in the replacing game.
struct CasReprise {
    const char* nom;
    std::function<void(Partie&)> avant;     // plays the game that is then dropped
    std::function<void(Partie&)> laisse;    // drops it (a new game or a level command)
    std::function<void(Partie&)> entreDeux; // plays on in the game that replaced it
    const char* niveau;                     // the dropped game's level
    StatsNiveau attendues;                  // its level's figures after the take-back
};

StatsNiveau commencees(std::uint64_t n) {
    StatsNiveau s;
    s.commencees = n;
    return s;
}

class Reprise : public testing::TestWithParam<CasReprise> {};

TEST_P(Reprise, BringsTheDroppedGameBackExactlyAndCountsItOnce) {
    const CasReprise& cas = GetParam();
    Partie j;
    cas.avant(j);
    // Both records are taken before the drop: the text for what the board shows, and partieEnCours
    // for the game's own data.
    const std::string laissee = vueDe(j.b.jeu);
    const auto enCours = j.b.jeu.partieEnCours();
    ASSERT_TRUE(enCours.has_value()) << "the game before the drop is in progress";

    cas.laisse(j);
    ASSERT_EQ(j.b.jeu.partieGardee(), enCours);
    if (cas.entreDeux)
        cas.entreDeux(j);
    // Taken after entreDeux and just before the take-back, because this is the state the swap has
    // to preserve. remplacanteEnCours is empty when the replacing game has no peg or is over, and
    // then nothing may be kept in its place.
    const std::string remplacante = vueDe(j.b.jeu);
    const auto remplacanteEnCours = j.b.jeu.partieEnCours();

    ASSERT_TRUE(j.b.jeu.ReprendPartie());
    j.b.verifie("the take-back");
    EXPECT_EQ(vueDe(j.b.jeu), laissee);
    EXPECT_EQ(j.b.jeu.partieEnCours(), enCours);
    EXPECT_EQ(j.b.jeu.partieGardee(), remplacanteEnCours)
        << "the game it replaces is kept only while in progress";
    EXPECT_EQ(j.stats(cas.niveau), cas.attendues);

    // Reached when the replacing game was in progress, as in the third case. The second take-back
    // must exchange the two games again, losing neither.
    if (remplacanteEnCours) {
        ASSERT_TRUE(j.b.jeu.ReprendPartie()) << "a second take-back goes back again";
        EXPECT_EQ(vueDe(j.b.jeu), remplacante);
        EXPECT_EQ(j.b.jeu.partieGardee(), enCours);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, Reprise,
                         testing::Values(CasReprise{"DropMidRowByALevelCommand",
                                                    [](Partie& j) {
                                                        // Three pegs leave the NORMAL row incomplete. The
                                                        // game is kept, but with no scored row its level's
                                                        // figures stay at their defaults.
                                                        j.b.jeu.BtNormalClick();
                                                        j.pions(3);
                                                    },
                                                    [](Partie& j) { j.b.jeu.BtFacileClick(); },
                                                    {},
                                                    "NORMAL",
                                                    {}},
                                         CasReprise{"DropAfterTwoScoredRowsByANewGame",
                                                    [](Partie& j) {
                                                        // Two scored rows still make one game started,
                                                        // before and after the take-back.
                                                        j.b.jeu.BtDifficileClick();
                                                        j.rangeeRatee();
                                                        j.rangeeRatee();
                                                    },
                                                    [](Partie& j) { j.b.jeu.BtNouvelleClick(); },
                                                    {},
                                                    "DIFFICILE",
                                                    commencees(1)},
                                         CasReprise{"TakeBackTwiceSwapsTwoGamesInProgress",
                                                    [](Partie& j) {
                                                        // Both games get a scored row and loose pegs, so
                                                        // each swap has to carry finished rows and a
                                                        // half-filled one.
                                                        j.b.jeu.BtFacileClick();
                                                        j.rangeeRatee();
                                                        j.pions(2);
                                                    },
                                                    [](Partie& j) { j.b.jeu.BtNormalClick(); },
                                                    [](Partie& j) {
                                                        j.rangeeRatee();
                                                        j.pions(1);
                                                    },
                                                    "FACILE", commencees(1)},
                                         CasReprise{"AReplacingGameThatIsOverIsNotKept",
                                                    [](Partie& j) {
                                                        j.b.jeu.BtNormalClick();
                                                        j.rangeeRatee();
                                                    },
                                                    [](Partie& j) { j.b.jeu.BtNouvelleClick(); },
                                                    [](Partie& j) { j.b.partie(0); }, "NORMAL",
                                                    [] {
                                                        // The new game stays at NORMAL, so both games count
                                                        // there: the dropped one with its scored row and the
                                                        // one lost in between give 2 started and 1 lost. The
                                                        // dropped one is back in play, so it is not counted
                                                        // as abandoned.
                                                        StatsNiveau s;
                                                        s.commencees = 2;
                                                        s.perdues = 1;
                                                        return s;
                                                    }()}),
                         [](const testing::TestParamInfo<CasReprise>& i) {
                             // GoogleTest builds the test's name from this, so each nom must be
                             // unique and made of letters, digits or underscores.
                             return std::string(i.param.nom);
                         });

TEST(Reprise, IsRefusedWithNothingKeptAndAWonOrLostGameIsNeverKept) {
    Partie j;
    EXPECT_FALSE(j.b.jeu.ReprendPartie()) << "before the first game";
    j.b.jeu.BtNormalClick();
    EXPECT_FALSE(j.b.jeu.ReprendPartie()) << "nothing dropped yet";
    j.b.jeu.BtNouvelleClick();
    EXPECT_FALSE(j.b.jeu.partieGardee()) << "a game without a peg is not kept";

    // partie takes the row in which the game is won, and 0 plays it to a loss.
    for (int gagnante : {1, 0}) {
        j.b.partie(gagnante);
        const std::string finie = vueDe(j.b.jeu);
        j.b.jeu.BtNouvelleClick();
        EXPECT_FALSE(j.b.jeu.partieGardee()) << (gagnante ? "won" : "lost");
        EXPECT_FALSE(j.b.jeu.ReprendPartie());
        // The refused take-back must leave the new game on the board, not bring the finished one
        // back.
        EXPECT_NE(vueDe(j.b.jeu), finie);
    }
}

TEST(Reprise, AGameSetAsideIsAbandonedOnlyOnceAnotherTakesItsPlaceOrTheProgramEnds) {
    Partie j;
    j.b.jeu.BtFacileClick();
    j.rangeeRatee();
    j.b.jeu.BtNormalClick(); // the FACILE game is kept, not abandoned
    EXPECT_EQ(j.stats("FACILE").abandonnees, 0u);
    // The scored row puts the NORMAL game in progress; without a peg it would not be kept and
    // could not push the FACILE game out.
    j.rangeeRatee();
    j.b.jeu.BtDifficileClick(); // the NORMAL game takes its place: FACILE is given up
    EXPECT_EQ(j.stats("FACILE").abandonnees, 1u);
    EXPECT_EQ(j.stats("NORMAL").abandonnees, 0u);

    j.pions(1);
    // More than a query: it settles what leaving does to the statistics. NORMAL had 0 abandoned
    // games above and has 1 after it, because a single game can be kept.
    const auto aGarder = j.b.jeu.partieAGarderEnPartant();
    ASSERT_TRUE(aGarder);
    EXPECT_EQ(aGarder->niveau, "DIFFICILE") << "the game in progress goes before the one kept";
    EXPECT_EQ(j.stats("NORMAL").abandonnees, 1u) << "the NORMAL game is left out, given up";
    EXPECT_EQ(j.stats("DIFFICILE"), StatsNiveau{}) << "a game without a scored row counts for "
                                                      "nothing";
}

TEST(Reprise, AHelpedGameStaysHelpedAndAnUnhelpedOneCanStillSetTheRecord) {
    for (const bool aidee : {true, false}) {
        SCOPED_TRACE(aidee ? "helped" : "not helped");
        Partie j;
        j.b.jeu.BtFacileClick();
        // Leaves row 2 open, which is the row the winning code is played in below.
        j.rangeeRatee();
        if (aidee) {
            j.b.effets.nom_ = "ALPHA";
            // The first request on a row just marks it, so its result is ignored; the second
            // returns the position to solve.
            j.b.jeu.Indice();
            const auto position = j.b.jeu.Indice();
            ASSERT_TRUE(position);
            // The solving is done outside the game: Indice hands out the form and the rows played,
            // the solver works on them, and the row goes back with the position's repere.
            const auto p = ProposeLigne(EspaceDeForme(*position->forme), position->essais);
            ASSERT_TRUE(p);
            ASSERT_TRUE(j.b.jeu.MontreSuggestion(position->repere, p->rangee));
        } else {
            j.b.jeu.Indice(); // the first step only: no help placed
        }
        const auto avant = j.b.jeu.partieEnCours();
        ASSERT_TRUE(avant);
        EXPECT_EQ(avant->aidee, aidee);
        EXPECT_EQ(avant->suggestion.has_value(), aidee) << "the suggestion shown is kept too";
        EXPECT_TRUE(avant->indiceDemande) << "the hint's mark of the open row is kept";

        j.b.jeu.BtNormalClick();
        ASSERT_TRUE(j.b.jeu.ReprendPartie());
        // Comparing the whole record covers the help, the suggestion and the hint's mark at once.
        EXPECT_EQ(j.b.jeu.partieEnCours(), avant);
        // With the mark back, the next request goes straight to the solver's row.
        if (!aidee) {
            // Receiving the position does not make the game a helped one: no suggestion is shown
            // here, and the record is still expected below.
            EXPECT_TRUE(j.b.jeu.Indice().has_value());
        }

        // Emptied so that a "champion" entry can come from the winning row alone.
        j.b.journal.clear();
        j.b.joue(2, j.b.code());
        const bool record =
            std::find(j.b.journal.begin(), j.b.journal.end(), "champion") != j.b.journal.end();
        EXPECT_EQ(record, !aidee);
        // A win in row 2 is worth (13 - 2) * 10 = 110 points, and a helped win must not write
        // them.
        EXPECT_EQ(j.b.jeu.records.ScoreFacile, aidee ? "ERROR" : "110");
    }
}

TEST(Reprise, TheKeyboardRingGoesAndComesBackWithItsGameAndOpensEachRowOnItsFirstHole) {
    Partie j;
    j.b.jeu.BtNormalClick();
    EXPECT_EQ(j.b.jeu.anneau(), std::nullopt) << "a game starts with the ring hidden";
    // A NORMAL row has holes 1 to 5, so 0 and 6 are the nearest numbers outside it; they are
    // ignored rather than moved to a valid hole.
    for (int horsRangee : {0, 6})
        j.b.jeu.montreAnneau(horsRangee);
    EXPECT_EQ(j.b.jeu.anneau(), std::nullopt) << "only a hole of the open row takes it";
    // With a peg placed the game is in progress, so partieEnCours has a value to read and the game
    // will be kept when dropped.
    j.pions(1);
    j.b.jeu.montreAnneau(5);
    EXPECT_EQ(j.b.jeu.partieEnCours()->anneau, 5);

    j.b.jeu.BtFacileClick();
    EXPECT_EQ(j.b.jeu.anneau(), std::nullopt);
    j.pions(2); // the FACILE game's ring stays hidden

    ASSERT_TRUE(j.b.jeu.ReprendPartie());
    EXPECT_EQ(j.b.jeu.anneau(), 5);
    // The take-back put the FACILE game in the kept place, with its own hidden ring rather than
    // the one of the game now shown.
    EXPECT_EQ(j.b.jeu.partieGardee()->anneau, std::nullopt);
    ASSERT_TRUE(j.b.jeu.ReprendPartie());
    EXPECT_EQ(j.b.jeu.Niveau, "FACILE");
    EXPECT_EQ(j.b.jeu.anneau(), std::nullopt);
    EXPECT_EQ(j.b.jeu.partieGardee()->anneau, 5);

    // Hole 4 is chosen so that the ring visibly moves when the next row opens; the NORMAL game
    // then does the same from hole 5.
    j.b.jeu.montreAnneau(4);
    j.rangeeRatee();
    EXPECT_EQ(j.b.jeu.anneau(), 1) << "a row that opens brings the ring to its first hole";
    ASSERT_TRUE(j.b.jeu.ReprendPartie());
    j.rangeeRatee();
    EXPECT_EQ(j.b.jeu.anneau(), 1);
    j.b.jeu.BtNouvelleClick();
    j.rangeeRatee();
    EXPECT_EQ(j.b.jeu.anneau(), std::nullopt) << "hidden, it stays hidden on the next row";
}

TEST(Reprise, AKeptGameHandedInAtStartUpMustBeCoherent) {
    Partie j;
    j.b.jeu.BtNormalClick();
    j.rangeeRatee();
    auto p = j.b.jeu.partieEnCours();
    ASSERT_TRUE(p);

    // A second game object stands for a new run of the program, which gets the kept game from
    // outside instead of from a drop.
    Partie autre;
    EXPECT_TRUE(autre.b.jeu.setPartieGardee(p));
    // This game has no peg, so taking the kept one back finds it still in its place.
    autre.b.jeu.BtNormalClick();
    ASSERT_TRUE(autre.b.jeu.ReprendPartie());
    EXPECT_EQ(vueDe(autre.b.jeu), vueDe(j.b.jeu));

    // The ring on a hole of the row, at NORMAL 1 to 5.
    for (const auto& [anneau, accepte] : {std::pair{0, false}, {1, true}, {5, true}, {6, false}}) {
        // Each case starts from a fresh copy, so p stays valid for the checks that follow.
        auto q = p;
        q->anneau = anneau;
        Partie avecAnneau;
        EXPECT_EQ(avecAnneau.b.jeu.setPartieGardee(q), accepte) << "ring on hole " << anneau;
    }

    // The first row's count no longer agrees with what the row scores against the code, and one
    // such mismatch is enough to refuse the whole game.
    p->essais[0].comptage.malPlaces += 1;
    Partie refuse;
    EXPECT_FALSE(refuse.b.jeu.setPartieGardee(p));
    // A refusal must also leave the kept place empty.
    EXPECT_FALSE(refuse.b.jeu.partieGardee());
}

} // namespace
} // namespace tavrel::test
