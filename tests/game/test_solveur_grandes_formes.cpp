// The solver at the largest forms, six pegs of seven and eight colours and five of eight: codes
// drawn with a fixed seed, each found within twelve rows scored by hand, through the codebreaker
// "L'ordinateur cherche" as through the analysis of the same game; and the second rows written
// for them ahead. Some seconds of one core.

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
// answer to the first row is the row the search finds there with no limit on its scorings, and
// the one the solver plays; at the others none is written. Some ten seconds of one core.
TEST(SolveurDesFormes, PlaysTheSecondRowItsUnlimitedSearchFindsAtTheLargestForms) {
    std::size_t ecrites = 0;
    for (int repetitions : {1, 0})
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs) {
                if ((!repetitions && longueur > couleurs) ||
                    (repetitions && couleurs == NbCouleurs && longueur >= 4))
                    continue;
                const EspaceCodes espace(longueur, couleurs, repetitions != 0);
                const Combinaison premiere = *PremiereLigneDe(espace);
                const std::vector<IndiceCode> tous = CodesPossibles(espace, {});
                for (int r = 0; r < NbReponses; ++r) {
                    const Essai essai{premiere, ComptageDe(r)};
                    if (r == 7 * longueur ||
                        essai.comptage.bienPlaces + essai.comptage.malPlaces > longueur)
                        continue;
                    SCOPED_TRACE(std::to_string(longueur) + " x " + std::to_string(couleurs) +
                                 (repetitions ? "" : " without repeats") + ", answer " +
                                 std::to_string(r));
                    const std::vector<IndiceCode> possibles = Filtre(espace, tous, essai);
                    const auto seconde = SecondeLigneDe(espace, essai);
                    if (espace.taille() <= 5'000 || possibles.size() <= 2) {
                        EXPECT_FALSE(seconde);
                        continue;
                    }
                    ASSERT_TRUE(seconde);
                    ++ecrites;
                    const std::vector<Essai> essais{essai};
                    EXPECT_EQ(*seconde,
                              ChercheProposition(espace, essais, possibles, SansLimite)->rangee);
                    EXPECT_EQ(ProposeLigne(espace, essais)->rangee, *seconde);
                }
            }
    EXPECT_GT(ecrites, 100u);
}

} // namespace
} // namespace tavrel
