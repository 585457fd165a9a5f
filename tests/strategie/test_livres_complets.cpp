// The books' makers run whole, some seconds of one core each: the exact search at four pegs
// finds the optima published by Koyama and Lai (5 625 rows in all with no bound, 5 626 within
// five rows), and the FACILE book is its strategy from the empty board on; the NORMAL book is
// what ConstructionLivre builds, as livre_ouvertures runs it.

#include "ConstructionLivre.h"
#include "LivreCompare.h"
#include "RechercheExacte.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace tavrel {
namespace {

std::vector<IndiceCode> Tous(const EspaceCodes& espace) {
    std::vector<IndiceCode> tous(espace.taille());
    std::iota(tous.begin(), tous.end(), IndiceCode{0});
    return tous;
}

TEST(RechercheExacte, FindsThePublishedOptimaAtFourPegs) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    RechercheExacte exacte(espace);
    EXPECT_EQ(exacte.cout(Tous(espace), 6), 5625);
    EXPECT_EQ(exacte.cout(Tous(espace), 5), 5626);
    EXPECT_FALSE(exacte.cout(Tous(espace), 4));
}

TEST(LivreFacile, IsTheSearchsOwnStrategyFromTheEmptyBoard) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    RechercheExacte exacte(espace);
    const std::optional<NoeudStrategie> arbre = exacte.strategie(Tous(espace), 5);
    ASSERT_TRUE(arbre);
    const CoutStrategie cout = CoutDeLArbre(espace, *arbre, Tous(espace));
    EXPECT_EQ(cout.total, 5626);
    EXPECT_EQ(cout.pire, 5);
    std::vector<Essai> essais;
    CompareAuLivre(espace, essais, *arbre);
}

TEST(LivreNormal, IsWhatConstructionLivreBuilds) {
    const EspaceCodes& espace = EspaceDeLongueur(5);
    ConstructionLivre construction(espace, 6);
    std::vector<Essai> essais;
    construction.ameliore(essais, Tous(espace), 3, 10);
    const CoutParties cout = construction.joue(essais, Tous(espace));
    EXPECT_LE(cout.pire, 6);
    CompareAuLivre(espace, essais, construction.arbre(essais, Tous(espace)));
}

} // namespace
} // namespace tavrel
