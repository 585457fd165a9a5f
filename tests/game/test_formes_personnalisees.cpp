// The forms of the player's own choosing: one stable row of the forms' table for each playable
// combination, and the rules at every such form, whole games through Jeu with the solver as the
// player, each row's counts against a count by hand, the loss after the form's last row, no
// record, no champion and no figures kept.

#include "Banc.h"
#include "CarnetStatistiques.h"
#include "CodesALaMain.h"
#include "EspaceCodes.h"
#include "FormesDePartie.h"
#include "Mots.h"
#include "NumeroPartie.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

// Labels a form in traces and failure messages; repeats are mentioned just when they are off, so
// {3, 7, 8, false} gives "3 pegs, 7 colours, 8 rows, no repeats".
std::string nomDe(const MesuresForme& m) {
    return std::to_string(m.longueur) + " pegs, " + std::to_string(m.couleurs) + " colours, " +
           std::to_string(m.lignes) + " rows" + (m.repetitions ? "" : ", no repeats");
}

// Sweeps a grid that oversteps each limit on both sides (0 to 8 pegs around 2 to 6, 0 to 10
// colours around 2 to 8, 4 to 14 rows around 6 to 12), so both edges of every range are tried.
TEST(FormePersonnalisee, GivesOneStableRowForEachPlayableFormAndRefusesEveryOther) {
    // Collects the addresses of the rows, not their contents, so that two forms sharing one row
    // would show up as a set smaller than the count of playable forms.
    std::set<const FormePartie*> rangees;
    int jouables = 0;
    for (int longueur = 0; longueur <= 8; ++longueur)
        for (int couleurs = 0; couleurs <= 10; ++couleurs)
            for (int lignes = 4; lignes <= 14; ++lignes)
                for (const bool repetitions : {false, true}) {
                    const MesuresForme m{longueur, couleurs, lignes, repetitions};
                    SCOPED_TRACE(nomDe(m));
                    // The rule is written out here by hand so that MesuresJouables is checked
                    // against something other than itself. Without repeats each peg needs a colour
                    // of its own, hence no more pegs than colours.
                    const bool jouable = longueur >= 2 && longueur <= 6 && couleurs >= 2 &&
                                         couleurs <= 8 && lignes >= 6 && lignes <= 12 &&
                                         (repetitions || longueur <= couleurs);
                    ASSERT_EQ(MesuresJouables(m), jouable);
                    if (!jouable) {
                        // An unplayable form must be refused with an exception rather than mapped
                        // to some row; nothing below applies to it, so the loop moves on.
                        EXPECT_THROW(FormePersonnalisee(m), std::invalid_argument);
                        continue;
                    }
                    ++jouables;
                    // Goes through the overload with four numbers, while the next check uses the
                    // one taking a MesuresForme; both must lead to the same address.
                    const FormePartie& f =
                        FormePersonnalisee(longueur, couleurs, lignes, repetitions);
                    EXPECT_EQ(&FormePersonnalisee(m), &f) << "the same row at every call";
                    rangees.insert(&f);
                    EXPECT_EQ(MesuresDe(f), m);
                    EXPECT_TRUE(FormeJouable(f));
                    EXPECT_TRUE(EstPersonnalisee(f));
                    EXPECT_EQ(f.niveau, "PERSONNALISEE");
                    EXPECT_EQ(f.largeurFonds, LargeurFondsDeLongueur(longueur));
                    EXPECT_EQ(f.sectionRecords, nullptr) << "no record";
                    EXPECT_EQ(f.score, nullptr);
                    EXPECT_EQ(f.champion, nullptr);
                    EXPECT_EQ(f.indexStatistiques, std::nullopt) << "no figures, for now";
                    EXPECT_FALSE(f.formeSuperieure) << "no NIVSUP cue";
                    EXPECT_EQ(f.nom, "Personnalis\u00e9e");
                    EXPECT_EQ(f.intitule, "Partie personnalis\u00e9e");
                    EXPECT_EQ(f.enPhrase,
                              formePersonnaliseeEcrite(longueur, couleurs, lignes, repetitions));
                    // The last row is worth 10 points whatever the number of rows, and the maximum
                    // grows with them: 60 points for a form of 6 rows, 120 for one of 12.
                    EXPECT_EQ(f.points(lignes), 10);
                    EXPECT_EQ(f.pointsMax(), lignes * 10);
                }
    // Five lengths, seven colour counts, seven row counts and two repeat settings make 490.
    // Without repeats, 3 pegs lose one colour count (2), 4 pegs two, 5 pegs three and 6 pegs four:
    // 10 pairs over 7 row counts, so 70 fewer and 420 left.
    EXPECT_EQ(jouables, 5 * 7 * 7 * 2 - 7 * (1 + 2 + 3 + 4)) << "pegs above colours, no repeats";
    EXPECT_EQ(rangees.size(), static_cast<std::size_t>(jouables)) << "a row for each";

    // The levels stay the table's own rows, never read from the custom text, and a level's
    // numbers given as a form of one's own are that form, not the level.
    EXPECT_EQ(FormesDePartie.size(), 3u);
    EXPECT_EQ(FormeDuNiveau("PERSONNALISEE"), nullptr);
    for (const FormePartie& niveau : FormesDePartie) {
        SCOPED_TRACE(niveau.niveau);
        // Builds a form from a level's own numbers. It must have another address than the level's
        // row and no score field, or a game at it could be taken for a game at the level.
        const FormePartie& meme = FormePersonnalisee(MesuresDe(niveau));
        EXPECT_NE(&meme, &niveau);
        EXPECT_FALSE(EstPersonnalisee(niveau));
        EXPECT_EQ(meme.largeurFonds, niveau.largeurFonds);
        EXPECT_EQ(meme.score, nullptr);
    }
}

