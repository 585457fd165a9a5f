// The solver: every FACILE code found within five rows and the fewest rows in all, every NORMAL
// code within six and 4.76 rows on average at most; the book holds nothing off its positions;
// what a proposal says of itself is true.

#include "BilanSolveur.h"
#include "CodesPossibles.h"
#include "LivreOuvertures.h"
#include "Niveaux.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <random>
#include <vector>

namespace tavrel {
namespace {

// The game's own scoring, with the code's unused pegs clMaroon as on the board.
Comptage ParLeJeu(const Combinaison& rangee, const Combinaison& code, std::string_view niveau) {
    std::array<PegColor, 6> pegs = CouleursDe(code);
    for (std::size_t k = static_cast<std::size_t>(code.longueur); k < pegs.size(); ++k)
        pegs[k] = clMaroon;
    return CompteCouleurs(CouleursDe(rangee), pegs, niveau);
}

// The solver's game against `code`, scored by the game's own rule; the rows it took, or 13.
int Joue(const EspaceCodes& espace, std::string_view niveau, const Combinaison& code,
         std::vector<Essai> essais = {}) {
    while (essais.size() < 12) {
        const auto p = ProposeLigne(espace, essais);
        if (!p) {
            ADD_FAILURE() << "no proposal though the code is possible";
            return 13;
        }
        const Comptage c = ParLeJeu(p->rangee, code, niveau);
        essais.push_back({p->rangee, c});
        if (c.bienPlaces == espace.longueur())
            return static_cast<int>(essais.size());
    }
    return 13;
}

// Played one by one with the game's own scoring, the 1 296 games take 5 626 rows in all, the
// fewest any strategy takes within five rows (Koyama and Lai): the book's strategy.
TEST(Solveur, FindsEveryFacileCodeWithinFiveRowsAndTheFewestInAll) {
    const EspaceCodes& espace = EspaceDuNiveau(Facile);
    std::array<std::size_t, 14> parLigne{};
    std::size_t total = 0;
    for (IndiceCode i = 0; i < espace.taille(); ++i) {
        const int lignes = Joue(espace, Facile, espace.combinaison(i));
        EXPECT_LE(lignes, 5) << "code #" << i;
        ++parLigne[static_cast<std::size_t>(lignes)];
        total += static_cast<std::size_t>(lignes);
    }
    const double moyenne = static_cast<double>(total) / static_cast<double>(espace.taille());
    std::cout << "FACILE: " << moyenne << " rows on average\n";
    EXPECT_EQ(total, 5626u);

    // The walk over the tree of games gives the very figures of the games played one by one.
    const BilanSolveur bilan = BilanDuSolveur(espace);
    EXPECT_EQ(bilan.parties, espace.taille());
    EXPECT_EQ(bilan.perdues, 0u);
    EXPECT_EQ(bilan.lignesJouees, total);
    for (std::size_t r = 1; r <= 12; ++r)
        EXPECT_EQ(bilan.gagneesEnLigne[r], parLigne[r]) << "won in row " << r;
    int pire = 12;
    while (parLigne[static_cast<std::size_t>(pire)] == 0)
        --pire;
    EXPECT_EQ(bilan.pire, pire);
}

// The solver takes over a game begun by a player who played anything, even rows that could not
// be the code: it still finds the code within the twelve rows.
TEST(Solveur, FinishesGamesBegunAnyhowAtEveryLevel) {
    constexpr unsigned graine = 81216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    for (std::string_view niveau : {Facile, Normal, Difficile}) {
        const EspaceCodes& espace = EspaceDuNiveau(niveau);
        std::uniform_int_distribution<IndiceCode> tirage(
            0, static_cast<IndiceCode>(espace.taille() - 1));
        for (int cas = 0; cas < 6; ++cas) {
            const Combinaison code = espace.combinaison(tirage(hasard));
            std::vector<Essai> essais;
            for (int l = 0; l < cas; ++l) { // 0 to 5 rows drawn at random
                const Combinaison r = espace.combinaison(tirage(hasard));
                essais.push_back({r, ParLeJeu(r, code, niveau)});
            }
            EXPECT_LE(Joue(espace, niveau, code, essais), 12)
                << niveau << " case " << cas << ", seed " << graine;
        }
    }
}

// Every NORMAL code within six rows and at most 4.76 rows on average (the search alone, with no
// book, takes 4.758; the rule before it 4.800); the walk over the tree of games gives what games
// played one by one give.
TEST(Solveur, FindsEveryNormalCodeWithinSixRowsAndAtMost476OnAverage) {
    const EspaceCodes& espace = EspaceDuNiveau(Normal);
    const BilanSolveur bilan = BilanDuSolveur(espace);
    std::cout << "NORMAL: " << bilan.moyenne() << " rows on average, " << bilan.pire
              << " at worst\n";
    EXPECT_EQ(bilan.parties, espace.taille());
    EXPECT_EQ(bilan.perdues, 0u);
    EXPECT_LE(bilan.moyenne(), 4.76);
    EXPECT_EQ(bilan.pire, 6);
    constexpr unsigned graine = 91216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<IndiceCode> tirage(0,
                                                     static_cast<IndiceCode>(espace.taille() - 1));
    std::vector<IndiceCode> codes(40);
    std::generate(codes.begin(), codes.end(), [&] { return tirage(hasard); });
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    std::size_t total = 0;
    for (IndiceCode c : codes)
        total += static_cast<std::size_t>(Joue(espace, Normal, espace.combinaison(c)));
    EXPECT_EQ(BilanDuSolveur(espace, codes).lignesJouees, total) << "seed " << graine;
}

// Off its positions the book holds nothing, and the search takes over.
TEST(LivreOuvertures, HoldsNothingOffItsPositions) {
    const Combinaison premiere = *PropositionDuLivre(4, {});
    const Combinaison autre{4, {5, 5, 5, 5, 0, 0}};
    const Essai rien{premiere, {0, 0}};
    const auto seconde = PropositionDuLivre(4, {&rien, 1});
    ASSERT_TRUE(seconde);
    struct Cas {
        const char* nom;
        int pions;
        std::vector<Essai> essais;
    };
    const std::vector<Cas> table{
        {"another first row", 4, {{autre, {0, 0}}}},
        {"more counts than pegs", 4, {{premiere, {3, 3}}}},
        {"a negative count", 4, {{premiere, {-1, 2}}}},
        {"the code found", 4, {{premiere, {4, 0}}}},
        {"another second row", 4, {rien, {autre, {0, 0}}}},
        {"an answer no code gives", 4, {rien, {*seconde, {0, 0}}}},
        {"three pegs", 3, {}},
        {"seven pegs", 7, {}},
    };
    for (const Cas& c : table)
        EXPECT_FALSE(PropositionDuLivre(c.pions, c.essais)) << c.nom;
}

// What a proposal says of itself, on positions of played games at NORMAL.
TEST(Solveur, TellsTrulyWhatItsRowLeaves) {
    const EspaceCodes& espace = EspaceDuNiveau(Normal);
    constexpr unsigned graine = 51216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<IndiceCode> tirage(0,
                                                     static_cast<IndiceCode>(espace.taille() - 1));
    for (int cas = 0; cas < 20; ++cas) {
        const IndiceCode code = tirage(hasard);
        std::vector<Essai> essais;
        for (int l = 0; l < cas % 4; ++l) {
            const IndiceCode r = tirage(hasard);
            essais.push_back({espace.combinaison(r), ComptageDe(espace.reponse(r, code))});
        }
        SCOPED_TRACE(testing::Message() << "case " << cas << ", seed " << graine);
        const std::vector<IndiceCode> possibles = CodesPossibles(espace, essais);
        const auto p = ProposeLigne(espace, essais);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->possiblesAvant, possibles.size());
        const IndiceCode rangee = *espace.indice(p->rangee);
        EXPECT_EQ(p->possible,
                  std::find(possibles.begin(), possibles.end(), rangee) != possibles.end());
        std::array<std::size_t, NbReponses> groupes{};
        for (IndiceCode c : possibles)
            if (c != rangee)
                ++groupes[static_cast<std::size_t>(espace.reponse(rangee, c))];
        EXPECT_EQ(p->pireReste, *std::max_element(groupes.begin(), groupes.end()));
    }
}

// At FACILE the search always fits its budget: the row it proposes splits the possible codes into
// as many groups as the best of all 1296 rows does, and is itself possible when such a best row
// can be. Checked against every row, so that trying one row per class of interchangeable colours
// loses nothing.
TEST(Solveur, SplitsTheCodesAsFinelyAsAnyRowAtFacile) {
    const EspaceCodes& espace = EspaceDuNiveau(Facile);
    constexpr unsigned graine = 61216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<IndiceCode> tirage(0,
                                                     static_cast<IndiceCode>(espace.taille() - 1));
    for (int cas = 0; cas < 24; ++cas) {
        const IndiceCode code = tirage(hasard);
        std::vector<Essai> essais;
        for (int l = 0; l < 1 + cas % 3; ++l) {
            const IndiceCode r = tirage(hasard);
            essais.push_back({espace.combinaison(r), ComptageDe(espace.reponse(r, code))});
        }
        SCOPED_TRACE(testing::Message() << "case " << cas << ", seed " << graine);
        const std::vector<IndiceCode> possibles = CodesPossibles(espace, essais);
        auto groupes = [&](IndiceCode rangee) {
            std::array<bool, NbReponses> vu{};
            for (IndiceCode c : possibles)
                vu[static_cast<std::size_t>(espace.reponse(rangee, c))] = true;
            return std::count(vu.begin(), vu.end(), true);
        };
        long plus = 0;
        bool possibleAuMieux = false;
        for (IndiceCode r = 0; r < espace.taille(); ++r) {
            const long g = groupes(r);
            const bool possible = std::binary_search(possibles.begin(), possibles.end(), r);
            if (g > plus)
                possibleAuMieux = false;
            if (g >= plus) {
                plus = g;
                possibleAuMieux = possibleAuMieux || possible;
            }
        }
        const auto p = ProposeLigne(espace, essais);
        ASSERT_TRUE(p);
        EXPECT_EQ(groupes(*espace.indice(p->rangee)), plus);
        EXPECT_EQ(p->possible, possibleAuMieux);
    }
}

TEST(Solveur, PlaysTheLastPossibleCodeAndNothingWhenNoneIsLeft) {
    const EspaceCodes& espace = EspaceDuNiveau(Facile);
    const Combinaison code{4, {3, 1, 4, 4, 0, 0}};
    const std::vector<Essai> trouve{{code, {4, 0}}};
    const auto p = ProposeLigne(espace, trouve);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rangee, code);
    EXPECT_EQ(p->possiblesAvant, 1u);
    EXPECT_EQ(p->pireReste, 0u);
    EXPECT_TRUE(p->possible);

    const std::vector<Essai> contradictoires{{code, {4, 0}}, {code, {0, 0}}};
    EXPECT_FALSE(ProposeLigne(espace, contradictoires));
    EXPECT_FALSE(ChercheProposition(espace, contradictoires));
}

// A proposal shares nothing that changes: two at once on worker threads give what one alone does.
TEST(Solveur, ProposesAlikeFromTwoThreadsAtOnce) {
    const EspaceCodes& espace = EspaceDuNiveau(Difficile);
    const std::vector<Essai> essais{{Combinaison{6, {0, 0, 0, 0, 0, 0}}, {1, 0}}};
    const auto seule = ProposeLigne(espace, essais);
    ASSERT_TRUE(seule);
    auto a = std::async(std::launch::async, [&] { return ProposeLigne(espace, essais); });
    auto b = std::async(std::launch::async, [&] { return ProposeLigne(espace, essais); });
    EXPECT_EQ(a.get()->rangee, seule->rangee);
    EXPECT_EQ(b.get()->rangee, seule->rangee);
}

} // namespace
} // namespace tavrel
