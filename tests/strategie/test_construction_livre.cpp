// The NORMAL and DIFFICILE book against what ConstructionLivre chooses at its third rows: the
// games below them are played by the search (and by the book only where a game would be too
// long), so each is a problem of its own, a few of them small enough to run here.

#include "CodesPossibles.h"
#include "ConstructionLivre.h"
#include "LivreOuvertures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tavrel {
namespace {

struct Position {
    std::vector<Essai> essais;
    std::vector<IndiceCode> codes;
};

// The positions of the book after `lignes` rows.
void Positions(const EspaceCodes& espace, std::vector<Essai>& essais, std::size_t lignes,
               std::vector<Position>& positions) {
    const auto rangee = PropositionDuLivre(espace.longueur(), essais);
    if (!rangee)
        return;
    if (essais.size() == lignes) {
        positions.push_back({essais, CodesPossibles(espace, essais)});
        return;
    }
    for (int r = 0; r < NbReponses; ++r) {
        const Comptage c = ComptageDe(r);
        if (c.bienPlaces + c.malPlaces > espace.longueur() || c.bienPlaces == espace.longueur())
            continue;
        essais.push_back({*rangee, c});
        Positions(espace, essais, lignes, positions);
        essais.pop_back();
    }
}

// The book's row at each of the `combien` largest positions after two rows that leave at most
// `plafond` codes is the one ConstructionLivre keeps there, and its games take no more rows than
// the search's own row's, none of them longer than the worst.
void Verifie(int pions, int pire, std::size_t plafond, int combien) {
    const EspaceCodes& espace = EspaceDeLongueur(pions);
    std::vector<Essai> essais;
    std::vector<Position> positions;
    Positions(espace, essais, 2, positions);
    ASSERT_FALSE(positions.empty());
    std::erase_if(positions, [&](const Position& p) { return p.codes.size() > plafond; });
    std::stable_sort(positions.begin(), positions.end(), [](const Position& a, const Position& b) {
        return a.codes.size() > b.codes.size();
    });
    ASSERT_GE(positions.size(), static_cast<std::size_t>(combien));
    for (int i = 0; i < combien; ++i) {
        Position& p = positions[static_cast<std::size_t>(i)];
        SCOPED_TRACE(testing::Message() << pions << " pegs, " << p.codes.size() << " codes");
        ConstructionLivre construction(espace, pire);
        construction.ameliore(p.essais, p.codes, 3, 10);
        EXPECT_EQ(espace.combinaison(construction.arbre(p.essais, p.codes).rangee),
                  *PropositionDuLivre(pions, p.essais));
        const CoutParties livre = construction.joue(p.essais, p.codes);
        ConstructionLivre rechercheSeule(espace, pire);
        const CoutParties recherche = rechercheSeule.joue(p.essais, p.codes);
        EXPECT_LE(livre.valeur(), recherche.valeur());
        EXPECT_LE(livre.pire, pire);
    }
}

TEST(ConstructionLivre, ChoosesTheBooksThirdRowsAtItsLargestPositionsAtNormal) {
    Verifie(5, 6, 1000, 3);
}

TEST(ConstructionLivre, ChoosesTheBooksThirdRowsAtPositionsOfSixtyCodesAtDifficile) {
    Verifie(6, 7, 60, 2);
}

} // namespace
} // namespace tavrel
