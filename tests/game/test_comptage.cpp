/*
 * Checks the scoring of a row by TestCouleurs against worked examples, every pair of code and row
 * at FACILE, and large random samples at the three levels. The counting tests set the level, lay
 * the code and row 1 on the board with `pose`, call TestCouleurs and read the result from
 * BienPlaces and MalPlaces. Those two members are overwritten by the next call, so they must be
 * read before it. `formeClose` supplies the expected pair by a separate count that sees only the
 * played positions.
 */
#include "EffetsMuets.h"
#include "Jeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tavrel {
namespace {

// Any text other than the first two names gives 6, so a mistyped level counts as DIFFICILE here.
int longueur(const std::string& niveau) {
    return niveau == "FACILE" ? 4 : niveau == "NORMAL" ? 5 : 6;
}

// Puts the code (positions 1..n, clMaroon beyond) and row 1 (positions 1..6) on the board.
void pose(Plateau& p, const std::string& niveau, const std::vector<PegColor>& code,
          const std::vector<PegColor>& rangee) {
    const int n = longueur(niveau);
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // `code` is read only up to position n, so it must hold at least n colours and may hold
        // more.
        p.setCouleurPionCode(k, k <= n ? code[i] : clMaroon);
        // Holes past the end of `rangee` are set to clSilver, which also wipes what an earlier
        // call left there. An empty `rangee` clears the whole row.
        p.setCouleurTrou(1, k, i < rangee.size() ? rangee[i] : clSilver);
    }
}

// The classic count, on positions 1..n only.
std::pair<int, int> formeClose(const std::vector<PegColor>& code,
                               const std::vector<PegColor>& rangee, int n) {
    int bien = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
        bien += code[k] == rangee[k];
    int mal = 0;
    for (PegColor c : Palette) {
        int dansCode = 0, dansRangee = 0;
        for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
            // Positions already counted as in place are left out on both sides, so no peg counts
            // twice. For code R R G W and row R G R R, the first peg is in place; R G W against G
            // R R then shares one R and one G, giving 1 and 2.
            if (code[k] != rangee[k]) {
                dansCode += code[k] == c;
                dansRangee += rangee[k] == c;
            }
        }
        mal += std::min(dansCode, dansRangee);
    }
    return {bien, mal};
}

struct Exemple {
    std::string niveau;
    std::vector<PegColor> code, rangee;
    int bien, mal;

    // GoogleTest finds this function through the type of its argument and uses it to show the case
    // in a failure message. std::hex stays in force on a stream, so the last statement sets it
    // back to decimal.
    friend void PrintTo(const Exemple& e, std::ostream* os) {
        *os << e.niveau << " code";
        for (PegColor c : e.code)
            *os << ' ' << std::hex << c;
        *os << " row";
        for (PegColor c : e.rangee)
            *os << ' ' << std::hex << c;
        *os << std::dec;
    }
};

class TestCouleursExemple : public testing::TestWithParam<Exemple> {};

TEST_P(TestCouleursExemple, GivesTheWorkedCounts) {
    const Exemple& e = GetParam();
    EffetsMuets s;
    Jeu jeu(s);
    jeu.Niveau = e.niveau;
    pose(jeu.plateau(), e.niveau, e.code, e.rangee);
    jeu.TestCouleurs(1);
    EXPECT_EQ(jeu.BienPlaces, e.bien);
    EXPECT_EQ(jeu.MalPlaces, e.mal);
}

constexpr PegColor W = clWhite, Y = clYellow, G = clGreen, R = clRed, N = clNavy, B = clBlack;

// One case traced: code N B N B W W and row B B B N N N agree only at position 2. What remains is
// N N B W W against B B N N N, which shares two N and one B, so 1 in place and 3 misplaced.
INSTANTIATE_TEST_SUITE_P(
    Exemples, TestCouleursExemple,
    testing::Values(Exemple{"FACILE", {R, R, G, W}, {R, G, R, R}, 1, 2},
                    Exemple{"FACILE", {W, Y, Y, Y}, {W, W, W, W}, 1, 0},
                    Exemple{"FACILE", {W, Y, Y, Y}, {Y, W, W, W}, 0, 2},
                    Exemple{"FACILE", {G, G, G, G}, {G, G, G, G}, 4, 0},
                    Exemple{"FACILE", {B, N, R, G}, {N, R, G, B}, 0, 4},
                    Exemple{"NORMAL", {B, N, N, R, G}, {N, N, B, B, G}, 2, 2},
                    Exemple{"NORMAL", {Y, Y, Y, W, W}, {W, W, W, W, Y}, 1, 2},
                    Exemple{"DIFFICILE", {W, W, Y, Y, G, G}, {Y, Y, W, W, G, R}, 1, 4},
                    Exemple{"DIFFICILE", {R, G, R, G, R, G}, {G, R, G, R, G, R}, 0, 6},
                    Exemple{"DIFFICILE", {N, B, N, B, W, W}, {B, B, B, N, N, N}, 1, 3},
                    // One code peg of the row's only colour answers once.
                    Exemple{"FACILE", {R, W, W, W}, {R, R, R, R}, 1, 0},
                    // At NORMAL hole 6 is passed over even when its colour is in the code.
                    Exemple{"NORMAL", {W, Y, G, R, N}, {B, B, B, B, B, W}, 0, 0},
                    // At FACILE holes 5 and 6 are passed over too.
                    Exemple{"FACILE", {W, Y, G, R}, {B, B, B, B, W, Y}, 0, 0},
                    // Colours in the unplayed holes change nothing.
                    Exemple{"FACILE", {W, Y, G, R}, {W, Y, G, R, W, Y}, 4, 0}));

