// The solver at the largest forms, six pegs of seven and eight colours and five of eight: codes
// drawn with a fixed seed, each found within twelve rows scored by hand, through the codebreaker
// "L'ordinateur cherche" as through the analysis of the same game; and the second and third rows
// written for them ahead.

#include "AnalysePartie.h"
#include "CodesALaMain.h"
#include "CodesPossibles.h"
#include "Decodeur.h"
#include "FormesDePartie.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace tavrel {
namespace {

TEST(SolveurDesFormes, FindsCodesDrawnAtTheLargestFormsWithinTwelveRows) {
    struct Cas {
        int longueur, couleurs;
        bool repetitions;
        int parties;
    };
    const std::vector<Cas> table{
        {5, 8, true, 10}, {6, 8, true, 8}, {6, 7, true, 4}, {6, 8, false, 4}};
    constexpr unsigned graine = 27027;
    std::cout << "seed " << graine << '\n';
    std::mt19937 hasard(graine);
    for (const Cas& c : table) {
        FormePartie forme = FormeNormale;
        forme.niveau = "PERSO";
        forme.longueur = c.longueur;
        forme.couleurs = c.couleurs;
        forme.repetitions = c.repetitions;
        ASSERT_TRUE(FormeJouable(forme));
        const EspaceCodes& espace = EspaceDeForme(forme);
        std::uniform_int_distribution<IndiceCode> tirage(
            0, static_cast<IndiceCode>(espace.taille() - 1));
        for (int partie = 0; partie < c.parties; ++partie) {
            const Combinaison secret = espace.combinaison(tirage(hasard));
            const Pions code(secret.pions.begin(), secret.pions.begin() + c.longueur);
            SCOPED_TRACE(std::to_string(c.longueur) + " x " + std::to_string(c.couleurs) +
                         ", game " + std::to_string(partie) + ", seed " + std::to_string(graine));
            Decodeur d(forme);
            while (d.etat() == EtatDecodeur::Cherche && d.rangees() < forme.lignes) {
                const Combinaison r = *d.proposition();
                ASSERT_TRUE(espace.indice(r)) << "a code of the form";
                ASSERT_EQ(d.repond(CompteAlaMain(
                              Pions(r.pions.begin(), r.pions.begin() + r.longueur), code)),
                          "");
            }
            ASSERT_EQ(d.etat(), EtatDecodeur::Trouve);
            EXPECT_EQ(d.code(), secret);
            const AnalyseDePartie a = AnalysePartie(espace, d.essais(), secret, true);
            ASSERT_EQ(a.lignes.size(), d.essais().size());
            for (std::size_t k = 0; k < a.lignes.size(); ++k) {
                ASSERT_TRUE(a.lignes[k].solveur);
                EXPECT_EQ(a.lignes[k].solveur->rangee, d.essais()[k].rangee) << "row " << k;
            }
        }
    }
}

// At every form of more than 5 000 codes but the levels', the second row written after each
// answer to the first row, and the third after some answers to the second drawn with a fixed
// seed, are the rows the search finds there with no limit on its scorings, and the ones the
// solver plays; at the smaller forms none is written. Some ten seconds of one core.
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
