// The solver over every DIFFICILE code, some 10 s of one core: each found within seven rows, and
// at most 5.19 rows on average (the search alone, with no book, takes 5.191 with eight rows at
// worst; the rule before it 5.213, eight at worst as well).

#include "BilanSolveur.h"
#include "Niveaux.h"

#include <gtest/gtest.h>

#include <iostream>

namespace tavrel {
namespace {

TEST(Solveur, FindsEveryDifficileCodeWithinSevenRowsAndAtMost519OnAverage) {
    const EspaceCodes& espace = EspaceDuNiveau(Difficile);
    const BilanSolveur bilan = BilanDuSolveur(espace);
    std::cout << "DIFFICILE: " << bilan.moyenne() << " rows on average, " << bilan.pire
              << " at worst\n";
    EXPECT_EQ(bilan.parties, espace.taille());
    EXPECT_EQ(bilan.perdues, 0u);
    EXPECT_LE(bilan.moyenne(), 5.19);
    EXPECT_EQ(bilan.pire, 7);
}

} // namespace
} // namespace tavrel