TEST(FormePersonnalisee, TakesTheLevelsBackgroundWidthsAndThirtyPixelsLessAPegBelowFour) {
    // The step is 30 from 2 to 5 pegs but 20 from 5 to 6, so the widths can't be had from a single
    // multiplication.
    const std::pair<int, int> largeurs[] = {{2, 88}, {3, 118}, {4, 148}, {5, 178}, {6, 198}};
    for (const auto& [longueur, largeur] : largeurs)
        EXPECT_EQ(LargeurFondsDeLongueur(longueur), largeur) << longueur << " pegs";
    for (const FormePartie& niveau : FormesDePartie)
        EXPECT_EQ(LargeurFondsDeLongueur(niveau.longueur), niveau.largeurFonds) << niveau.niveau;
    // 1 and 7 are the nearest lengths outside the range; they must throw rather than give a width
    // extended from the table.
    EXPECT_THROW(LargeurFondsDeLongueur(1), std::invalid_argument);
    EXPECT_THROW(LargeurFondsDeLongueur(7), std::invalid_argument);
}

TEST(FormePersonnalisee, IsNamedInASentenceByItsPegsColoursRowsAndRepeats) {
    struct Cas {
        MesuresForme mesures;
        const char* phrase;
    };
    // Repeats allowed is the unmarked case: the sentence then ends at the rows, and just the form
    // without repeats gets the ending after the comma. The third case is the smallest playable
    // form.
    const Cas cas[] = {
        {{5, 8, 10, true}, "partie personnalis\u00e9e de 5 pions et 8 couleurs en 10 rang\u00e9es"},
        {{3, 7, 8, false},
         "partie personnalis\u00e9e de 3 pions et 7 couleurs en 8 rang\u00e9es, sans "
         "r\u00e9p\u00e9tition"},
        {{2, 2, 6, true}, "partie personnalis\u00e9e de 2 pions et 2 couleurs en 6 rang\u00e9es"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormePersonnalisee(c.mesures).enPhrase, c.phrase) << nomDe(c.mesures);
}

// The events a game raises that tell how it ended and what it set.
struct Fin : EvenementsPartie {
    // One line for each event, in order of arrival. The tests compare the whole list, so an extra,
    // absent or misplaced event fails them.
    std::vector<std::string> lignes;
    void nouvellePartie(std::string_view niveau, int longueur) override {
        lignes.push_back("nouvelle " + std::string(niveau) + ' ' + std::to_string(longueur));
    }
    void partieGagnee(int ligne, int points, const Combinaison&) override {
        lignes.push_back("gagnee " + std::to_string(ligne) + ' ' + std::to_string(points));
    }
    void partiePerdue(const Combinaison&) override { lignes.push_back("perdue"); }
    // The arguments are dropped because the expected lists hold no such line at all: a record set
    // at one of these forms is enough to fail.
    void recordEtabli(std::string_view, int, std::string_view) override {
        lignes.push_back("record");
    }
};

// The forms the rules are tried at, and how many games of each the solver plays.
struct CasForme {
    MesuresForme mesures;
    int parties;
};
// The number of codes runs from 4 (2 pegs, 2 colours) to 262,144 (6 pegs, 8 colours), and the
// largest forms get a single game each. The list covers each length from 2 to 6, with and without
// repeats.
const CasForme Formes[] = {
    {{2, 2, 6, true}, 6},   {{3, 7, 8, false}, 6}, {{5, 8, 12, true}, 2}, {{6, 8, 10, true}, 1},
    {{4, 6, 12, false}, 4}, {{4, 6, 6, true}, 4},  {{6, 8, 12, true}, 1},
};

// Low records at the three levels, which any win there would beat.
const Records RecordsBas{"10", "ANNE", "10", "BRUNO", "10", "CLAIRE"};

// Reads the secret code from the board's code pegs, which carry their colours even while covered.
// Columns count from 1, and IndexCouleur turns a screen colour back into the palette index that
// the rules and the hand count use.
Pions codeDuPlateau(const Plateau& p, const FormePartie& f) {
    Pions code;
    for (int k = 1; k <= f.longueur; ++k)
        code.push_back(IndexCouleur(p.pionCode(k).couleur));
    return code;
}

TEST(FormePersonnalisee, PlaysWholeGamesWithTheSolverScoredAsAPlayerCountsAndWonWithoutARecord) {
    constexpr std::uint64_t PremiereGraine = 27020103;
    std::printf("game numbers from %llu\n", static_cast<unsigned long long>(PremiereGraine + 1));
    for (const CasForme& cas : Formes) {
        const FormePartie& f = FormePersonnalisee(cas.mesures);
        const EspaceCodes& espace = EspaceDeForme(f);
        for (int partie = 0; partie < cas.parties; ++partie) {
            SCOPED_TRACE(nomDe(cas.mesures) + ", game " + std::to_string(partie));
            Banc b;
            b.jeu.records = RecordsBas;
            // Games of one form start 1000 apart, and the same game index starts from the same
            // number at every form.
            b.graine = PremiereGraine + static_cast<std::uint64_t>(partie) * 1000;
            Fin fin;
            b.jeu.ecoute(fin);
            b.jeu.JoueForme(f);
            b.verifie("the new game");
            const Plateau& p = b.jeu.plateau();
            ASSERT_EQ(b.jeu.Niveau, "PERSONNALISEE");
            ASSERT_EQ(&b.jeu.forme(), &f);
            EXPECT_EQ(p.largeurFonds(), f.largeurFonds);
            EXPECT_EQ(p.champion(), "CHAMPION EN TITRE: ") << "no champion at such a form";
            for (int points = 10; points <= 120; points += 10)
                EXPECT_EQ(p.couleurPoints(points), clWhite) << "no record shown, " << points;
            const Pions code = codeDuPlateau(p, f);
            // Read after the game has started, b.graine is the number this game was drawn from;
            // recomputing the code from it must give the code on the board.
            EXPECT_EQ(VersCombinaison(code), CodeDuNumero(b.graine, f)) << "the game's number";
            for (int k = 1; k <= NbColonnes; ++k) {
                EXPECT_EQ(p.cacheVisible(k), k <= f.longueur) << "cover " << k;
                EXPECT_EQ(p.trou(1, k).visible, k <= f.longueur) << "hole " << k;
            }
            // Colours count from 0, so f.couleurs is the first index past the end: with 7 colours,
            // 0 to 6 are valid and 7 must throw.
            EXPECT_THROW(b.jeu.Depose(1, 1, f.couleurs), std::out_of_range)
                << "a colour beyond the form's";

            // Declared outside the loop because its value is needed afterwards to find the winning
            // row.
            int ligne = 1;
            for (; ligne <= f.lignes && !b.jeu.PartieFinie; ++ligne) {
                // The solver is given the rows already scored and the set of codes, not the secret
                // code, so it plays with what a player knows.
                const auto proposition = ProposeLigne(espace, b.jeu.essais());
                ASSERT_TRUE(proposition) << "row " << ligne;
                const Combinaison& r = proposition->rangee;
                ASSERT_EQ(r.longueur, f.longueur);
                // Starts zeroed because a Rangee has room for more pegs than a short form uses;
                // the copy fills the first f.longueur places and the rest stay 0.
                Rangee rangee{};
                std::copy(r.pions.begin(), r.pions.begin() + f.longueur, rangee.begin());
                b.joue(ligne, rangee);
                ASSERT_EQ(b.jeu.essais().size(), static_cast<std::size_t>(ligne));
                const Pions jouee(r.pions.begin(), r.pions.begin() + f.longueur);
                // Counted apart from the game's own scoring, then compared with both places where
                // the game keeps the answer: the list of tries and the marks on the board.
                const Comptage attendu = CompteAlaMain(jouee, code);
                EXPECT_EQ(b.jeu.essais().back().comptage, attendu) << "row " << ligne;
                EXPECT_EQ(p.bienPlaces(ligne).nombre, attendu.bienPlaces) << "row " << ligne;
                EXPECT_EQ(p.malPlaces(ligne).nombre, attendu.malPlaces) << "row " << ligne;
            }
            ASSERT_TRUE(b.jeu.PartieFinie);
            // The loop steps once more after the row that ends the game: a win in row 4 leaves
            // ligne at 5.
            const int gagnante = ligne - 1;
            // PartieFinie is true after a loss as well, so a full count of well placed pegs is
            // what proves the win.
            ASSERT_EQ(b.jeu.essais().back().comptage.bienPlaces, f.longueur)
                << "the solver finds the code within the form's rows";
            EXPECT_EQ(fin.lignes, (std::vector<std::string>{
                                      "nouvelle PERSONNALISEE " + std::to_string(f.longueur),
                                      "gagnee " + std::to_string(gagnante) + ' ' +
                                          std::to_string(f.points(gagnante))}))
                << "no record";
            EXPECT_EQ(std::count(b.journal.begin(), b.journal.end(), "champion"), 0);
            EXPECT_EQ(std::count(b.journal.begin(), b.journal.end(), "son NIVSUP"), 0);
            EXPECT_EQ(b.jeu.records, RecordsBas) << "every level's record as it was";
            for (int k = 1; k <= NbColonnes; ++k)
                EXPECT_EQ(p.pionCode(k).visible, k <= f.longueur) << "code peg " << k;
        }
    }
}

TEST(FormePersonnalisee, IsLostAfterTheFormsLastRowAndNoRowOpensAboveIt) {
    for (const CasForme& cas : Formes) {
        const FormePartie& f = FormePersonnalisee(cas.mesures);
        SCOPED_TRACE(nomDe(cas.mesures));
        Banc b;
        Fin fin;
        b.jeu.ecoute(fin);
        b.jeu.JoueForme(f);
        const Pions code = codeDuPlateau(b.jeu.plateau(), f);
        // A row that is never the code: without repeats its first two pegs swapped (their
        // colours differ), with repeats its first peg the next colour.
        Rangee faux{};
        // Starts from the code itself and then changes it just enough to be wrong, so every row
        // played comes close without winning.
        std::copy(code.begin(), code.end(), faux.begin());
        // The modulo keeps the colour within the form: with 8 colours, 7 becomes 0. As a form has
        // at least 2 colours, the result differs from the original. The swap of the other branch
        // keeps a row without repeats free of them.
        if (f.repetitions)
            faux[0] = (code[0] + 1) % f.couleurs;
        else
            std::swap(faux[0], faux[1]);
        for (int ligne = 1; ligne <= f.lignes; ++ligne) {
            // Checked before each row, the last included, so a game that ended a row too early is
            // caught at that row.
            ASSERT_FALSE(b.jeu.PartieFinie) << "row " << ligne;
            ASSERT_EQ(b.jeu.plateau().ligneOuverte(), ligne);
            b.joue(ligne, faux);
        }
        EXPECT_TRUE(b.jeu.PartieFinie);
        // 0 stands for no open row, as rows count from 1.
        EXPECT_EQ(b.jeu.plateau().ligneOuverte(), 0);
        // Runs over the rows the board has but the form does not use; a form that fills the board
        // skips it. A drop there must be ignored without an exception, leaving the hole silver.
        for (int ligne = f.lignes + 1; ligne <= NbLignes; ++ligne) {
            EXPECT_FALSE(b.jeu.plateau().trou(ligne, 1).visible) << "row " << ligne;
            b.jeu.Depose(ligne, 1, 0);
            EXPECT_EQ(b.jeu.plateau().trou(ligne, 1).couleur, clSilver) << "row " << ligne;
        }
        EXPECT_EQ(fin.lignes,
                  (std::vector<std::string>{"nouvelle PERSONNALISEE " + std::to_string(f.longueur),
                                            "perdue"}));
        EXPECT_EQ(b.effetsSeuls().back(), "son ESSAYEZ");
    }
}

TEST(FormePersonnalisee, AGameOfOnesOwnFormCountsInNoLevelsFigures) {
    Banc b;
    CarnetStatistiques carnet;
    // The notebook listens from before the first game, so it hears every event of the games below.
    b.jeu.ecoute(carnet);
    const FormePartie& cinqSurHuit = FormePersonnalisee(5, 8, 10, true);
    // Won, lost, set aside with a row and dropped, given up.
    b.jeu.JoueForme(cinqSurHuit);
    b.joue(1, b.code());
    b.jeu.JoueForme(FormePersonnalisee(4, 6, 12, true)); // a level's numbers, yet not the level
    // This is the lost game of the list above.
    b.partie(0);
    b.jeu.JoueForme(cinqSurHuit);
    b.joue(1, b.rateeEn(1));
    b.jeu.JoueForme(cinqSurHuit);
    b.joue(1, b.rateeEn(1));
    // Starting this game pushes out the one set aside two starts earlier, which already had a
    // scored row and so is a game really begun.
    b.jeu.JoueForme(cinqSurHuit); // the first of the two is dropped for good
    b.joue(1, b.rateeEn(1));
    // Giving up must succeed here, or the check on the totals would pass without having tried that
    // ending.
    ASSERT_TRUE(b.jeu.Abandonne());
    EXPECT_EQ(carnet.totaux(), Statistiques{}) << "nothing counted at any level";

    // A level game that games of one's own form put aside for good still counts as abandoned.
    b.jeu.BtFacileClick();
    b.joue(1, b.rateeEn(1));
    b.jeu.JoueForme(cinqSurHuit); // the level game set aside
    b.joue(1, b.rateeEn(1));
    b.jeu.JoueForme(cinqSurHuit); // and dropped for this one
    // Index 0 is the easy level. Its one game counts as begun and abandoned, while the games of
    // the player's own form that displaced it add nothing.
    Statistiques attendues{};
    attendues[0].commencees = 1;
    attendues[0].abandonnees = 1;
    EXPECT_EQ(carnet.totaux(), attendues);
}

} // namespace
} // namespace tavrel::test