// Goes through 1296 times 1296 pairs, about 1.68 million. The code is laid once per outer turn and
// only the four played holes change in the inner loop; holes 5 and 6 keep the clSilver put there
// by `pose`.
TEST(TestCouleurs, MatchesTheClassicCountForEveryCodeAndRowAtFacile) {
    EffetsMuets s;
    Jeu jeu(s);
    jeu.Niveau = "FACILE";
    Plateau& p = jeu.plateau();
    std::vector<PegColor> code(4), rangee(4);
    int erreurs = 0;
    for (int ic = 0; ic < 1296; ++ic) {
        // The number is read as four base-6 digits, lowest first, so each code comes up exactly
        // once. For example 8 gives 2, 1, 0, 0.
        for (int k = 0, v = ic; k < 4; ++k, v /= 6)
            code[static_cast<std::size_t>(k)] = Palette[static_cast<std::size_t>(v % 6)];
        pose(p, "FACILE", code, {});
        for (int ir = 0; ir < 1296; ++ir) {
            for (int k = 0, v = ir; k < 4; ++k, v /= 6) {
                rangee[static_cast<std::size_t>(k)] = Palette[static_cast<std::size_t>(v % 6)];
                p.setCouleurTrou(1, k + 1, rangee[static_cast<std::size_t>(k)]);
            }
            jeu.TestCouleurs(1);
            const auto [bien, mal] = formeClose(code, rangee, 4);
            // `erreurs` grows only when the counts differ, because && stops at the first false
            // part. The first five differences are reported in full, and the rest show only in the
            // total checked at the end.
            if ((jeu.BienPlaces != bien || jeu.MalPlaces != mal) && ++erreurs <= 5)
                ADD_FAILURE() << "code #" << ic << " row #" << ir << ": " << jeu.BienPlaces << "/"
                              << jeu.MalPlaces << " instead of " << bien << "/" << mal;
        }
    }
    EXPECT_EQ(erreurs, 0);
}

class TestCouleursEchantillon : public testing::TestWithParam<std::string> {};

// Whatever the holes beyond the code length hold, only positions 1..n count.
TEST_P(TestCouleursEchantillon, MatchesTheClassicCountOnARandomSample) {
    const std::string niveau = GetParam();
    const int n = longueur(niveau);
    EffetsMuets s;
    Jeu jeu(s);
    jeu.Niveau = niveau;
    std::mt19937 hasard(20240611);
    std::uniform_int_distribution<int> couleur(0, 5), horsJeu(0, 6);
    int erreurs = 0;
    for (int i = 0; i < 200000; ++i) {
        std::vector<PegColor> code(6), rangee(6);
        for (std::size_t k = 0; k < 6; ++k) {
            code[k] = Palette[static_cast<std::size_t>(couleur(hasard))];
            // Played holes get a colour, while those beyond n may also be empty, drawn as 6. At
            // DIFFICILE there is no hole beyond n, so every one is filled.
            const int h = static_cast<int>(k) < n ? couleur(hasard) : horsJeu(hasard);
            rangee[k] = h == 6 ? clSilver : Palette[static_cast<std::size_t>(h)];
        }
        // Six code colours are drawn at each level, but `pose` puts clMaroon beyond n, so the
        // surplus ones do not reach the board.
        pose(jeu.plateau(), niveau, code, rangee);
        jeu.TestCouleurs(1);
        const auto [bien, mal] = formeClose(code, rangee, n);
        if ((jeu.BienPlaces != bien || jeu.MalPlaces != mal) && ++erreurs <= 5)
            ADD_FAILURE() << "draw #" << i << ": " << jeu.BienPlaces << "/" << jeu.MalPlaces
                          << " instead of " << bien << "/" << mal;
    }
    EXPECT_EQ(erreurs, 0);
}

INSTANTIATE_TEST_SUITE_P(Niveaux, TestCouleursEchantillon,
                         testing::Values("FACILE", "NORMAL", "DIFFICILE"));

TEST(TestCouleurs, StartsBothCountsAtZeroOnEveryCall) {
    EffetsMuets s;
    Jeu jeu(s);
    jeu.Niveau = "NORMAL";
    pose(jeu.plateau(), "NORMAL", {W, Y, G, R, N}, {Y, G, R, N, W});
    jeu.TestCouleurs(1);
    // The first call must leave a count above zero, or the zeros expected after the second would
    // prove nothing. The row is the code shifted by one place, so all five pegs are misplaced.
    ASSERT_EQ(jeu.MalPlaces, 5);
    jeu.TestCouleurs(2); // row 2 is still empty
    EXPECT_EQ(jeu.BienPlaces, 0);
    EXPECT_EQ(jeu.MalPlaces, 0);
}

TEST(TestCouleurs, ThrowsForARowOffTheBoard) {
    EffetsMuets s;
    Jeu jeu(s);
    // Both ends are tried: 0 lies just before the first row and 13 past the last.
    EXPECT_THROW(jeu.TestCouleurs(0), std::out_of_range);
    EXPECT_THROW(jeu.TestCouleurs(13), std::out_of_range);
}

} // namespace
} // namespace tavrel
