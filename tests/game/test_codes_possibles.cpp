// The codes still possible and the row-by-row follow-up, against a deliberately plain count of
// every code by hand.

#include "CodesALaMain.h"
#include "CodesPossibles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <vector>

namespace tavrel {
namespace {

// A code of n pegs, each colour drawn from `couleur`.
Pions TirePions(std::size_t n, std::mt19937& hasard, std::uniform_int_distribution<int>& couleur) {
    Pions p(n);
    for (int& c : p)
        c = couleur(hasard);
    return p;
}

// The two vectors run in parallel: `comptages[i]` answers `rangees[i]`, so both must grow
// together.
struct PartieAlaMain {
    std::vector<Pions> rangees;
    std::vector<Comptage> comptages;
};

// Keeps the codes in the order of TousAlaMain, which matters to the comparison with CodesPossibles
// below. Only the first `lignes` rows are applied, so one game can be examined at each of its
// stages.
std::vector<Pions> PossiblesAlaMain(int n, const PartieAlaMain& p, std::size_t lignes) {
    std::vector<Pions> restent;
    for (const Pions& code : TousAlaMain(n)) {
        bool va = true;
        for (std::size_t i = 0; i < lignes && va; ++i)
            va = CompteAlaMain(p.rangees[i], code) == p.comptages[i];
        if (va)
            restent.push_back(code);
    }
    return restent;
}

// Reads `comptages` at each index of `rangees`, so every row must have its answer by then.
std::vector<Essai> VersEssais(const PartieAlaMain& p) {
    std::vector<Essai> essais;
    for (std::size_t i = 0; i < p.rangees.size(); ++i)
        essais.push_back({VersCombinaison(p.rangees[i]), p.comptages[i]});
    return essais;
}

// Short codes and FACILE; played games (answers from a drawn code) and made-up answers, which
// may leave no code at all.
TEST(CodesPossibles, AreTheCodesFoundByHandOnSmallCases) {
    constexpr unsigned graine = 1216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<int> couleur(0, 5), nbLignes(1, 5);
    int avecCodes = 0, sansCode = 0;
    for (int n = 1; n <= 4; ++n) {
        for (int cas = 0; cas < 30; ++cas) {
            SCOPED_TRACE(testing::Message() << n << " pegs, case " << cas << ", seed " << graine);
            const auto tire = [&] { return TirePions(std::size_t(n), hasard, couleur); };
            const Pions secret = tire();
            PartieAlaMain partie;
            for (int l = nbLignes(hasard); l > 0; --l) {
                partie.rangees.push_back(tire());
                Comptage c = CompteAlaMain(partie.rangees.back(), secret);
                // Every third case, so 10 of the 30 for each length. The answer no longer comes
                // from `secret`, which may therefore be ruled out.
                if (cas % 3 == 2) { // an answer made up, any that adds up to n at most
                    c.bienPlaces = std::uniform_int_distribution<int>(0, n)(hasard);
                    // The bound uses the value just drawn, so the sum stays within n. With n = 4
                    // and 3 in place, 0 or 1 misplaced can follow, and 3 and 1 is an answer no
                    // code gives.
                    c.malPlaces = std::uniform_int_distribution<int>(0, n - c.bienPlaces)(hasard);
                }
                partie.comptages.push_back(c);
            }
            const EspaceCodes& espace = EspaceDeLongueur(n);
            const std::vector<Essai> essais = VersEssais(partie);

            std::vector<Combinaison> trouves;
            // The found codes are turned back from indices into combinations, so that the
            // comparison does not rest on how the space numbers them.
            for (IndiceCode i : CodesPossibles(espace, essais))
                trouves.push_back(espace.combinaison(i));
            std::vector<Combinaison> attendus;
            for (const Pions& p : PossiblesAlaMain(n, partie, essais.size()))
                attendus.push_back(VersCombinaison(p));
            // Comparing vectors checks the order as well as the contents: CodesPossibles must list
            // its codes in the order of TousAlaMain.
            EXPECT_EQ(trouves, attendus);
            (attendus.empty() ? sansCode : avecCodes) += 1;

            const std::vector<SuiviLigne> suivi = SuiviDesLignes(espace, essais);
            // Must hold before `suivi[l]` is read in the loop.
            ASSERT_EQ(suivi.size(), essais.size());
            for (std::size_t l = 0; l < essais.size(); ++l) {
                const std::vector<Pions> avant = PossiblesAlaMain(n, partie, l);
                // Judged by the codes left before row l, without its own answer. A made-up answer
                // can therefore leave no code after a row that was itself coherent.
                const bool coherente =
                    std::find(avant.begin(), avant.end(), partie.rangees[l]) != avant.end();
                EXPECT_EQ(suivi[l],
                          (SuiviLigne{avant.size(), PossiblesAlaMain(n, partie, l + 1).size(),
                                      coherente}))
                    << "row " << l + 1;
            }
        }
    }
    // The 80 played cases, 20 for each length, leave at least their own `secret`, so this bound
    // holds whatever the made-up answers do.
    EXPECT_GT(avecCodes, 50) << "the cases should mostly leave codes";
    // Only made-up answers can bring this about, so it shows that the draws did reach the empty
    // result.
    EXPECT_GT(sansCode, 0) << "and some none";
}

// A row being filled is consistent when some possible code has the colours of its filled holes.
TEST(RangeeCoherente, AgreesWithTheCodesFoundByHand) {
    constexpr unsigned graine = 21216;
    std::cout << "graine " << graine << '\n';
    std::mt19937 hasard(graine);
    // For `trou`, -1 stands for a hole not filled yet, and 0 to 5 for a colour.
    std::uniform_int_distribution<int> couleur(0, 5), trou(-1, 5), nbLignes(1, 4);
    int oui = 0, non = 0;
    for (int cas = 0; cas < 100; ++cas) {
        SCOPED_TRACE(testing::Message() << "case " << cas << ", seed " << graine);
        const auto tire = [&] { return TirePions(4, hasard, couleur); };
        const Pions secret = tire();
        PartieAlaMain partie;
        for (int l = nbLignes(hasard); l > 0; --l) {
            partie.rangees.push_back(tire());
            partie.comptages.push_back(CompteAlaMain(partie.rangees.back(), secret));
        }
        // Holes 5 and 6 are red in every case although the code has four pegs. The expected result
        // looks at the first four only, so RangeeCoherente must pass over these two.
        std::array<PegColor, 6> trous{clSilver, clSilver, clSilver, clSilver, clRed, clRed};
        Pions remplis(4, -1);
        for (std::size_t k = 0; k < 4; ++k) {
            // Half the rows are filled from the code, the others at random.
            remplis[k] = trou(hasard);
            // An empty hole stays empty; only a filled one takes the code's peg. In these 50 cases
            // the secret itself fits the row, so the result must be true, and the false ones can
            // come only from the odd cases.
            if (cas % 2 == 0 && remplis[k] >= 0)
                remplis[k] = secret[k];
            if (remplis[k] >= 0)
                trous[k] = Palette[static_cast<std::size_t>(remplis[k])];
        }
        bool attendu = false;
        for (const Pions& code : PossiblesAlaMain(4, partie, partie.rangees.size())) {
            bool va = true;
            // An empty hole agrees with any peg, so a row with no peg yet is consistent as long as
            // some code is possible.
            for (std::size_t k = 0; k < 4; ++k)
                va = va && (remplis[k] < 0 || remplis[k] == code[k]);
            attendu = attendu || va;
        }
        EXPECT_EQ(RangeeCoherente(EspaceDeLongueur(4), VersEssais(partie), trous), attendu);
        (attendu ? oui : non) += 1;
    }
    EXPECT_GT(oui, 10);
    EXPECT_GT(non, 10);
}

// `possibles` is the number of codes expected once all of `essais` has been applied; 0 marks
// answers that contradict each other or that no code can give.
struct CasLimite {
    const char* nom;
    std::vector<Essai> essais;
    std::size_t possibles;
};

class CodesPossiblesLimite : public testing::TestWithParam<CasLimite> {};

// The space is that of four pegs, so a row of another length in the table is there to show that it
// leaves no code.
TEST_P(CodesPossiblesLimite, CountsAtFacile) {
    const CasLimite& cas = GetParam();
    EXPECT_EQ(CodesPossibles(EspaceDeLongueur(4), cas.essais).size(), cas.possibles);
}

const Combinaison BBBB{4, {0, 0, 0, 0}};
const Combinaison BJVR{4, {0, 1, 2, 3}};

// The totals can be worked out by hand. No row leaves 6^4 = 1296 codes, and one colour absent
// leaves 5^4 = 625. Exactly one peg of colour 0 leaves 4 positions times 5^3 for the others, 500,
// and repeating that row removes nothing more.
INSTANTIATE_TEST_SUITE_P(
    Cas, CodesPossiblesLimite,
    testing::Values(CasLimite{"no row", {}, 1296}, CasLimite{"found", {{BJVR, {4, 0}}}, 1},
                    CasLimite{"one colour absent", {{BBBB, {0, 0}}}, 625},
                    CasLimite{"three in place and one misplaced", {{BJVR, {3, 1}}}, 0},
                    CasLimite{"more pegs than the row", {{BJVR, {2, 3}}}, 0},
                    CasLimite{"negative count", {{BJVR, {-1, 1}}}, 0},
                    CasLimite{"a row of another length", {{Combinaison{5, {}}, {0, 0}}}, 0},
                    CasLimite{"a number that is no colour", {{Combinaison{4, {6}}, {0, 0}}}, 0},
                    CasLimite{"the same row twice", {{BBBB, {1, 0}}, {BBBB, {1, 0}}}, 500},
                    CasLimite{"two answers to one row", {{BBBB, {1, 0}}, {BBBB, {2, 0}}}, 0},
                    // Every colour present, none in place: the derangements of four colours, with
                    // each of the 4 positions free of its own colour.
                    CasLimite{"all misplaced", {{BJVR, {0, 4}}}, 9}),
    [](const testing::TestParamInfo<CasLimite>& i) {
        std::string nom = i.param.nom;
        // Names of parameterised tests may hold only letters, digits and underscores, and must
        // differ from one another, so a new case needs a name that is still its own after this
        // change.
        std::replace(nom.begin(), nom.end(), ' ', '_');
        return nom;
    });

// The game's own scoring, with the code's unused pegs clMaroon as on the board.
Comptage ParLeJeu(const Combinaison& rangee, const Combinaison& code) {
    std::array<PegColor, 6> pegs = CouleursDe(code);
    for (std::size_t k = static_cast<std::size_t>(code.longueur); k < pegs.size(); ++k)
        pegs[k] = clMaroon;
    // The level is fixed, so this helper suits four-peg codes only.
    return CompteCouleurs(CouleursDe(rangee), pegs, "FACILE");
}

TEST(SuiviDesLignes, FollowsAGameToItsEnd) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    // The two zeros at the end lie beyond the length of 4. ParLeJeu covers them with clMaroon, so
    // colour 0 is absent from the code and BBBB scores nothing, which leaves the 625 codes checked
    // below.
    const Combinaison code{4, {2, 2, 5, 1, 0, 0}};
    const std::vector<Combinaison> rangees{BBBB, BJVR, Combinaison{4, {0, 1, 1, 2}}, code};
    std::vector<Essai> essais;
    for (const Combinaison& r : rangees)
        essais.push_back({r, ParLeJeu(r, code)});
    const std::vector<SuiviLigne> suivi = SuiviDesLignes(espace, essais);
    ASSERT_EQ(suivi.size(), 4u);
    EXPECT_EQ(suivi[0], (SuiviLigne{1296, 625, true}));
    // The rows form a chain: what one leaves is what the next starts from, with nothing lost or
    // counted again between them.
    for (std::size_t l = 1; l < suivi.size(); ++l)
        EXPECT_EQ(suivi[l].possiblesAvant, suivi[l - 1].possiblesApres);
    EXPECT_FALSE(suivi[2].coherente) << "white was known to be absent";
    EXPECT_TRUE(suivi[3].coherente);
    EXPECT_EQ(suivi[3].possiblesApres, 1u) << "the code itself";
    EXPECT_TRUE(SuiviDesLignes(espace, {}).empty());
}

} // namespace
} // namespace tavrel
