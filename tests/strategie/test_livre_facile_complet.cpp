// The whole exact search at four pegs, some seconds of one core: the optima published by Koyama
// and Lai (5 625 rows in all with no bound, 5 626 within five rows), and the FACILE book is the
// search's own strategy from the empty board on.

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

} // namespace
} // namespace tavrel
