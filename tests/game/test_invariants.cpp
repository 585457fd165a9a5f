/*
 * Checks that verifieInvariants returns nothing for a game in a sound state and reports something
 * once the state is altered. The parameterized tests play a Banc to a known position, confirm that
 * it passes, then apply one Alteration through the board's setters or the game's public fields
 * instead of a move. Both tables share the Alteration type, but their rows and columns fit only
 * the position set up by their own fixture. Only the presence of a report is checked, not its
 * text.
 */
#include "Banc.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrel::test {
namespace {

TEST(Invariants, HoldForAFreshWindow) {
    Banc b;
    EXPECT_EQ(verifieInvariants(b.jeu), std::nullopt);
}

struct Alteration {
    const char* quoi;
    std::function<void(Jeu&)> faire;

    // GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its
    // description instead of the raw bytes of the struct.
    friend void PrintTo(const Alteration& a, std::ostream* os) { *os << a.quoi; }
};

// A game at NORMAL with rows 1 and 2 scored and row 3 open, then one thing put wrong.
class InvariantRompu : public testing::TestWithParam<Alteration> {};

TEST_P(InvariantRompu, IsReported) {
    Banc b;
    b.jeu.BtNormalClick();
    b.joue(1, b.rateeEn(1));
    b.joue(2, b.rateeEn(2));
    b.jeu.Depose(3, 1, 2);
    // Stops here if the position is already reported; otherwise every alteration would seem to be
    // caught.
    ASSERT_EQ(verifieInvariants(b.jeu), std::nullopt);
    GetParam().faire(b.jeu);
    EXPECT_NE(verifieInvariants(b.jeu), std::nullopt) << GetParam().quoi;
}

// Each entry runs as its own test with a new Banc, so alterations never add up.
INSTANTIATE_TEST_SUITE_P(
    Alterations, InvariantRompu,
    testing::Values(
        Alteration{"a hole beyond the code shown",
                   [](Jeu& j) { j.plateau().setTrouVisible(3, 6, true); }},
        Alteration{"a row above the open one shown",
                   [](Jeu& j) {
                       // All five holes of a NORMAL row are shown, so the row is whole and its
                       // place above open row 3 is what breaks the rule.
                       for (int c = 1; c <= 5; ++c)
                           j.plateau().setTrouVisible(5, c, true);
                   }},
        Alteration{"the open row partly hidden",
                   [](Jeu& j) { j.plateau().setTrouVisible(3, 4, false); }},
        Alteration{"a scored row enabled", [](Jeu& j) { j.plateau().setTrouActif(1, 2, true); }},
        Alteration{"the open row disabled", [](Jeu& j) { j.plateau().setTrouActif(3, 5, false); }},
        Alteration{"a counter of the open row shown",
                   [](Jeu& j) { j.plateau().setMalPlacesVisible(3, true); }},
        Alteration{"a counter of a scored row hidden",
                   [](Jeu& j) { j.plateau().setBienPlacesVisible(2, false); }},
        Alteration{"a counter with a wrong count",
                   [](Jeu& j) {
                       // Read from the board and raised by one, so the count is wrong whatever row
                       // 1 scored.
                       const int bp = j.plateau().bienPlaces(1).nombre;
                       j.plateau().setBienPlaces(1, bp + 1, true);
                   }},
        Alteration{"a hole of another colour",
                   [](Jeu& j) { j.plateau().setCouleurTrou(3, 2, clTeal); }},
        Alteration{"a hidden hole filled", [](Jeu& j) { j.plateau().setCouleurTrou(7, 1, clRed); }},
        Alteration{"a code peg without colour",
                   [](Jeu& j) { j.plateau().setCouleurPionCode(2, clMaroon); }},
        Alteration{"a code peg beyond the code coloured",
                   [](Jeu& j) { j.plateau().setCouleurPionCode(6, clRed); }},
        Alteration{"a code peg shown during the game",
                   [](Jeu& j) { j.plateau().setPionCodeVisible(1, true); }},
        Alteration{"a cover hidden during the game",
                   [](Jeu& j) { j.plateau().setCacheVisible(5, false); }},
        Alteration{"the game said to be over", [](Jeu& j) { j.PartieFinie = true; }},
        Alteration{"an unknown level", [](Jeu& j) { j.Niveau = "MOYEN"; }},
        Alteration{"counts beyond one row", [](Jeu& j) { j.MalPlaces = 7; }}));

// A game of three pegs of seven colours without repeats in eight rows, its last row open with a
// peg of the seventh colour, then one thing put wrong.
class InvariantRompuSurUneForme : public testing::TestWithParam<Alteration> {};

TEST_P(InvariantRompuSurUneForme, IsReported) {
    Banc b;
    b.jeu.JoueForme(FormePersonnalisee(3, 7, 8, false));
    // With colours 0 1 2 as the code, the swap gives 1 0 2: still no repeat, but not a winning row
    // that would end the game early.
    Rangee faux = b.code();
    std::swap(faux[0], faux[1]); // never the code, whose colours differ
    // Stops at row 7, so that row 8, the last, is open and the game still running.
    for (int ligne = 1; ligne < 8; ++ligne)
        b.joue(ligne, faux);
    // Colour indexes start at 0, so 6 is the seventh colour, the highest this form allows; the
    // other two holes stay empty, which keeps the row from being scored.
    b.jeu.Depose(8, 1, 6);
    ASSERT_EQ(verifieInvariants(b.jeu), std::nullopt);
    GetParam().faire(b.jeu);
    EXPECT_NE(verifieInvariants(b.jeu), std::nullopt) << GetParam().quoi;
}

INSTANTIATE_TEST_SUITE_P(
    Alterations, InvariantRompuSurUneForme,
    testing::Values(Alteration{"a code with a colour twice",
                               [](Jeu& j) {
                                   // Copies the first peg's colour, so the repeat exists whatever
                                   // code was drawn.
                                   j.plateau().setCouleurPionCode(2,
                                                                  j.plateau().pionCode(1).couleur);
                               }},
                    Alteration{"a code peg of the eighth colour",
                               [](Jeu& j) { j.plateau().setCouleurPionCode(3, CouleurBleuCiel); }},
                    Alteration{"a hole of the eighth colour",
                               [](Jeu& j) { j.plateau().setCouleurTrou(8, 2, CouleurBleuCiel); }},
                    Alteration{"a ninth row shown",
                               [](Jeu& j) {
                                   for (int c = 1; c <= 3; ++c)
                                       j.plateau().setTrouVisible(9, c, true);
                               }},
                    Alteration{"the game said to be over before its last row is scored",
                               [](Jeu& j) { j.PartieFinie = true; }}));

TEST(Invariants, ReportAHoleShownBeforeAnyGame) {
    Banc b;
    // The same fresh state passes in HoldForAFreshWindow, so this one hole causes the report.
    b.jeu.plateau().setTrouVisible(1, 1, true);
    EXPECT_NE(verifieInvariants(b.jeu), std::nullopt);
}

TEST(Invariants, ReportAnEndedGameWhoseCoverIsStillShown) {
    Banc b;
    b.jeu.BtFacileClick();
    b.partie(4);
    ASSERT_EQ(verifieInvariants(b.jeu), std::nullopt);
    // The reverse of the first table's cover case: a cover must be shown while the game runs and
    // hidden once it has ended.
    b.jeu.plateau().setCacheVisible(2, true);
    EXPECT_NE(verifieInvariants(b.jeu), std::nullopt);
}

} // namespace
} // namespace tavrel::test
