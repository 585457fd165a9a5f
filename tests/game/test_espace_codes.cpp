// The code space's fast scoring against the game's own (CompteCouleurs), and the numbering of
// codes.

#include "Comptage.h"
#include "EspaceCodes.h"
#include "FormesDePartie.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <stdexcept>
#include <string>

namespace tavrel {
namespace {

// As on the board: the row's unplayed holes are empty, the code's unused pegs clMaroon.
Comptage ParLeJeu(const EspaceCodes& espace, IndiceCode rangee, IndiceCode code,
                  std::string_view niveau) {
    std::array<PegColor, 6> pegs = CouleursDe(espace.combinaison(code));
    for (std::size_t k = static_cast<std::size_t>(espace.longueur()); k < pegs.size(); ++k)
        pegs[k] = clMaroon;
    return CompteCouleurs(CouleursDe(espace.combinaison(rangee)), pegs, niveau);
}

// Goes through all pairs of FACILE codes, 1296 by 1296, so each row meets each code in both roles.
TEST(EspaceCodes, ScoresEveryRowAgainstEveryCodeAsTheGameDoesAtFacile) {
    const EspaceCodes& espace = EspaceDuNiveau(Facile);
    int erreurs = 0;
    for (IndiceCode r = 0; r < espace.taille(); ++r)
        for (IndiceCode c = 0; c < espace.taille(); ++c) {
            const Comptage attendu = ParLeJeu(espace, r, c, Facile);
            const int reponse = espace.reponse(r, c);
            // Checks the packed answer and its unpacking as well. ++erreurs runs for each
            // mismatch, but only the first five are printed; the others show in the final count.
            if ((reponse != ReponseDe(attendu) || ComptageDe(reponse) != attendu) && ++erreurs <= 5)
                ADD_FAILURE() << "row #" << r << " code #" << c << ": " << reponse;
        }
    EXPECT_EQ(erreurs, 0);
}

// The parameter is a level's name. NORMAL has 7776 codes and DIFFICILE 46656, which makes some 60
// million and 2 billion pairs, so a sample is drawn instead of trying them all.
class EspaceEchantillon : public testing::TestWithParam<std::string_view> {};

TEST_P(EspaceEchantillon, ScoresARandomSampleAsTheGameDoes) {
    const std::string_view niveau = GetParam();
    const EspaceCodes& espace = EspaceDuNiveau(niveau);
    ASSERT_EQ(espace.longueur(), FormeDe(niveau).longueur);
    // A fixed seed, so that a failing draw comes back at the next run.
    constexpr unsigned graine = 20261216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    // Both ends of the distribution are included, hence the size less one.
    std::uniform_int_distribution<IndiceCode> code(0, static_cast<IndiceCode>(espace.taille() - 1));
    int erreurs = 0;
    // When i is a multiple of 15 the offset used for the code is 0, so the row is scored against
    // itself.
    for (int i = 0; i < 200000; ++i) {
        const IndiceCode r = code(hasard);
        // A third of the draws share most pegs with the row, where the counts are large.
        const IndiceCode c = i % 3 ? code(hasard)
                                   : (r + 7 * static_cast<IndiceCode>(i % 5)) %
                                         static_cast<IndiceCode>(espace.taille());
        const Comptage attendu = ParLeJeu(espace, r, c, niveau);
        if (espace.reponse(r, c) != ReponseDe(attendu) && ++erreurs <= 5)
            ADD_FAILURE() << "draw #" << i << " (seed " << graine << "): row #" << r << " code #"
                          << c;
    }
    EXPECT_EQ(erreurs, 0);
}

INSTANTIATE_TEST_SUITE_P(Niveaux, EspaceEchantillon, testing::Values(Normal, Difficile));

TEST(EspaceCodes, NumbersEachCodeOnceAndReadsItBack) {
    for (int n = 1; n <= 6; ++n) {
        // Lengths 1 to 6 hold from 6 to 46656 codes; each number must turn into a code and back
        // into itself.
        const EspaceCodes& espace = EspaceDeLongueur(n);
        std::size_t attendu = 1;
        for (int k = 0; k < n; ++k)
            attendu *= 6;
        ASSERT_EQ(espace.taille(), attendu);
        for (IndiceCode i = 0; i < espace.taille(); ++i) {
            const Combinaison c = espace.combinaison(i);
            ASSERT_EQ(espace.indice(c), i) << "length " << n;
            // The answer is packed in one int where a well placed peg weighs 7: for four holes, a
            // code scored on itself gives 28.
            ASSERT_EQ(espace.reponse(i, i), 7 * n) << "a code scores all well placed on itself";
        }
    }
    // Position 1 weighs most, so that the numbering follows the pegs from left to right.
    EXPECT_EQ(EspaceDeLongueur(4).indice(Combinaison{4, {1, 0, 0, 0, 0, 0}}), 216u);
}

TEST(EspaceCodes, NumbersNothingThatIsNotACodeOfItsLength) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    EXPECT_FALSE(espace.indice(Combinaison{5, {0, 0, 0, 0, 0, 0}}));
    // Colours run from 0 to 5, so 6 is the first value refused.
    EXPECT_FALSE(espace.indice(Combinaison{4, {0, 6, 0, 0, 0, 0}}));
    EXPECT_THROW(EspaceDeLongueur(0), std::invalid_argument);
    EXPECT_THROW(EspaceDeLongueur(7), std::invalid_argument);
    EXPECT_THROW(EspaceCodes(-1), std::invalid_argument);
}

TEST(Combinaison, ReadsTheHolesOfARowAndGivesThemBack) {
    const std::array<PegColor, 6> rangee{clBlack, clWhite, clNavy, clYellow, clSilver, clSilver};
    const auto c = CombinaisonDeCouleurs(rangee, 4);
    ASSERT_TRUE(c);
    // Only the first four holes are read, and the places beyond the length are set to 0. On the
    // way back those places become clSilver, which is why the whole row is found again.
    EXPECT_EQ(*c, (Combinaison{4, {5, 0, 4, 1, 0, 0}}));
    EXPECT_EQ(CouleursDe(*c), rangee);
    EXPECT_FALSE(CombinaisonDeCouleurs(rangee, 5)) << "an empty hole is no colour";
    EXPECT_FALSE(CombinaisonDeCouleurs(rangee, 0));
    EXPECT_FALSE(CombinaisonDeCouleurs(rangee, 7));
    // Pegs outside the palette come out as clSilver, like the places beyond the length, without
    // any error.
    const std::array<PegColor, 6> vide{clSilver, clSilver, clSilver, clSilver, clSilver, clSilver};
    EXPECT_EQ(CouleursDe(Combinaison{2, {9, 9, 9, 9, 9, 9}}), vide);
}

} // namespace
} // namespace tavrel
