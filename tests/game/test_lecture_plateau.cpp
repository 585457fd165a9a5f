// The engine on a real game: the rows read back from the board, the solver playing through the
// game's own turn processing at each level.

#include "CodesPossibles.h"
#include "EffetsMuets.h"
#include "EssaisLus.h"
#include "Jeu.h"
#include "LecturePlateau.h"
#include "Niveaux.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tavrel {
namespace {

struct Partie {
    EffetsMuets effets{"TEST"};
    std::uint64_t graine;
    Jeu jeu;
    explicit Partie(std::uint64_t g) : graine(g), jeu(effets, [this] { return ++graine; }) {
        jeu.records = {"120", "120", "120", "A", "B", "C"};
    }
    Combinaison secret() const { return *CodeDuPlateau(jeu.plateau(), jeu.Niveau); }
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
        EXPECT_TRUE(p.jeu.essais().empty());
        int ligne = 0;
        while (!p.jeu.PartieFinie) {
            ASSERT_LT(ligne, 12);
            const auto& essais = p.jeu.essais();
            ASSERT_EQ(essais.size(), static_cast<std::size_t>(ligne));
            const auto possibles = CodesPossibles(espace, essais);
            ASSERT_TRUE(
                std::binary_search(possibles.begin(), possibles.end(), *espace.indice(secret)));
            const auto proposition = ProposeLigne(espace, essais);
            ASSERT_TRUE(proposition);
            p.joue(++ligne, proposition->rangee);
            const auto& apres = p.jeu.essais();
            ASSERT_EQ(apres.size(), static_cast<std::size_t>(ligne));
            EXPECT_EQ(apres.back().rangee, proposition->rangee);
            EXPECT_EQ(apres.back().comptage, (Comptage{p.jeu.BienPlaces, p.jeu.MalPlaces}));
            // What the rules recorded is what the board shows.
            const auto lus = EssaisLus(p.jeu.plateau(), p.jeu.Niveau);
            ASSERT_EQ(lus.size(), apres.size());
            for (std::size_t k = 0; k < lus.size(); ++k) {
                EXPECT_EQ(lus[k].rangee, apres[k].rangee) << "row " << k + 1;
                EXPECT_EQ(lus[k].comptage, apres[k].comptage) << "row " << k + 1;
            }
        }
        EXPECT_EQ(p.jeu.BienPlaces, pions) << "won in row " << ligne;
        p.jeu.BtNouvelleClick();
        EXPECT_TRUE(p.jeu.essais().empty()) << "a new game starts with no row";
    }
}

INSTANTIATE_TEST_SUITE_P(Niveaux, SolveurSurLePlateau, testing::Values(4, 5, 6));

// A row reads only on the level's positions, and only once each of them holds a peg.
TEST(RangeeDuPlateau, ReadsTheHolesOnTheLevelsPositions) {
    Plateau plateau;
    EXPECT_FALSE(RangeeDuPlateau(plateau, 1, "FACILE").has_value()) << "empty holes";
    for (int c = 1; c <= 4; ++c)
        plateau.setCouleurTrou(1, c, Palette[static_cast<std::size_t>(c)]);
    EXPECT_EQ(RangeeDuPlateau(plateau, 1, "FACILE"), (Combinaison{4, {1, 2, 3, 4, 0, 0}}));
    EXPECT_FALSE(RangeeDuPlateau(plateau, 1, "NORMAL").has_value()) << "hole 5 is empty";
    plateau.setCouleurTrou(1, 5, Palette[5]);
    plateau.setCouleurTrou(1, 6, clTeal);
    EXPECT_EQ(RangeeDuPlateau(plateau, 1, "NORMAL"), (Combinaison{5, {1, 2, 3, 4, 5, 0}}));
    EXPECT_FALSE(RangeeDuPlateau(plateau, 1, "DIFFICILE").has_value()) << "no palette colour";
}

// The code is read hidden or shown, on the level's positions only; the maroon pegs of a board
// before its first game are no code.
TEST(CodeDuPlateau, ReadsTheCodePegsOnTheLevelsPositions) {
    Plateau plateau;
    EXPECT_FALSE(CodeDuPlateau(plateau, "NORMAL").has_value());
    for (int k = 1; k <= 5; ++k)
        plateau.setCouleurPionCode(k, Palette[static_cast<std::size_t>(6 - k)]);
    EXPECT_EQ(CodeDuPlateau(plateau, "FACILE"), (Combinaison{4, {5, 4, 3, 2, 0, 0}}));
    EXPECT_EQ(CodeDuPlateau(plateau, "NORMAL"), (Combinaison{5, {5, 4, 3, 2, 1, 0}}));
    EXPECT_FALSE(CodeDuPlateau(plateau, "DIFFICILE").has_value()) << "peg 6 is still maroon";
    plateau.setPionCodeVisible(3, true);
    EXPECT_EQ(CodeDuPlateau(plateau, "NORMAL"), (Combinaison{5, {5, 4, 3, 2, 1, 0}}));
}

} // namespace
} // namespace tavrel
