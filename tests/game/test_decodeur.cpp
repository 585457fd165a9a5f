// "L'ordinateur cherche": the computer finds the player's code from the counts they give, at each
// level; answers no code can give are refused with their reason; answers that leave no code are
// caught, can be taken back, and the player's code tells which row was answered wrong.

#include "CodesALaMain.h"
#include "Decodeur.h"
#include "EspaceCodes.h"
#include "Niveaux.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tavrel {
namespace {

// Codes that give every row of `essais` its counts, counted by hand.
std::size_t PossiblesAlaMain(int longueur, const std::vector<Essai>& essais) {
    // Kept between calls, as the list is needed after each answer and reaches 46656 codes (6 to
    // the power 6) for six holes. Each length is built once, on first use.
    static std::map<int, std::vector<Pions>> tous;
    if (!tous.contains(longueur))
        tous[longueur] = TousAlaMain(longueur);
    std::size_t n = 0;
    for (const Pions& code : tous[longueur]) {
        // A code stays possible when it gives each row exactly the counts answered. With no rows
        // the flag stays true, so the whole list is counted.
        bool va = true;
        for (const Essai& e : essais)
            va = va && CompteAlaMain(PionsDe(e.rangee), code) == e.comptage;
        n += va ? 1 : 0;
    }
    return n;
}

// Answers the proposed row as a player thinking of `code` would.
std::string RepondPour(Decodeur& d, const Pions& code) {
    // A row must be waiting, since the proposal is dereferenced unchecked; callers make sure of it
    // by looping while the state is Cherche. The result is repond's reason for a refusal, "" when
    // the answer was taken.
    return d.repond(CompteAlaMain(PionsDe(*d.proposition()), code));
}

// Answers truthfully for one code per level until it is found. After each answer that leaves the
// search open, the decoder's count of codes left is compared with a separate count made by hand
// from the same rows.
TEST(Decodeur, FindsTheCodeAtEachLevelWithTheCountOfCodesLeftTrueAfterEachAnswer) {
    struct Cas {
        std::string_view niveau;
        Pions code;
        int auPlus; // rows the solver needs at worst at that level
    };
    const std::vector<Cas> table{
        {Facile, {5, 3, 3, 0}, 5},
        {Normal, {2, 4, 4, 1, 0}, 6},
        {Difficile, {1, 1, 5, 0, 3, 2}, 7},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(std::string(c.niveau));
        Decodeur d(c.niveau);
        EXPECT_EQ(d.possibles(), EspaceDuNiveau(c.niveau).taille());
        // The bound of 12 rows ends the loop if the decoder never settles; the state check after
        // it then fails.
        while (d.etat() == EtatDecodeur::Cherche && d.rangees() < 12) {
            ASSERT_EQ(RepondPour(d, c.code), "");
            if (d.etat() == EtatDecodeur::Cherche) {
                EXPECT_EQ(d.possibles(), PossiblesAlaMain(d.longueur(), d.essais()));
            }
        }
        ASSERT_EQ(d.etat(), EtatDecodeur::Trouve);
        EXPECT_EQ(d.code(), VersCombinaison(c.code));
        EXPECT_EQ(d.rangees(), int(d.essais().size()));
        EXPECT_LE(d.rangees(), c.auPlus);
        EXPECT_FALSE(d.proposition().has_value());
        EXPECT_FALSE(d.annuleDerniere()) << "a found code stays found";
        EXPECT_NE(d.refus({0, 0}), "") << "no row waits for an answer";

        // "Encore une fois": the same level from its first row.
        const Combinaison premiere = d.essais().front().rangee;
        // Back to the full space and the same first row: the opening proposal does not depend on
        // the game just played.
        d.recommence();
        EXPECT_EQ(d.etat(), EtatDecodeur::Cherche);
        EXPECT_TRUE(d.essais().empty());
        EXPECT_EQ(d.possibles(), EspaceDuNiveau(c.niveau).taille());
        EXPECT_EQ(d.proposition(), premiere);
    }
}

TEST(Decodeur, RefusesAnAnswerNoCodeCanGiveWithItsReason) {
    struct Cas {
        Pions rangee;
        Comptage reponse;
        const char* raison; // "" when taken
    };
    // For the row 0 0 1 1, the answer 1 + 3 passes the simple sums but fits no code. With one 0 in
    // place, the code's other three pegs would be 0 1 1 in another order, and the two 1s would
    // have to leave their holes with only one other hole to go to. 0 + 4 is taken, as the code 1 1
    // 0 0 gives it.
    const std::vector<Cas> table{
        {{0, 0, 1, 1},
         {3, 1},
         "Impossible : 3 bien placés laissent une seule place, qui ne peut être mal placée."},
        {{0, 0, 1, 1},
         {2, 3},
         "Impossible : 2 bien placés et 3 mal placés font 5 pions, la rangée n'en a que 4."},
        {{0, 0, 1, 1}, {5, 0}, "Impossible : la rangée n'a que 4 pions."},
        {{0, 0, 1, 1}, {-1, 2}, "Impossible : un nombre de pions ne peut pas être négatif."},
        {{0, 0, 1, 1},
         {1, 3},
         "Impossible : aucun code ne donne 1 bien placé et 3 mal placés à cette rangée."},
        {{2, 2, 2, 2},
         {0, 1},
         "Impossible : cette rangée n'a qu'une couleur, aucun de ses pions ne peut être mal "
         "placé."},
        {{0, 0, 1, 1, 2},
         {4, 1},
         "Impossible : 4 bien placés laissent une seule place, qui ne peut être mal placée."},
        {{0, 0, 1, 1}, {0, 4}, ""},
        {{0, 0, 1, 1}, {4, 0}, ""},
        {{0, 0, 1, 1}, {0, 0}, ""},
    };
    for (const Cas& c : table) {
        // The space follows the length of the row, so one table can mix rows of four and five
        // pegs.
        const EspaceCodes& espace = EspaceDeLongueur(int(c.rangee.size()));
        EXPECT_EQ(RefusReponse(espace, VersCombinaison(c.rangee), c.reponse), c.raison)
            << c.reponse.bienPlaces << " + " << c.reponse.malPlaces;
    }
}

// Tries the 15 splits of at most four pegs on five kinds of row, from a single colour to four
// different ones. An answer must be accepted exactly when at least one of the codes listed by hand
// gives it, so RefusReponse can neither refuse too much nor let an impossible answer by.
TEST(Decodeur, TakesAnAnswerExactlyWhenSomeCodeGivesItToTheRow) {
    const EspaceCodes& espace = EspaceDeLongueur(4);
    const std::vector<Pions> tous = TousAlaMain(4);
    for (const Pions& rangee : {Pions{0, 0, 1, 1}, Pions{3, 3, 3, 3}, Pions{0, 1, 2, 3},
                                Pions{4, 4, 4, 5}, Pions{0, 0, 1, 2}}) {
        for (int b = 0; b <= 4; ++b)
            for (int m = 0; m + b <= 4; ++m) {
                bool donnee = false;
                for (const Pions& code : tous)
                    donnee = donnee || CompteAlaMain(rangee, code) == Comptage{b, m};
                EXPECT_EQ(RefusReponse(espace, VersCombinaison(rangee), {b, m}).empty(), donnee)
                    << "row " << rangee[0] << rangee[1] << rangee[2] << rangee[3] << ", " << b
                    << " + " << m;
            }
    }
}

TEST(Decodeur, ARefusedAnswerChangesNothing) {
    Decodeur d(Normal);
    ASSERT_EQ(RepondPour(d, {0, 1, 2, 3, 4}), "");
    const auto proposee = d.proposition();
    const auto possibles = d.possibles();
    // On five pegs, 4 + 1 is impossible for any row, so the refusal does not depend on which row
    // the solver proposes here.
    EXPECT_EQ(d.repond({4, 1}),
              "Impossible : 4 bien placés laissent une seule place, qui ne peut être mal placée.");
    EXPECT_EQ(d.etat(), EtatDecodeur::Cherche);
    EXPECT_EQ(d.rangees(), 1);
    EXPECT_EQ(d.proposition(), proposee);
    EXPECT_EQ(d.possibles(), possibles);
}

// Gives one wrong answer per game: row `fausse` is answered for `autre`, the others for `code`,
// until no code fits. It then checks the diagnosis, goes back past the wrong row and finishes with
// true answers.
TEST(Decodeur, CatchesAnswersThatLeaveNoCodeNamesTheWrongRowAndTakesAnswersBack) {
    struct Cas {
        std::string_view niveau;
        Pions code;  // the player's
        Pions autre; // the code the wrong row was answered for
        int fausse;  // that row, from 1
    };
    const std::vector<Cas> table{
        {Facile, {5, 3, 3, 0}, {1, 2, 4, 4}, 1},
        {Normal, {2, 4, 4, 1, 0}, {0, 0, 0, 0, 0}, 2},
        {Difficile, {1, 1, 5, 0, 3, 2}, {5, 4, 3, 2, 1, 0}, 1},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(std::string(c.niveau));
        Decodeur d(c.niveau);
        Comptage vraie, donnee;
        while (d.etat() == EtatDecodeur::Cherche && d.rangees() < 12) {
            // rangees() counts the rows already answered, so the row now waiting is one more;
            // fausse = 1 means the first row.
            const bool ment = d.rangees() + 1 == c.fausse;
            if (ment) {
                vraie = CompteAlaMain(PionsDe(*d.proposition()), c.code);
                donnee = CompteAlaMain(PionsDe(*d.proposition()), c.autre);
                // If both codes gave this row the same counts, the answer would be true after all
                // and no contradiction would follow.
                ASSERT_NE(vraie, donnee) << "the case must answer that row wrong";
            }
            ASSERT_EQ(RepondPour(d, ment ? c.autre : c.code), "");
        }
        ASSERT_EQ(d.etat(), EtatDecodeur::Contradiction);
        EXPECT_EQ(d.possibles(), 0u);
        EXPECT_FALSE(d.proposition().has_value());
        EXPECT_NE(d.refus({0, 0}), "");
        // Expects the row's number, the counts that were given and the counts the player's code
        // really gives, in that order.
        EXPECT_EQ(d.premiereFausse(VersCombinaison(c.code)),
                  (ReponseFausse{c.fausse, donnee, vraie}));
        EXPECT_EQ(d.premiereFausse(Combinaison{3, {}}), std::nullopt) << "not a code of the level";

        // Taken back, answer by answer, down to the wrong one, then answered right: found.
        const int rangees = d.rangees();
        // Copied before taking back, as that removes the row from essais().
        const Combinaison derniere = d.essais().back().rangee;
        ASSERT_TRUE(d.annuleDerniere());
        EXPECT_EQ(d.etat(), EtatDecodeur::Cherche);
        EXPECT_EQ(d.rangees(), rangees - 1);
        EXPECT_EQ(d.proposition(), derniere) << "the row taken back waits for its answer again";
        EXPECT_EQ(d.possibles(), PossiblesAlaMain(d.longueur(), d.essais()));
        EXPECT_EQ(d.possiblesApres(d.rangees()), d.possibles());
        // front() needs a row still there. One accepted answer always leaves some code, so a
        // contradiction takes at least two rows and one remains after the first step back.
        EXPECT_EQ(d.possiblesApres(1), PossiblesAlaMain(d.longueur(), {d.essais().front()}));
        // Stops at fausse - 1 rows, so that the wrong answer itself is gone too; with fausse = 1
        // the game is back before its first answer.
        while (d.rangees() >= c.fausse)
            ASSERT_TRUE(d.annuleDerniere());
        while (d.etat() == EtatDecodeur::Cherche && d.rangees() < 12)
            ASSERT_EQ(RepondPour(d, c.code), "");
        EXPECT_EQ(d.code(), VersCombinaison(c.code));
        EXPECT_EQ(d.premiereFausse(VersCombinaison(c.code)), std::nullopt);
    }
    EXPECT_FALSE(Decodeur(Facile).annuleDerniere()) << "nothing to take back before an answer";
}

TEST(Decodeur, TellsTheWrongRowInFrench) {
    // The fields are the row, the counts answered, then the true counts. The text keeps the
    // singular for 0 and 1 and takes the plural from 2.
    EXPECT_EQ(TexteReponseFausse({2, {1, 2}, {2, 0}}),
              "Rangée 2 : vous avez répondu 1 bien placé et 2 mal placés, votre code donne 2 "
              "bien placés et 0 mal placé.");
}

} // namespace
} // namespace tavrel
