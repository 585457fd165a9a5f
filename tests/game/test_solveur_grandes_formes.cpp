// The rows written ahead for the solver at the forms of more than 5 000 codes, against the search
// with no limit: some tens of seconds of one core.

#include "CodesPossibles.h"
#include "FormesDePartie.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace tavrel {
namespace {

// At every form of more than 5 000 codes but the levels', the second row written after each
// answer to the first row, and the third after some answers to the second drawn with a fixed
// seed, are the rows the search finds there with no limit on its scorings, and the ones the
// solver plays; at the smaller forms none is written.
TEST(SolveurDesFormes, PlaysTheRowsItsUnlimitedSearchFindsAfterTheFirstAnswersAtTheLargestForms) {
    constexpr unsigned graine = 27003;
    std::cout << "seed " << graine << '\n';
    std::mt19937 hasard(graine);
    std::size_t secondes = 0, troisiemes = 0;
    const auto reponses = [](int longueur) {
        std::vector<Comptage> toutes;
        for (int r = 0; r < NbReponses; ++r) {
            const Comptage c = ComptageDe(r);
            if (c.bienPlaces < longueur && c.bienPlaces + c.malPlaces <= longueur)
                toutes.push_back(c);
        }
        return toutes;
    };
    for (int repetitions : {1, 0})
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs) {
                if ((!repetitions && longueur > couleurs) ||
                    (repetitions && couleurs == NbCouleurs && longueur >= 4))
                    continue;
                const EspaceCodes espace(longueur, couleurs, repetitions != 0);
                const Combinaison premiere = *PremiereLigneDe(espace);
                const std::vector<IndiceCode> tous = CodesPossibles(espace, {});
                for (Comptage c : reponses(longueur)) {
                    const std::string forme = std::to_string(longueur) + " x " +
                                              std::to_string(couleurs) +
                                              (repetitions ? "" : " without repeats");
                    SCOPED_TRACE(forme + ", first answer " + std::to_string(ReponseDe(c)));
                    std::vector<Essai> essais{{premiere, c}};
                    const std::vector<IndiceCode> possibles = Filtre(espace, tous, essais[0]);
                    const auto seconde = LigneEcriteDe(espace, essais);
                    if (espace.taille() <= 5'000 || possibles.size() <= 2) {
                        EXPECT_FALSE(seconde);
                        continue;
                    }
                    ASSERT_TRUE(seconde);
                    ++secondes;
                    EXPECT_EQ(*seconde,
                              ChercheProposition(espace, essais, possibles, SansLimite)->rangee);
                    EXPECT_EQ(ProposeLigne(espace, essais)->rangee, *seconde);
                    // One answer to the second row in sixteen, drawn.
                    for (Comptage d : reponses(longueur)) {
                        essais.resize(1);
                        essais.push_back({*seconde, d});
                        const std::vector<IndiceCode> encore = Filtre(espace, possibles, essais[1]);
                        const auto troisieme = LigneEcriteDe(espace, essais);
                        EXPECT_EQ(troisieme.has_value(), encore.size() > 2)
                            << "second answer " << ReponseDe(d);
                        if (!troisieme || hasard() % 16 != 0)
                            continue;
                        ++troisiemes;
                        EXPECT_EQ(*troisieme,
                                  ChercheProposition(espace, essais, encore, SansLimite)->rangee)
                            << "second answer " << ReponseDe(d) << ", seed " << graine;
                        EXPECT_EQ(ProposeLigne(espace, essais)->rangee, *troisieme);
                    }
                }
            }
    std::cout << secondes << " second rows and " << troisiemes << " third rows checked\n";
    EXPECT_GT(secondes, 100u);
    EXPECT_GT(troisiemes, 50u);
}

} // namespace
} // namespace tavrel
