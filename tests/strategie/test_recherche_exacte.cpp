// The exact search against a plain exhaustive one on small problems, and every position of the
// FACILE book after its first row against what the search gives there.

#include "CodesPossibles.h"
#include "LivreCompare.h"
#include "LivreOuvertures.h"
#include "RechercheExacte.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace tavrel {
namespace {

// Every row at every position, no bound, no renaming, no cut: the fewest rows in all, or -1.
class RechercheNaive {
public:
    explicit RechercheNaive(const EspaceCodes& espace) : espace_(espace) {}

    long cout(const std::vector<IndiceCode>& codes, int lignes) {
        if (codes.empty())
            return 0;
        if (lignes <= 0)
            return -1;
        if (codes.size() == 1)
            return 1;
        const auto cle = std::make_pair(lignes, codes);
        if (const auto trouve = memoire_.find(cle); trouve != memoire_.end())
            return trouve->second;
        long meilleur = -1;
        const auto gagne = static_cast<std::size_t>(7 * espace_.longueur());
        for (IndiceCode rangee = 0; rangee < espace_.taille(); ++rangee) {
            std::array<std::vector<IndiceCode>, NbReponses> groupes;
            for (IndiceCode c : codes)
                groupes[static_cast<std::size_t>(espace_.reponse(rangee, c))].push_back(c);
            long total = static_cast<long>(codes.size());
            for (std::size_t r = 0; r < groupes.size() && total >= 0; ++r) {
                if (r == gagne || groupes[r].empty())
                    continue;
                if (groupes[r].size() == codes.size())
                    total = -1; // teaches nothing
                else if (const long sous = cout(groupes[r], lignes - 1); sous < 0)
                    total = -1;
                else
                    total += sous;
            }
            if (total >= 0 && (meilleur < 0 || total < meilleur))
                meilleur = total;
        }
        memoire_[cle] = meilleur;
        return meilleur;
    }

private:
    const EspaceCodes& espace_;
    std::map<std::pair<int, std::vector<IndiceCode>>, long> memoire_;
};

std::vector<IndiceCode> Tous(const EspaceCodes& espace) {
    std::vector<IndiceCode> tous(espace.taille());
    std::iota(tous.begin(), tous.end(), IndiceCode{0});
    return tous;
}

// The search's cost, its tree's own cost and the exhaustive cost agree.
void Verifie(RechercheExacte& exacte, RechercheNaive& naive, const EspaceCodes& espace,
             const std::vector<IndiceCode>& codes, int lignes) {
    const long attendu = naive.cout(codes, lignes);
    const std::optional<long> cout = exacte.cout(codes, lignes);
    const std::optional<NoeudStrategie> arbre = exacte.strategie(codes, lignes);
    if (attendu < 0) {
        EXPECT_FALSE(cout);
        EXPECT_FALSE(arbre);
        return;
    }
    ASSERT_TRUE(cout);
    EXPECT_EQ(*cout, attendu);
    ASSERT_TRUE(arbre);
    const CoutStrategie c = CoutDeLArbre(espace, *arbre, codes);
    EXPECT_EQ(c.total, attendu);
    EXPECT_LE(c.pire, lignes);
}

TEST(RechercheExacte, AgreesWithAnExhaustiveSearchOnEveryCodeOfTwoPegs) {
    const EspaceCodes& espace = EspaceDeLongueur(2);
    RechercheExacte exacte(espace);
    RechercheNaive naive(espace);
    for (int lignes = 2; lignes <= 6; ++lignes) {
        SCOPED_TRACE(testing::Message() << lignes << " rows");
        Verifie(exacte, naive, espace, Tous(espace), lignes);
    }
}

// Positions of random games at three pegs: the codes left after one or two rows, searched
// within two to four rows, small enough for the exhaustive search.
TEST(RechercheExacte, AgreesWithAnExhaustiveSearchOnPositionsOfThreePegs) {
    const EspaceCodes& espace = EspaceDeLongueur(3);
    constexpr unsigned graine = 171216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<IndiceCode> tirage(0,
                                                     static_cast<IndiceCode>(espace.taille() - 1));
    RechercheExacte exacte(espace);
    RechercheNaive naive(espace);
    int cas = 0, impossibles = 0;
    while (cas < 30) {
        const IndiceCode code = tirage(hasard);
        std::vector<Essai> essais;
        for (int l = 0; l < 1 + cas % 2; ++l) {
            const IndiceCode r = tirage(hasard);
            essais.push_back({espace.combinaison(r), ComptageDe(espace.reponse(r, code))});
        }
        const std::vector<IndiceCode> codes = CodesPossibles(espace, essais);
        if (codes.size() < 3 || codes.size() > 12)
            continue;
        const int lignes = 2 + cas % 3;
        SCOPED_TRACE(testing::Message() << "case " << cas << ", " << codes.size() << " codes, "
                                        << lignes << " rows, seed " << graine);
        impossibles += naive.cout(codes, lignes) < 0;
        Verifie(exacte, naive, espace, codes, lignes);
        ++cas;
    }
    // Both outcomes were met: sets that fit in their rows and sets that do not.
    EXPECT_GT(impossibles, 0);
    EXPECT_LT(impossibles, cas);
}

TEST(RechercheExacte, RefusesMoreThanFivePegs) {
    EXPECT_THROW(RechercheExacte{EspaceDeLongueur(6)}, std::invalid_argument);
}

// After each answer to the book's first row, the book holds the search's own strategy for the
// codes left within the four rows left: every FACILE position but the first.
TEST(LivreFacile, IsTheSearchsOwnStrategyAfterEachAnswerToItsFirstRow) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    const auto premiere = PropositionDuLivre(4, {});
    ASSERT_TRUE(premiere);
    RechercheExacte exacte(espace);
    int positions = 0;
    for (int r = 0; r < NbReponses; ++r) {
        std::vector<Essai> essais{{*premiere, ComptageDe(r)}};
        const Comptage c = essais[0].comptage;
        if (c.bienPlaces + c.malPlaces > 4 || c.bienPlaces == 4)
            continue;
        SCOPED_TRACE(testing::Message() << "answer " << r);
        const std::vector<IndiceCode> codes = CodesPossibles(espace, essais);
        if (codes.size() < 2) {
            EXPECT_FALSE(PropositionDuLivre(4, essais));
            continue;
        }
        const std::optional<NoeudStrategie> arbre = exacte.strategie(codes, 4);
        ASSERT_TRUE(arbre);
        CompareAuLivre(espace, essais, *arbre);
        ++positions;
    }
    EXPECT_EQ(positions, 13); // the answers to 0012 that leave two codes or more
}

} // namespace
} // namespace tavrel
