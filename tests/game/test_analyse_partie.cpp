// The analysis of a game, row by row, against a plain count of every code by hand; and what it
// keeps back while the game goes on.

#include "AnalysePartie.h"
#include "CodesALaMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <vector>

namespace tavrel {
namespace {

// `pions` can hold more entries than the code has pegs, so the copy stops at `longueur`. The
// length matters later: PireResteAlaMain takes the size of the row as the count of a full match.
Pions VersPions(const Combinaison& c) {
    return {c.pions.begin(), c.pions.begin() + c.longueur};
}

// The codes that give each of the first `lignes` rows its counts.
std::vector<Pions> PossiblesAlaMain(int n, const std::vector<Essai>& essais, std::size_t lignes) {
    std::vector<Pions> restent;
    for (const Pions& code : TousAlaMain(n)) {
        bool va = true;
        // The loop stops at the first row the code disagrees with. With `lignes` at 0 it does not
        // run, so every code is kept, which is the state before the first row.
        for (std::size_t i = 0; i < lignes && va; ++i)
            va = CompteAlaMain(VersPions(essais[i].rangee), code) == essais[i].comptage;
        if (va)
            restent.push_back(code);
    }
    return restent;
}

// The largest group of `possibles` that give `rangee` the same counts, the win aside.
std::size_t PireResteAlaMain(const Pions& rangee, const std::vector<Pions>& possibles) {
    std::map<std::pair<int, int>, std::size_t> groupes;
    for (const Pions& code : possibles) {
        const Comptage c = CompteAlaMain(rangee, code);
        // A full match ends the game and leaves nothing to search, so it joins no group.
        if (c.bienPlaces != static_cast<int>(rangee.size()))
            ++groupes[{c.bienPlaces, c.malPlaces}];
    }
    // Stays 0 when `possibles` is empty or holds nothing but the row itself.
    std::size_t pire = 0;
    for (const auto& [reponse, taille] : groupes)
        pire = std::max(pire, taille);
    return pire;
}

// Rows scored against `code` by hand.
std::vector<Essai> Joue(const Pions& code, const std::vector<Pions>& rangees) {
    std::vector<Essai> essais;
    for (const Pions& r : rangees)
        essais.push_back({VersCombinaison(r), CompteAlaMain(r, code)});
    return essais;
}

// Everything the analysis says, checked against the count by hand.
void Verifie(const Pions& code, const std::vector<Essai>& essais, bool finie) {
    // The length comes from the code, so the rows in `essais` must have as many pegs as `code`.
    const int n = static_cast<int>(code.size());
    const AnalyseDePartie a =
        AnalysePartie(EspaceDeLongueur(n), essais, VersCombinaison(code), finie);
    EXPECT_EQ(a.finie, finie);
    // An ASSERT, because the loop below indexes `a.lignes` by the rows of `essais`.
    ASSERT_EQ(a.lignes.size(), essais.size());
    for (std::size_t i = 0; i < essais.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const LigneAnalysee& l = a.lignes[i];
        // Only the rows before row i count here; its own answer comes in with i + 1 below. For
        // code 2 0 5 and first row 0 0 1, answered 1 and 0, that is 216 codes before and 57 after.
        const std::vector<Pions> avant = PossiblesAlaMain(n, essais, i);
        const Pions rangee = VersPions(essais[i].rangee);
        EXPECT_EQ(l.essai.rangee, essais[i].rangee);
        EXPECT_EQ(l.essai.comptage, essais[i].comptage);
        EXPECT_EQ(l.possiblesAvant, avant.size());
        EXPECT_EQ(l.possiblesApres, PossiblesAlaMain(n, essais, i + 1).size());
        // A row is coherent when it could itself have been the code, judged by the earlier answers
        // alone.
        EXPECT_EQ(l.coherente, std::find(avant.begin(), avant.end(), rangee) != avant.end());
        if (!finie) {
            EXPECT_FALSE(l.solveur.has_value()) << "a solver row during the game";
            continue;
        }
        // Reached by rows that follow contradictory answers: with no code left there is nothing
        // for the solver to propose.
        if (avant.empty()) {
            EXPECT_FALSE(l.solveur.has_value()) << "a solver row where no code is possible";
            continue;
        }
        ASSERT_TRUE(l.solveur.has_value());
        const Pions propose = VersPions(l.solveur->rangee);
        EXPECT_EQ(static_cast<int>(propose.size()), n);
        EXPECT_EQ(l.solveur->possiblesAvant, avant.size());
        // The test does not fix which row the solver proposes. It takes the proposal as given and
        // demands that the figures reported with it be right for that row.
        EXPECT_EQ(l.solveur->pireReste, PireResteAlaMain(propose, avant));
        EXPECT_EQ(l.solveur->possible,
                  std::find(avant.begin(), avant.end(), propose) != avant.end());
    }
    EXPECT_EQ(a.possiblesRestants, PossiblesAlaMain(n, essais, essais.size()).size());
    if (finie) {
        ASSERT_TRUE(a.code.has_value());
        EXPECT_EQ(*a.code, VersCombinaison(code));
    } else {
        EXPECT_FALSE(a.code.has_value()) << "the code during the game";
    }
}

struct Cas {
    const char* nom;
    Pions code;
    std::vector<Pions> rangees;
};

// In the fourth case the row 0 0 0 0 is the incoherent one: the first row 0 0 1 1 was answered 0
// and 2, but against 0 0 0 0 it would have scored 2 and 0.
const std::vector<Cas> Table{
    {"no row yet", {2, 0, 5}, {}},
    {"one row", {2, 0, 5}, {{0, 0, 1}}},
    {"won in the last row", {2, 0, 5}, {{0, 0, 1}, {2, 3, 0}, {2, 0, 5}}},
    {"a row that could not be the code", {1, 1, 2, 3}, {{0, 0, 1, 1}, {0, 0, 0, 0}, {1, 2, 3, 1}}},
    {"the same row twice", {5, 4, 3, 2}, {{0, 1, 2, 3}, {0, 1, 2, 3}, {5, 4, 2, 3}}},
    {"all one colour", {3, 3, 3, 3}, {{3, 3, 3, 3}}},
    {"two pegs", {4, 4}, {{4, 5}, {5, 4}, {4, 4}}},
};

TEST(AnalysePartie, EveryRowCountsAsByHandAndOnlyAFinishedGameTellsTheCodeAndTheSolver) {
    for (const Cas& c : Table) {
        // The same answers are analysed twice, so what differs between the two runs comes from
        // `finie` alone.
        for (bool finie : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (finie ? ", game over" : ", game on"));
            Verifie(c.code, Joue(c.code, c.rangees), finie);
        }
    }
}

TEST(AnalysePartie, CountsThatNoCodeGivesLeaveNothingPossibleAndNoSolverRow) {
    // No game gives these counts, but the analysis must hold whatever rows it is handed.
    std::vector<Essai> essais = Joue({1, 2, 3}, {{1, 2, 3}});
    essais.front().comptage = {2, 1}; // two in place and the third elsewhere: impossible
    // This second row is what meets an empty set of codes. The first still has all 216 before it,
    // so a finished game must give it a solver row.
    essais.push_back({VersCombinaison({0, 0, 0}), {0, 0}});
    for (bool finie : {false, true}) {
        SCOPED_TRACE(finie ? "game over" : "game on");
        Verifie({1, 2, 3}, essais, finie);
    }
}

TEST(AnalysePartie, RandomGamesAtFacileAgreeWithTheCountByHand) {
    const unsigned graine = 20261216;
    std::cout << "seed " << graine << '\n';
    // The fixed seed repeats the same games from run to run, though another standard library may
    // map the same random numbers to other colours.
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<int> couleur(0, 5);
    std::uniform_int_distribution<int> nbLignes(1, 6);
    const auto tire = [&] {
        Pions p(4);
        for (int& x : p)
            x = couleur(hasard);
        return p;
    };
    for (int partie = 0; partie < 4; ++partie) {
        const Pions code = tire();
        std::vector<Pions> rangees(static_cast<std::size_t>(nbLignes(hasard)));
        std::generate(rangees.begin(), rangees.end(), tire);
        SCOPED_TRACE("game " + std::to_string(partie));
        // Even games are analysed as finished and odd ones as still going on, two of each.
        Verifie(code, Joue(code, rangees), partie % 2 == 0);
    }
}

} // namespace
} // namespace tavrel
