/*
 * Calls for the score display with records set by hand, then reads back the colour of the twelve
 * points labels and the champion caption. The parameterised test covers one display per case, with
 * records of the other levels placed around the pair under test by autour. The two separate tests
 * display twice in a row, to show that nothing of the first display lingers. EffetsMuets keeps
 * sounds and dialogs out of the way.
 */
#include "EffetsMuets.h"
#include "Jeu.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrel {
namespace {

// The whole caption when the champion is empty or exactly "ERROR".
const std::string Prefixe = "CHAMPION EN TITRE: ";

struct Affichage {
    std::string niveau, score, champion;
    int rouge; // the points label turned red, 0 for none
    std::string caption;
};

// The current level's pair sits among other levels' records that must not show.
Records autour(const std::string& niveau, const std::string& score, const std::string& champion) {
    // The other levels hold valid scores that no case expects, so reading the wrong level would
    // redden a label and show a name ending in "!".
    Records r{"110", "20", "60", "FACILE!", "NORMAL!", "DIFFICILE!"};
    // A reference into `r`, so the assignment below overwrites the field of the chosen level.
    // Texts such as "" and "normal" fall through to the DIFFICILE pair, as their cases need.
    std::string& s = niveau == "FACILE"   ? r.ScoreFacile
                     : niveau == "NORMAL" ? r.ScoreNormal
                                          : r.ScoreDifficile;
    std::string& c = niveau == "FACILE"   ? r.ChampionFacile
                     : niveau == "NORMAL" ? r.ChampionNormal
                                          : r.ChampionDifficile;
    s = score;
    c = champion;
    return r;
}

class AfficheScore : public testing::TestWithParam<Affichage> {};

TEST_P(AfficheScore, ReddensTheLabelOfTheLevelsScoreAndNamesItsChampion) {
    const Affichage& a = GetParam();
    EffetsMuets s;
    Jeu jeu(s);
    // Level and records are set directly, without starting a game, so that the result comes from
    // Affiche_Score alone.
    jeu.Niveau = a.niveau;
    jeu.records = autour(a.niveau, a.score, a.champion);
    // A label left red by an earlier run must turn white again.
    jeu.plateau().setCouleurPoints(a.rouge == 30 ? 90 : 30, clRed);
    jeu.Affiche_Score();
    // The label reddened beforehand is 30, or 90 when 30 is the expected one, so it must be white
    // here in each case. An expected 0 matches no label, and all twelve must be white.
    for (int p = 10; p <= 120; p += 10)
        EXPECT_EQ(jeu.plateau().couleurPoints(p), p == a.rouge ? clRed : clWhite) << "LabPts" << p;
    EXPECT_EQ(jeu.plateau().champion(), a.caption);
}

// Score and champion are judged separately: a score that matches no label leaves them all white
// but still lets the name show. The score text must be exactly a label's number, so "070", "+70",
// " 70" and "75" redden nothing. The "ERROR" marker is exact too: with a trailing space it counts
// as a name.
INSTANTIATE_TEST_SUITE_P(
    Cas, AfficheScore,
    testing::Values(Affichage{"NORMAL", "ERROR", "ERROR", 0, Prefixe},
                    Affichage{"NORMAL", "70", "ALPHA", 70, Prefixe + "ALPHA"},
                    Affichage{"FACILE", "120", "ZORRO", 120, Prefixe + "ZORRO"},
                    Affichage{"DIFFICILE", "10", "OMEGA", 10, Prefixe + "OMEGA"},
                    Affichage{"NORMAL", "40", "", 40, Prefixe},
                    Affichage{"NORMAL", "50", "ERROR", 50, Prefixe},
                    Affichage{"NORMAL", "ERROR", "BETA", 0, Prefixe + "BETA"},
                    Affichage{"NORMAL", "070", "ALPHA", 0, Prefixe + "ALPHA"},
                    Affichage{"NORMAL", "+70", "ALPHA", 0, Prefixe + "ALPHA"},
                    Affichage{"NORMAL", " 70", "ALPHA", 0, Prefixe + "ALPHA"},
                    Affichage{"NORMAL", "75", "ALPHA", 0, Prefixe + "ALPHA"},
                    Affichage{"NORMAL", "", "", 0, Prefixe},
                    Affichage{"NORMAL", "30", "ERROR ", 30, Prefixe + "ERROR "},
                    // Any level text other than FACILE and NORMAL reads the DIFFICILE pair.
                    Affichage{"", "90", "GAMMA", 90, Prefixe + "GAMMA"},
                    Affichage{"normal", "100", "DELTA", 100, Prefixe + "DELTA"}));

TEST(AfficheScoreSuite, MovesTheRedLabelWhenTheRecordChanges) {
    EffetsMuets s;
    Jeu jeu(s);
    jeu.Niveau = "NORMAL";
    jeu.records = autour("NORMAL", "70", "ALPHA");
    jeu.Affiche_Score();
    jeu.records.ScoreNormal = "100";
    jeu.Affiche_Score();
    // Reddening 100 is not enough; the label of the former record has to be cleared as well.
    EXPECT_EQ(jeu.plateau().couleurPoints(70), clWhite);
    EXPECT_EQ(jeu.plateau().couleurPoints(100), clRed);
}

TEST(AfficheScoreSuite, ShowsTheBareCaptionAfterSwitchingToALevelWithoutRecord) {
    EffetsMuets s;
    Jeu jeu(s);
    // The three scores come first, then the three champions, each in the order FACILE, NORMAL,
    // DIFFICILE; only NORMAL has a record.
    jeu.records = {"ERROR", "70", "ERROR", "ERROR", "ALPHA", "ERROR"};
    // Affiche_Score is not called here: the level buttons themselves must bring the display up to
    // date.
    jeu.BtNormalClick();
    // Stops the test if the label was not red to begin with, as finding it white later would then
    // prove nothing.
    ASSERT_EQ(jeu.plateau().couleurPoints(70), clRed);
    jeu.BtFacileClick();
    for (int p = 10; p <= 120; p += 10)
        EXPECT_EQ(jeu.plateau().couleurPoints(p), clWhite) << "LabPts" << p;
    EXPECT_EQ(jeu.plateau().champion(), Prefixe);
}

} // namespace
} // namespace tavrel
