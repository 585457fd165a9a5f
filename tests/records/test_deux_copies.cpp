// Two copies of the game running at once, each saving the records it loaded and beat: the
// copy that saves last keeps what the other saved.
#include "DossierRecords.h"
#include "FusionRecords.h"

#include <optional>

namespace tavrel::test {
namespace {

// Each copy of the game is played by a FichierRecords of its own on one shared file: both load,
// either may beat a record in memory, then they save in turn. The other tests save without a load,
// save after the file is gone, and call fusionne directly with what was loaded, what is in memory
// and what the file holds. A record beaten since the load competes with the file's score; one left
// alone is taken from the file. ERROR stands for both score and champion of a level the file has
// no record for.
const std::string E = "ERROR";

// A beaten record as data: member pointers choose the level's two fields, so one test body can set
// the record of whichever level a case names.
struct Record {
    std::string Records::*score;
    std::string Records::*champion;
    std::string valeurScore, valeurChampion;
};

const auto facile = [](std::string s, std::string c) {
    return Record{&Records::ScoreFacile, &Records::ChampionFacile, std::move(s), std::move(c)};
};
const auto normal = [](std::string s, std::string c) {
    return Record{&Records::ScoreNormal, &Records::ChampionNormal, std::move(s), std::move(c)};
};
// In the file this level's section is [HARD], as the cases below show, not the name used in the
// code.
const auto difficile = [](std::string s, std::string c) {
    return Record{&Records::ScoreDifficile, &Records::ChampionDifficile, std::move(s),
                  std::move(c)};
};

// An empty optional means that copy saves just what it loaded. The expected values go through
// records(), which takes a score and its champion level by level: FACILE, NORMAL, then DIFFICILE.
struct CasDeuxCopies {
    const char* nom;
    std::string fichier;            // before either copy starts
    std::optional<Record> premiere; // the record the first copy to save beats, if any
    std::optional<Record> seconde;  // the record the copy that saves last beats, if any
    Records attendu;                // in the file at the end, and in the second copy
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const CasDeuxCopies& c, std::ostream* os) {
    *os << c.nom;
}

class DeuxCopies : public DossierRecords, public ::testing::WithParamInterface<CasDeuxCopies> {};

TEST_P(DeuxCopies, TheCopyThatSavesLastKeepsTheOthersRecord) {
    const CasDeuxCopies& cas = GetParam();
    ecrit(QByteArray::fromStdString(cas.fichier));
    FichierRecords premiere(chemin()), seconde(chemin());
    Records r1, r2;
    // Both loads come before either save, so the second copy saves from a state that knows nothing
    // of the first one's record.
    premiere.Charge_Records(r1);
    seconde.Charge_Records(r2);
    // The pairs are copies, but each holds a pointer to its Records, so the writes reach r1 and
    // r2.
    for (auto [r, record] : {std::pair{&r1, cas.premiere}, std::pair{&r2, cas.seconde}}) {
        if (record) {
            r->*record->score = record->valeurScore;
            r->*record->champion = record->valeurChampion;
        }
    }
    premiere.Sauve_Records(r1);
    seconde.Sauve_Records(r2);
    EXPECT_EQ(charge(), cas.attendu);
    // Saving also brings the caller's records up to date: in DifferentLevels r2 loaded no FACILE
    // record, yet ends with 50 ANA beside its own 80 BOB.
    EXPECT_EQ(r2, cas.attendu);
}

// The lambda at the end makes nom part of the test's name, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, DeuxCopies,
    ::testing::Values(
        CasDeuxCopies{"DifferentLevels", "", facile("50", "ANA"), normal("80", "BOB"),
                      records("50", "ANA", "80", "BOB", E, E)},
        CasDeuxCopies{"SameLevelFirstHigher", "", facile("100", "ANA"), facile("60", "BOB"),
                      records("100", "ANA", E, E, E, E)},
        CasDeuxCopies{"SameLevelSecondHigher", "", facile("60", "ANA"), facile("100", "BOB"),
                      records("100", "BOB", E, E, E, E)},
        // A record needs strictly more points: the champion saved first stays.
        CasDeuxCopies{"SameLevelEqualScoresFirstSavedStays", "", difficile("60", "ANA"),
                      difficile("60", "BOB"), records(E, E, E, E, "60", "ANA")},
        CasDeuxCopies{"OnlyTheFirstBeatsARecord", "[HARD]\nScore=20\nChampion=OLD\n",
                      difficile("30", "ANA"), std::nullopt, records(E, E, E, E, "30", "ANA")},
        CasDeuxCopies{"OnlyTheLastBeatsARecord", "[HARD]\nScore=20\nChampion=OLD\n", std::nullopt,
                      normal("10", "BOB"), records(E, E, "10", "BOB", "20", "OLD")},
        CasDeuxCopies{"NeitherBeatsARecord", "[NORMAL]\nScore=40\nChampion=ZOE\n", std::nullopt,
                      std::nullopt, records(E, E, "40", "ZOE", E, E)},
        CasDeuxCopies{"RecordOverAScoreThatIsNoNumber", "[FACILE]\nScore=abc\nChampion=Q\n",
                      facile("10", "ANA"), facile("20", "BOB"), records("20", "BOB", E, E, E, E)}),
    [](const auto& info) { return std::string(info.param.nom); });

using SansChargement = DossierRecords;

// With no load to compare with, each level is still settled by score: 100 in the file stays over
// 50, while 20 replaces 10.
TEST_F(SansChargement, ASaveWithoutALoadKeepsAHigherRecordOfTheFile) {
    ecrit("[FACILE]\nScore=100\nChampion=OLD\n[NORMAL]\nScore=10\nChampion=OLD\n");
    FichierRecords fichier(chemin());
    Records r = records("50", "NEW", "20", "NEW", "ERROR", "ERROR");
    fichier.Sauve_Records(r);
    EXPECT_EQ(charge(), records("100", "OLD", "20", "NEW", "ERROR", "ERROR"));
}

// A missing file is not the same as a file without a record: FACILE and HARD were not beaten here,
// yet they are written back from memory instead of becoming ERROR.
TEST_F(SansChargement, AFileRemovedSinceTheLoadIsWrittenAgainFromMemory) {
    ecrit("[FACILE]\nScore=100\nChampion=OLD\n[HARD]\nScore=30\nChampion=DUR\n");
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    r.ScoreNormal = "60";
    r.ChampionNormal = "NEW";
    ASSERT_TRUE(QFile::remove(chemin()));
    fichier.Sauve_Records(r);
    EXPECT_EQ(charge(), records("100", "OLD", "60", "NEW", "30", "DUR"));
}

// Which pair a beaten record gives way to: the same or a higher decimal score in the file, set
// there first by another copy (a record needs strictly more points to replace it).
struct CasScore {
    std::string fichier, memoire;
    bool fichierGagne;
};

class ScoreDuFichier : public ::testing::TestWithParam<CasScore> {};

TEST_P(ScoreDuFichier, WinsWhenAtLeastAsHigh) {
    const CasScore& cas = GetParam();
    // The loaded score of 10 differs from the memory score in each case, so the level counts as
    // beaten and the scores are really compared.
    const Records charge = records("10", "CHARGE", E, E, E, E);
    const Records memoire = records(cas.memoire, "MEMOIRE", E, E, E, E);
    const Records fichier = records(cas.fichier, "FICHIER", E, E, E, E);
    const Records resultat = fusionne(charge, memoire, fichier);
    EXPECT_EQ(resultat.ScoreFacile, cas.fichierGagne ? cas.fichier : cas.memoire);
    // With 90 against 90 the score is the same either way; only the champion tells which pair was
    // kept.
    EXPECT_EQ(resultat.ChampionFacile, cas.fichierGagne ? "FICHIER" : "MEMOIRE");
}

// Scores compare as numbers, not text: 100 beats 90 though it sorts before it, and 0100 wins with
// its zero kept. A file score that is empty, has a trailing space or is too big for 64 bits counts
// as no number and loses to 20. A memory score that is no number loses to 30.
INSTANTIATE_TEST_SUITE_P(Comparaisons, ScoreDuFichier,
                         ::testing::Values(CasScore{"120", "90", true},
                                           CasScore{"90", "120", false}, CasScore{"90", "90", true},
                                           CasScore{"100", "90", true},
                                           CasScore{"0100", "90", true}, CasScore{"9", "90", false},
                                           CasScore{"abc", "20", false},
                                           CasScore{"ERROR", "20", false},
                                           CasScore{"", "20", false}, CasScore{"90 ", "20", false},
                                           CasScore{"99999999999999999999", "20", false},
                                           CasScore{"30", "ERROR", true}));

// Passing the loaded records as memory too means nothing was beaten. The file then wins even where
// it is lower, 40 against 50, or has no record at all, ERROR against 70.
TEST(Fusion, ARecordNotBeatenInThisRunIsTakenFromTheFile) {
    const Records charge = records("50", "A", "60", "B", "70", "C");
    const Records fichier = records("40", "X", "90", "Y", E, E);
    EXPECT_EQ(fusionne(charge, charge, fichier), fichier);
}

} // namespace
} // namespace tavrel::test
