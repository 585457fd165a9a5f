// The engine on a real game: the rows read back from the board, the solver playing through the
// game's own turn processing at each level.

#include "CodesPossibles.h"
#include "EffetsMuets.h"
#include "EssaisJoues.h"
#include "Jeu.h"
#include "Niveaux.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tavrel {
namespace {

// jeu is built with effets and with a lambda that reads graine through this, so both members come
// before it, and the object must stay where it was built. The seed is raised before use: graine 11
// hands out 12 first.
struct Partie {
    EffetsMuets effets{"TEST"};
    std::uint64_t graine;
    Jeu jeu;
    explicit Partie(std::uint64_t g) : graine(g), jeu(effets, [this] { return ++graine; }) {
        jeu.records = {"120", "120", "120", "A", "B", "C"};
    }
    // Needs a started game: on a fresh board CodeDuPlateau returns nothing, and the dereference
    // would be undefined.
    Combinaison secret() const { return *CodeDuPlateau(jeu.plateau(), jeu.Niveau); }
    // Holes count from 1 and pions from 0. The drop that fills the row makes the game score it,
    // which is why one call adds one row to EssaisJoues.
    void joue(int ligne, const Combinaison& rangee) {
        for (int c = 1; c <= rangee.longueur; ++c)
            jeu.Depose(ligne, c, rangee.pions[static_cast<std::size_t>(c - 1)]);
    }
};

class SolveurSurLePlateau : public testing::TestWithParam<int> {};

// Each row played is read back as it was scored, the code stays among the possible ones, and
// the solver wins within the twelve rows.
TEST_P(SolveurSurLePlateau, WinsTheGameReadingTheBoard) {
    const int pions = GetParam();
    for (std::uint64_t graine : {11u, 12u, 13u}) {
        SCOPED_TRACE(testing::Message() << pions << " pegs, seed " << graine);
        Partie p(graine);
        if (pions == 4)
            p.jeu.BtFacileClick();
        else if (pions == 5)
            p.jeu.BtNormalClick();
        else
            p.jeu.BtDifficileClick();
        const EspaceCodes& espace = EspaceDuNiveau(p.jeu.Niveau);
        const Combinaison secret = p.secret();
        EXPECT_TRUE(EssaisJoues(p.jeu.plateau(), p.jeu.Niveau).empty());
        int ligne = 0;
        while (!p.jeu.PartieFinie) {
            // Ends the test if the solver needs more than twelve rows, before joue addresses a row
            // 13.
            ASSERT_LT(ligne, 12);
            const auto essais = EssaisJoues(p.jeu.plateau(), p.jeu.Niveau);
            ASSERT_EQ(essais.size(), static_cast<std::size_t>(ligne));
            const auto possibles = CodesPossibles(espace, essais);
            // The search relies on CodesPossibles returning its indices in ascending order. A row
            // read back with a wrong count could drop the secret from them.
            ASSERT_TRUE(
                std::binary_search(possibles.begin(), possibles.end(), *espace.indice(secret)));
            const auto proposition = ProposeLigne(espace, essais);
            ASSERT_TRUE(proposition);
            p.joue(++ligne, proposition->rangee);
            const auto apres = EssaisJoues(p.jeu.plateau(), p.jeu.Niveau);
            ASSERT_EQ(apres.size(), static_cast<std::size_t>(ligne));
            EXPECT_EQ(apres.back().rangee, proposition->rangee);
            EXPECT_EQ(apres.back().comptage, (Comptage{p.jeu.BienPlaces, p.jeu.MalPlaces}));
        }
        // The loop ends on any finished game; a full count of well placed pegs tells a win from a
        // loss.
        EXPECT_EQ(p.jeu.BienPlaces, pions) << "won in row " << ligne;
    }
}

INSTANTIATE_TEST_SUITE_P(Niveaux, SolveurSurLePlateau, testing::Values(4, 5, 6));

TEST(EssaisJoues, StopsAtARowThatDoesNotReadAsScored) {
    Plateau plateau;
    for (int c = 1; c <= 4; ++c) {
        plateau.setCouleurTrou(1, c, Palette[static_cast<std::size_t>(c)]);
        plateau.setCouleurTrou(2, c, Palette[0]);
        plateau.setCouleurTrou(3, c, Palette[0]);
    }
    plateau.setBienPlaces(1, "1", true);
    plateau.setMalPlaces(1, "2", true);
    // Rows 2 and 3 are full but their counters have not been set yet, so reading ends after row 1.
    EXPECT_EQ(EssaisJoues(plateau, "FACILE").size(), 1u);
    plateau.setBienPlaces(2, "x", true);
    plateau.setMalPlaces(2, "0", true);
    plateau.setBienPlaces(3, "0", true);
    plateau.setMalPlaces(3, "0", true);
    // Row 3 is full and scored by now, yet the size stays at 1: reading ends at the first bad row
    // and does not skip over it.
    EXPECT_EQ(EssaisJoues(plateau, "FACILE").size(), 1u) << "a counter that is no number";
    plateau.setBienPlaces(2, "0", true);
    EXPECT_EQ(EssaisJoues(plateau, "FACILE").size(), 3u);
    EXPECT_EQ(EssaisJoues(plateau, "NORMAL").size(), 0u) << "hole 5 of row 1 is empty";
}

// The code is read hidden or shown, on the level's positions only; the maroon pegs of a board
// before its first game are no code.
TEST(CodeDuPlateau, ReadsTheCodePegsOnTheLevelsPositions) {
    Plateau plateau;
    EXPECT_FALSE(CodeDuPlateau(plateau, "NORMAL").has_value());
    for (int k = 1; k <= 5; ++k)
        plateau.setCouleurPionCode(k, Palette[static_cast<std::size_t>(6 - k)]);
    // The loop stored 5, 4, 3, 2, 1 in pegs 1 to 5, so FACILE takes the first four and leaves the
    // rest of the pegs at 0.
    EXPECT_EQ(CodeDuPlateau(plateau, "FACILE"), (Combinaison{4, {5, 4, 3, 2, 0, 0}}));
    EXPECT_EQ(CodeDuPlateau(plateau, "NORMAL"), (Combinaison{5, {5, 4, 3, 2, 1, 0}}));
    EXPECT_FALSE(CodeDuPlateau(plateau, "DIFFICILE").has_value()) << "peg 6 is still maroon";
    plateau.setPionCodeVisible(3, true);
    EXPECT_EQ(CodeDuPlateau(plateau, "NORMAL"), (Combinaison{5, {5, 4, 3, 2, 1, 0}}));
}

} // namespace
} // namespace tavrel
