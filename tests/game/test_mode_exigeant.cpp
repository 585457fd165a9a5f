// The demanding mode's check at a table of forms: a full row passes when, as the code, it would
// give every scored row its counts, and otherwise names the first row it contradicts and the
// count that differs; worked cases, every row of each form against counts done by hand, and the
// French reasons.
#include "CodesALaMain.h"
#include "CodesPossibles.h"
#include "EspaceCodes.h"
#include "ModeExigeant.h"
#include "Mots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace tavrel;

namespace {

// Starting from FormeFacile keeps that form's values in the fields not set here, so the forms of
// these tests differ in length, colours and repeats alone.
FormePartie forme(int longueur, int couleurs, bool repetitions) {
    FormePartie f = FormeFacile;
    f.longueur = longueur;
    f.couleurs = couleurs;
    f.repetitions = repetitions;
    return f;
}

// Gives for instance "3 x 7 without repeats", used both as the failure trace and in the printed
// tallies.
std::string nomForme(const FormePartie& f) {
    return std::to_string(f.longueur) + " x " + std::to_string(f.couleurs) +
           (f.repetitions ? "" : " without repeats");
}

// The first row that `code` would give other counts than it got, worked out by hand: what the
// check must find.
std::optional<RangeeImpossible> attendue(const FormePartie& f, const std::vector<Essai>& essais,
                                         const Pions& code) {
    // The rows keep their scoring order, because the refusal carries the number of the first row
    // contradicted.
    std::vector<std::pair<Pions, Comptage>> rangs;
    for (const Essai& e : essais)
        rangs.emplace_back(PionsDe(e.rangee), e.comptage);
    // This second way to the answer does not call RangeeExclue, so comparing the two means
    // something.
    return RefusAlaMain(f.repetitions, rangs, code);
}

// One worked case. rangees and comptes run in parallel, the i-th count belonging to the i-th row,
// and an empty refus means that the candidate passes.
struct CasExigeant {
    const char* nom;
    FormePartie forme;
    Pions code;                    // the secret the rows were scored against
    std::vector<Pions> rangees;    // scored in order
    std::vector<Comptage> comptes; // their counts, by hand
    // The full row handed to the check, which may or may not be the secret.
    Pions candidate;
    std::optional<RangeeImpossible> refus;
};

using R = RangeeImpossible::Raison;
using C = CompteDUneRangee;

// A refusal reads: reason, row number from 1, the count that differs, what the row got, what the
// candidate would give it. In the second case 1 1 gives row 0 0 no well placed peg where it got 1,
// hence 1, 0. When both counts differ the well placed one is named, as in the third case, where
// row 2 got 0-2 and would get 2-0. A repeated colour comes before any row: 6 6 4 would also give
// row 0 1 2 a 0-0 instead of 0-1.
const CasExigeant CasTravailles[] = {
    {"2x2: the code itself passes",
     forme(2, 2, true),
     {1, 0},
     {{0, 0}, {0, 1}},
     {{1, 0}, {0, 2}},
     {1, 0},
     std::nullopt},
    {"2x2: the first row's well placed peg is lost",
     forme(2, 2, true),
     {1, 0},
     {{0, 0}, {0, 1}},
     {{1, 0}, {0, 2}},
     {1, 1},
     RangeeImpossible{R::Contredit, 1, C::BienPlaces, 1, 0}},
    {"2x2: the first row fits, the second would be all well placed",
     forme(2, 2, true),
     {1, 0},
     {{1, 1}, {0, 1}},
     {{1, 0}, {0, 2}},
     {0, 1},
     RangeeImpossible{R::Contredit, 2, C::BienPlaces, 0, 2}},
    {"3x7 without repeats: a colour twice",
     forme(3, 7, false),
     {6, 2, 4},
     {{0, 1, 2}},
     {{0, 1}},
     {6, 6, 4},
     RangeeImpossible{.raison = R::CouleurRepetee}},
    {"3x7 without repeats: a well placed peg the first row did not have",
     forme(3, 7, false),
     {6, 2, 4},
     {{0, 1, 2}, {2, 6, 5}},
     {{0, 1}, {0, 2}},
     {3, 4, 2},
     RangeeImpossible{R::Contredit, 1, C::BienPlaces, 0, 1}},
    {"3x7 without repeats: only the second row is contradicted",
     forme(3, 7, false),
     {6, 2, 4},
     {{0, 1, 2}, {2, 6, 5}},
     {{0, 1}, {0, 2}},
     {3, 0, 4},
     RangeeImpossible{R::Contredit, 2, C::MalPlaces, 2, 0}},
    {"3x7 without repeats: the code passes",
     forme(3, 7, false),
     {6, 2, 4},
     {{0, 1, 2}, {2, 6, 5}},
     {{0, 1}, {0, 2}},
     {6, 2, 4},
     std::nullopt},
    {"4x6 without repeats: another possible code passes",
     forme(4, 6, false),
     {0, 1, 2, 3},
     {{0, 1, 4, 5}},
     {{2, 0}},
     {0, 1, 3, 2},
     std::nullopt},
    {"4x6 without repeats: too few well placed",
     forme(4, 6, false),
     {0, 1, 2, 3},
     {{0, 1, 4, 5}},
     {{2, 0}},
     {1, 0, 2, 3},
     RangeeImpossible{R::Contredit, 1, C::BienPlaces, 2, 0}},
    {"5x8: the new colours count like the others",
     forme(5, 8, true),
     {7, 6, 6, 0, 7},
     {{6, 7, 0, 0, 1}, {7, 7, 7, 6, 6}},
     {{1, 2}, {1, 3}},
     {7, 6, 6, 0, 7},
     std::nullopt},
    {"5x8: one well placed peg too many",
     forme(5, 8, true),
     {7, 6, 6, 0, 7},
     {{6, 7, 0, 0, 1}, {7, 7, 7, 6, 6}},
     {{1, 2}, {1, 3}},
     {7, 6, 0, 0, 7},
     RangeeImpossible{R::Contredit, 1, C::BienPlaces, 1, 2}},
    {"6x8: a row of one colour against a code without it",
     forme(6, 8, true),
     {7, 7, 6, 5, 4, 3},
     {{0, 0, 0, 0, 0, 0}, {7, 6, 7, 6, 7, 6}},
     {{0, 0}, {1, 2}},
     {7, 7, 6, 5, 4, 0},
     RangeeImpossible{R::Contredit, 1, C::BienPlaces, 0, 1}},
    {"6x8: the misplaced pegs of the second row",
     forme(6, 8, true),
     {7, 7, 6, 5, 4, 3},
     {{0, 0, 0, 0, 0, 0}, {7, 6, 7, 6, 7, 6}},
     {{0, 0}, {1, 2}},
     {7, 2, 6, 7, 6, 1},
     RangeeImpossible{R::Contredit, 2, C::MalPlaces, 2, 3}},
};

// The hand-written figures are first compared with the helpers that count by hand, so a slip in
// the table shows up as such and is not taken for an error of RangeeExclue.
TEST(ModeExigeant, findsTheFirstRowAWorkedCaseContradictsAndTheCountThatDiffers) {
    for (const CasExigeant& c : CasTravailles) {
        SCOPED_TRACE(c.nom);
        // Fatal, since the loop below indexes comptes by the row's position and would run past its
        // end on a shorter list.
        ASSERT_EQ(c.rangees.size(), c.comptes.size());
        std::vector<Essai> essais;
        for (std::size_t i = 0; i < c.rangees.size(); ++i) {
            // The counts written by hand are those the code gives.
            EXPECT_EQ(CompteAlaMain(c.rangees[i], c.code), c.comptes[i]) << "row " << i + 1;
            // The check receives the count written in the table, not a recomputed one.
            essais.push_back({VersCombinaison(c.rangees[i]), c.comptes[i]});
        }
        // So is the refusal written by hand.
        EXPECT_EQ(attendue(c.forme, essais, c.candidate), c.refus);
        EXPECT_EQ(RangeeExclue(c.forme, essais, VersCombinaison(c.candidate)), c.refus);
    }
}

// Every row of `longueur` pegs over `couleurs` colours, repeats included.
std::vector<Pions> toutesLesRangees(int longueur, int couleurs) {
    // Counts like an odometer whose rightmost peg turns fastest: for 2 pegs and 2 colours it gives
    // 00, 01, 10, 11. The size is couleurs to the power longueur, so 262144 rows for 6 x 8.
    std::vector<Pions> toutes;
    Pions p(std::size_t(longueur), 0);
    for (;;) {
        toutes.push_back(p);
        int k = longueur - 1;
        // Moves the peg at k on by one colour; on reaching couleurs it goes back to 0 and the
        // carry passes to the peg on its left.
        while (k >= 0 && ++p[std::size_t(k)] == couleurs)
            p[std::size_t(k--)] = 0;
        // The carry has left the leftmost peg, so the row just stored held the last colour
        // everywhere and nothing follows it.
        if (k < 0)
            return toutes;
    }
}

// Draws whole rows until one fits the form. Without repeats the form needs at least as many
// colours as pegs, or the loop would not end; at 4 x 6 about 28 % of the draws are kept (360 of
// 1296).
Pions tire(const FormePartie& f, std::mt19937& alea) {
    for (;;) {
        Pions p;
        for (int k = 0; k < f.longueur; ++k)
            p.push_back(int(alea() % unsigned(f.couleurs)));
        // A set drops duplicates, so it is as large as the row just when the colours are all
        // different.
        if (f.repetitions || std::set<int>(p.begin(), p.end()).size() == p.size())
            return p;
    }
}

// Checks the rule on the full list of rows of each form against two references: the refusal worked
// out by hand, and the codes the engine keeps as possible.
TEST(ModeExigeant, passesExactlyTheRowsThatCouldBeTheCodeAtEveryForm) {
    const FormePartie formes[] = {forme(2, 2, true), forme(3, 7, false), forme(4, 6, false),
                                  forme(5, 8, true), forme(6, 8, true)};
    // A fixed seed makes a failure repeatable. The standard fixes the output of mt19937, and tire
    // takes remainders of it instead of using a distribution, whose results may differ between
    // libraries.
    const unsigned graine = 27;
    std::cout << "seed " << graine << "\n";
    // One generator serves the forms in turn, so adding or moving a form changes the draws of
    // those after it.
    std::mt19937 alea(graine);
    for (const FormePartie& f : formes) {
        SCOPED_TRACE(nomForme(f));
        const Pions code = tire(f, alea);
        std::vector<Essai> essais;
        // Two scored rows at 2 x 2, three for the longer forms.
        for (int i = 0; i < std::min(3, f.longueur); ++i) {
            const Pions r = tire(f, alea);
            essais.push_back({VersCombinaison(r), CompteAlaMain(r, code)});
        }
        const EspaceCodes& espace = EspaceDeForme(f);
        const std::vector<IndiceCode> possibles = CodesPossibles(espace, essais);
        std::size_t passees = 0, parRangee = 0, parRepetition = 0;
        for (const Pions& r : toutesLesRangees(f.longueur, f.couleurs)) {
            const Combinaison c = VersCombinaison(r);
            const auto refus = RangeeExclue(f, essais, c);
            // Fatal, as one wrong rule could otherwise report a failure for thousands of rows.
            ASSERT_EQ(refus, attendue(f, essais, r)) << pionsEcrits(c);
            // It passes exactly the codes the solver's engine still counts possible.
            const auto i = espace.indice(c);
            // A row that has no index in the space cannot be possible, and the && then keeps *i
            // from being read. The binary search relies on possibles being sorted.
            ASSERT_EQ(!refus, i && std::binary_search(possibles.begin(), possibles.end(), *i))
                << pionsEcrits(c);
            passees += !refus;
            // Testing refus first avoids reading the reason of a row that passed.
            parRepetition += refus && refus->raison == R::CouleurRepetee;
            parRangee += refus && refus->raison == R::Contredit;
        }
        // The counts came from this code, so it has to pass whatever was drawn.
        EXPECT_EQ(RangeeExclue(f, essais, VersCombinaison(code)), std::nullopt);
        // The loop has matched the rows one by one; equal totals add that possibles holds no code
        // outside the list and none twice.
        EXPECT_EQ(passees, possibles.size());
        // If no row were contradicted, the comparison above would say nothing about that kind of
        // refusal.
        EXPECT_GT(parRangee, 0u);
        std::cout << nomForme(f) << ": " << passees << " rows pass, " << parRangee
                  << " contradict a row, " << parRepetition << " repeat a colour\n";
    }
}

// With no scored row there is nothing to contradict, which leaves the form's own rule on repeats
// as the sole ground for a refusal.
TEST(ModeExigeant, passesAnyRowBeforeTheFirstScoredOneButAColourTwiceWithoutRepeats) {
    EXPECT_EQ(RangeeExclue(forme(5, 8, true), {}, VersCombinaison({7, 7, 7, 7, 7})), std::nullopt);
    EXPECT_EQ(RangeeExclue(forme(4, 6, false), {}, VersCombinaison({0, 1, 2, 0})),
              RangeeImpossible{.raison = R::CouleurRepetee});
}

// A row that does not belong to the form is a caller's error and raises an exception; it is not
// reported as a refusal.
TEST(ModeExigeant, refusesARowOfAnotherLengthOrColourThanTheForms) {
    EXPECT_THROW(RangeeExclue(forme(4, 6, true), {}, VersCombinaison({0, 1, 2})),
                 std::invalid_argument);
    // Colours are numbered from 0, so 6 is one past the last of six.
    EXPECT_THROW(RangeeExclue(forme(4, 6, true), {}, VersCombinaison({0, 1, 2, 6})),
                 std::invalid_argument);
    // The same row is valid with seven colours, which shows that the limit comes from the form.
    EXPECT_EQ(RangeeExclue(forme(4, 7, true), {}, VersCombinaison({0, 1, 2, 6})), std::nullopt);
}

// The noun agrees with the count the row got, and a candidate count of 0 turns the end of the
// sentence into "ne lui en donnerait aucun".
TEST(ModeExigeant, writesItsReasonInFrenchWithTheCountsAgreeing) {
    struct Cas {
        RangeeImpossible r;
        const char* texte;
    };
    const Cas cas[] = {
        {{R::Contredit, 2, C::BienPlaces, 1, 2},
         "Cette rangée ne peut pas être le code : la rangée 2 a eu 1 bien placé, ce code lui en "
         "donnerait 2."},
        {{R::Contredit, 1, C::BienPlaces, 3, 0},
         "Cette rangée ne peut pas être le code : la rangée 1 a eu 3 bien placés, ce code ne lui "
         "en donnerait aucun."},
        {{R::Contredit, 11, C::MalPlaces, 0, 1},
         "Cette rangée ne peut pas être le code : la rangée 11 a eu 0 mal placé, ce code lui en "
         "donnerait 1."},
        {{R::Contredit, 4, C::MalPlaces, 2, 5},
         "Cette rangée ne peut pas être le code : la rangée 4 a eu 2 mal placés, ce code lui en "
         "donnerait 5."},
        {{.raison = R::CouleurRepetee},
         "Cette rangée ne peut pas être le code : le code n'a jamais deux fois la même couleur."},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(rangeeImpossibleEcrite(c.r), c.texte);
}

} // namespace
