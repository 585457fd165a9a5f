/*
 * Plays many new games on a Jeu and checks the codes it draws: colours evenly spread at each
 * position, all codes reachable at the four-peg level, and one number requested per game. The
 * first tests go through the Banc bench and its row of colour indices. The Numero tests build a
 * Jeu directly, with or without their own number source, and read peg colours from the board.
 */
#include "Banc.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrel::test {
namespace {

class Tirage : public testing::TestWithParam<std::string> {};

// Chi-square over the six colours at each position, 5 degrees of freedom. 35 is passed with
// probability 2e-6 by a fair draw; the numbers are fixed, so the outcome never varies anyway.
TEST_P(Tirage, GivesEachColourAtEachPositionAboutEquallyOften) {
    Banc b;
    b.jeu.Niveau = GetParam();
    const int parties = 6000;
    std::array<std::array<int, 6>, 6> vus{};
    for (int i = 0; i < parties; ++i) {
        b.jeu.BtNouvelleClick();
        const Rangee code = b.code();
        for (int k = 0; k < b.longueur(); ++k)
            ++vus[static_cast<std::size_t>(k)]
                 [static_cast<std::size_t>(code[static_cast<std::size_t>(k)])];
    }
    // Each colour is expected 6000 / 6 = 1000 times at a position; a colour seen 1100 times adds
    // 100 * 100 / 1000 = 10 to the sum.
    const double attendu = parties / 6.0;
    for (int k = 0; k < b.longueur(); ++k) {
        double khi2 = 0;
        for (int n : vus[static_cast<std::size_t>(k)])
            khi2 += (n - attendu) * (n - attendu) / attendu;
        EXPECT_LT(khi2, 35.0) << "position " << k + 1;
    }
    // pionCode counts from 1, so with a code of four these are pegs 5 and 6, which must stay
    // clMaroon.
    for (int k = b.longueur() + 1; k <= 6; ++k)
        EXPECT_EQ(b.jeu.plateau().pionCode(k).couleur, clMaroon);
}

INSTANTIATE_TEST_SUITE_P(Niveaux, Tirage, testing::Values("FACILE", "NORMAL", "DIFFICILE"));

TEST(TirageFacile, CanDrawEveryOneOfTheCodes) {
    Banc b;
    b.jeu.BtFacileClick();
    std::set<Rangee> codes;
    // Stops once all 6^4 = 1296 codes are seen; a fair draw would miss a given code 30000 times
    // with probability about 1e-10.
    for (int i = 0; i < 30000 && codes.size() < 1296; ++i) {
        b.jeu.BtNouvelleClick();
        codes.insert(b.code());
    }
    EXPECT_EQ(codes.size(), 1296u);
    EXPECT_TRUE(codes.count(Rangee{3, 3, 3, 3, 0, 0})) << "four clRed is a legal draw";
}

TEST(Numero, IsTakenAfreshForEveryNewGame) {
    std::vector<std::string> journal;
    FauxEffets effets(journal);
    int appels = 0;
    Jeu jeu(effets, [&] {
        ++appels;
        return std::uint64_t{42};
    });
    jeu.BtDifficileClick();
    std::array<PegColor, 6> premier{};
    for (int k = 1; k <= 6; ++k)
        premier[static_cast<std::size_t>(k - 1)] = jeu.plateau().pionCode(k).couleur;
    for (int i = 0; i < 5; ++i) {
        jeu.BtNouvelleClick();
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(jeu.plateau().pionCode(k).couleur, premier[static_cast<std::size_t>(k - 1)])
                << "one number gives one code, so the generator starts again each game";
    }
    // One call for the game that BtDifficileClick starts, plus five for the loop.
    EXPECT_EQ(appels, 6);
}

TEST(Numero, ByDefaultGivesGamesTheirOwnCodes) {
    std::vector<std::string> journal;
    FauxEffets effets(journal);
    Jeu jeu(effets);
    jeu.BtDifficileClick();
    std::set<std::array<PegColor, 6>> codes;
    for (int i = 0; i < 50; ++i) {
        jeu.BtNouvelleClick();
        std::array<PegColor, 6> code{};
        for (int k = 1; k <= 6; ++k)
            code[static_cast<std::size_t>(k - 1)] = jeu.plateau().pionCode(k).couleur;
        codes.insert(code);
    }
    // 50 draws among 46656 codes: a repeat is possible, ten of them are not.
    EXPECT_GT(codes.size(), 40u);
}

} // namespace
} // namespace tavrel::test
