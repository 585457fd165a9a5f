// The solver at forms other than the levels': over every code of small forms it needs no more
// rows than the best of the classic one-step rules, on average and at worst; it finds every code
// within the form's rows, at the largest forms too; it opens each form with the row its
// unlimited search finds. The one-step rules themselves pick what a plain count over every row
// picks.

#include "AnalysePartie.h"
#include "BilanSolveur.h"
#include "CodesALaMain.h"
#include "CodesPossibles.h"
#include "Decodeur.h"
#include "FormesDePartie.h"
#include "ReglesUnCoup.h"
#include "Solveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tavrel {
namespace {

FormePartie Forme(int longueur, int couleurs, bool repetitions, int lignes = 12) {
    FormePartie f = FormeNormale;
    f.niveau = "PERSO";
    f.longueur = longueur;
    f.couleurs = couleurs;
    f.repetitions = repetitions;
    f.lignes = lignes;
    f.sectionRecords = nullptr;
    f.score = nullptr;
    f.champion = nullptr;
    f.indexStatistiques = std::nullopt;
    return f;
}

std::string Nom(const FormePartie& f) {
    return std::to_string(f.longueur) + " x " + std::to_string(f.couleurs) +
           (f.repetitions ? "" : " without repeats") + ", " + std::to_string(f.lignes) + " rows";
}

// Over every code, the solver needs no more rows in all than any of the three rules, and its
// longest game is no longer than the shortest of theirs.
TEST(SolveurDesFormes, NeedsNoMoreRowsThanTheBestOneStepRuleOverEveryCodeOfSmallForms) {
    const std::vector<FormePartie> table{
        Forme(2, 2, true),  Forme(3, 3, true), Forme(3, 4, false), Forme(4, 4, true),
        Forme(3, 7, false), Forme(2, 8, true), Forme(4, 4, false), Forme(3, 8, true),
    };
    for (const FormePartie& forme : table) {
        SCOPED_TRACE(Nom(forme));
        const EspaceCodes& espace = EspaceDeForme(forme);
        const BilanSolveur solveur = BilanDuSolveur(forme);
        EXPECT_EQ(solveur.parties, espace.taille());
        EXPECT_EQ(solveur.perdues, 0u);
        std::cout << Nom(forme) << ": solver " << solveur.lignesJouees << " rows, " << solveur.pire
                  << " at worst";
        std::size_t meilleures = SIZE_MAX;
        int plusCourtPire = 99;
        for (RegleUnCoup regle : ReglesUnCoup) {
            const BilanSolveur b = BilanDeLaRegleUnCoup(regle, espace);
            ASSERT_EQ(b.perdues, 0u);
            ASSERT_EQ(b.parties, espace.taille());
            std::cout << "; " << NomRegle(regle) << ' ' << b.lignesJouees << ", " << b.pire;
            meilleures = std::min(meilleures, b.lignesJouees);
            plusCourtPire = std::min(plusCourtPire, b.pire);
        }
        std::cout << '\n';
        EXPECT_LE(solveur.lignesJouees, meilleures);
        EXPECT_LE(solveur.pire, plusCourtPire);
    }
}

// What a rule measures of a row, counted plainly over every code with the counts worked out by
// hand: the larger the better.
double MesureALaMain(RegleUnCoup regle, const Pions& rangee, const std::vector<Pions>& codes) {
    std::map<std::pair<int, int>, int> groupes;
    for (const Pions& code : codes) {
        const Comptage c = CompteAlaMain(rangee, code);
        ++groupes[{c.bienPlaces, c.malPlaces}];
    }
    double somme = 0;
    for (const auto& [reponse, n] : groupes) {
        if (regle == RegleUnCoup::TailleAttendue)
            somme -= double(n) * n;
        else if (regle == RegleUnCoup::Entropie)
            somme -= n * std::log2(double(n));
    }
    return regle == RegleUnCoup::PlusDeParts ? double(groupes.size()) : somme;
}

// At positions of random games of small forms, each rule's row is the one a count over every
// row of the form picks: the best measure, a possible code first, then the lowest number.
TEST(ReglesUnCoup, PickTheRowThatACountOverEveryRowPicks) {
    constexpr unsigned graine = 27001;
    std::cout << "seed " << graine << '\n';
    std::mt19937 hasard(graine);
    for (const FormePartie& forme : {Forme(3, 5, true), Forme(4, 5, false), Forme(3, 8, false)}) {
        const EspaceCodes& espace = EspaceDeForme(forme);
        std::uniform_int_distribution<IndiceCode> tirage(
            0, static_cast<IndiceCode>(espace.taille() - 1));
        for (int cas = 0; cas < 6; ++cas) {
            const IndiceCode code = tirage(hasard);
            std::vector<Essai> essais;
            for (int l = 0; l < cas % 3; ++l) {
                const IndiceCode r = tirage(hasard);
                essais.push_back(
                    {espace.combinaison(r), CompteAlaMain(PionsDe(espace.combinaison(r)),
                                                          PionsDe(espace.combinaison(code)))});
            }
            const std::vector<IndiceCode> possibles = CodesPossibles(espace, essais);
            std::vector<Pions> codes;
            for (IndiceCode i : possibles)
                codes.push_back(PionsDe(espace.combinaison(i)));
            for (RegleUnCoup regle : ReglesUnCoup) {
                SCOPED_TRACE(Nom(forme) + ", case " + std::to_string(cas) + ", " +
                             std::string(NomRegle(regle)) + ", seed " + std::to_string(graine));
                IndiceCode meilleure = 0;
                double plus = -1e300;
                bool possible = false;
                for (IndiceCode r = 0; r < espace.taille(); ++r) {
                    const double m = MesureALaMain(regle, PionsDe(espace.combinaison(r)), codes);
                    const bool p = std::binary_search(possibles.begin(), possibles.end(), r);
                    // Within a rounding of the sums, as the rows' order of groups may vary.
                    if (m > plus + 1e-9 || (std::abs(m - plus) <= 1e-9 && p && !possible)) {
                        meilleure = r;
                        plus = m;
                        possible = p;
                    }
                }
                EXPECT_EQ(RangeeDeLaRegle(regle, espace, essais, possibles), meilleure);
            }
        }
    }
}

// Every code of the form found within its rows, the rows scored by hand: through the codebreaker
// "L'ordinateur cherche", whose rows are the analysis's solver rows of the same game once over.
TEST(SolveurDesFormes, FindsEveryCodeWithinTheFormsRows) {
    const std::vector<FormePartie> table{
        Forme(2, 2, true, 6), Forme(3, 7, false, 8), Forme(4, 6, false, 6),
        Forme(4, 6, true, 6), Forme(3, 8, true, 6),  Forme(5, 5, false, 6),
    };
    for (const FormePartie& forme : table) {
        SCOPED_TRACE(Nom(forme));
        ASSERT_TRUE(FormeJouable(forme));
        const EspaceCodes& espace = EspaceDeForme(forme);
        std::size_t lignes = 0;
        for (IndiceCode i = 0; i < espace.taille(); ++i) {
            const Combinaison secret = espace.combinaison(i);
            Decodeur d(forme);
            while (d.etat() == EtatDecodeur::Cherche && d.rangees() < forme.lignes)
                ASSERT_EQ(d.repond(CompteAlaMain(PionsDe(*d.proposition()), PionsDe(secret))), "")
                    << "code #" << i;
            ASSERT_EQ(d.etat(), EtatDecodeur::Trouve) << "code #" << i;
            ASSERT_EQ(d.code(), secret);
            lignes += d.essais().size();
            if (i % 97 == 0) {
                const AnalyseDePartie a = AnalysePartie(espace, d.essais(), secret, true);
                ASSERT_EQ(a.lignes.size(), d.essais().size());
                for (std::size_t k = 0; k < a.lignes.size(); ++k) {
                    ASSERT_TRUE(a.lignes[k].solveur);
                    EXPECT_EQ(a.lignes[k].solveur->rangee, d.essais()[k].rangee) << "row " << k;
                }
            }
        }
        // The walk over the tree of games gives what the games one by one give.
        const BilanSolveur bilan = BilanDuSolveur(forme);
        EXPECT_EQ(bilan.perdues, 0u);
        EXPECT_EQ(bilan.lignesJouees, lignes);
    }
}

// At the largest forms, five pegs and six of eight colours, six of seven: codes drawn with a
// fixed seed, each found within twelve rows scored by hand, through "L'ordinateur cherche" as
// through the analysis of the same game.
TEST(SolveurDesFormes, FindsCodesDrawnAtTheLargestFormsWithinTwelveRows) {
    struct Cas {
        int longueur, couleurs;
        bool repetitions;
        int parties;
    };
    const std::vector<Cas> table{
        {5, 8, true, 6}, {6, 8, true, 5}, {6, 7, true, 3}, {6, 8, false, 3}};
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

// A game not found within the form's rows is lost: at six rows, the games the solver wins in
// the seventh row or later at twelve.
TEST(BilanSolveur, CountsTheGamesNotFoundWithinTheFormsRowsAsLost) {
    const BilanSolveur douze = BilanDuSolveur(Forme(6, 6, false, 12));
    const BilanSolveur six = BilanDuSolveur(Forme(6, 6, false, 6));
    ASSERT_GT(douze.pire, 6) << "some game of six pegs of six colours takes seven rows";
    std::size_t auDela = 0, enSix = 0;
    for (std::size_t r = 1; r <= 12; ++r)
        (r > 6 ? auDela : enSix) += douze.gagneesEnLigne[r] * (r > 6 ? 1 : r);
    EXPECT_EQ(six.perdues, auDela);
    EXPECT_EQ(six.lignesJouees, enSix);
    EXPECT_EQ(six.pire, 6);
    EXPECT_EQ(six.parties, 720u);
    for (std::size_t r = 1; r <= 6; ++r)
        EXPECT_EQ(six.gagneesEnLigne[r], douze.gagneesEnLigne[r]) << "row " << r;
    EXPECT_THROW(
        BilanDeLaRegleUnCoup(RegleUnCoup::Entropie, EspaceDeForme(Forme(2, 2, true)), {}, 13),
        std::invalid_argument);
}

// Every form but the levels' opens with the row written for it, which is the row the search
// finds with no limit on its scorings; the levels open from their book.
TEST(SolveurDesFormes, OpensEachFormWithTheRowItsUnlimitedSearchFinds) {
    for (int repetitions : {1, 0})
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs) {
                const FormePartie forme = Forme(longueur, couleurs, repetitions != 0);
                if (!FormeJouable(forme))
                    continue;
                SCOPED_TRACE(Nom(forme));
                const EspaceCodes& espace = EspaceDeForme(forme);
                const bool niveau = couleurs == NbCouleurs && repetitions && longueur >= 4;
                const auto premiere = PremiereLigneDe(espace);
                if (niveau) {
                    EXPECT_FALSE(premiere);
                    EXPECT_EQ(CritereDe(espace), Critere::PlusDeParts);
                    EXPECT_EQ(BudgetDe(espace), BudgetParDefaut);
                    continue;
                }
                ASSERT_TRUE(premiere);
                EXPECT_EQ(BudgetDe(espace), BudgetDesFormes);
                const auto cherchee =
                    ChercheProposition(espace, {}, CodesPossibles(espace, {}), SansLimite);
                ASSERT_TRUE(cherchee);
                EXPECT_EQ(*premiere, cherchee->rangee);
                EXPECT_EQ(ProposeLigne(espace, {})->rangee, *premiere);
            }
}

} // namespace
} // namespace tavrel
