// The statistics in TAVREL.INI: saved with the records in the same write, or on their own;
// two copies of the game each adding their games; damaged values; saves that fail.
#include "DossierRecords.h"
#include "FichierStatistiques.h"
#include "MontageTmpfs.h"
#include "SectionStatistiques.h"

#include <memory>
#include <random>
#include <unistd.h>

namespace tavrel::test {
namespace {

// One running copy of the game: its records file with its statistics joined, loaded at start.
class Copie {
public:
    // The statistics must be joined before the load, since that same load is what fills them.
    explicit Copie(const QString& chemin) : fichier_(chemin) {
        fichier_.joint(&carnet_);
        fichier_.Charge_Records(records_);
    }
    // fichier_ is given the address of this object's carnet_, so a copied pair would go on using
    // the statistics of the first.
    Copie(const Copie&) = delete;
    Copie& operator=(const Copie&) = delete;

    // ligne counts from 1 and is the row that wins; a win in row 3 is found in victoires[2] and
    // under the key Ligne3.
    void gagne(const char* niveau, int ligne) {
        carnet_.PartieCommencee(niveau);
        for (int i = 0; i < ligne; ++i)
            carnet_.LigneJouee();
        carnet_.PartieGagnee(ligne);
    }
    // A loss is played to the end: all twelve rows are used before it is declared.
    void perd(const char* niveau) {
        carnet_.PartieCommencee(niveau);
        for (int i = 0; i < 12; ++i)
            carnet_.LigneJouee();
        carnet_.PartiePerdue();
    }
    // Writes the records and the joined statistics together, and throws if the file cannot be
    // written.
    void sauve() { fichier_.Sauve_Records(records_); }
    // Writes the statistics alone, leaving the records in memory unsaved. A failure comes back as
    // false, not as an exception.
    bool sauveStatistiques() { return FichierStatistiques(fichier_.chemin()).sauve(carnet_); }

    Statistiques totaux() const { return carnet_.totaux(); }
    Records& records() { return records_; }

private:
    // Declared ahead of fichier_, which refers to it: members are destroyed in reverse order, so
    // it is still there when fichier_ goes.
    CarnetStatistiques carnet_;
    FichierRecords fichier_;
    Records records_;
};

// Loads into an empty notebook with no games of its own, so the totals are exactly those of the
// file.
Statistiques chargeStatistiques(const QString& chemin) {
    CarnetStatistiques carnet;
    FichierStatistiques(chemin).charge(carnet);
    return carnet.totaux();
}

// Takes the three sections in a fixed order, so two files compare equal whatever else stands
// between them.
std::vector<Entree> sectionsRecords(const QByteArray& contenu) {
    std::vector<Entree> liste;
    for (const char* section : {"FACILE", "NORMAL", "HARD"}) {
        const auto entrees = entreesDe(contenu, section);
        liste.insert(liste.end(), entrees.begin(), entrees.end());
    }
    return liste;
}

const QByteArray Ancien = "[AUTRE]\nCle=1\n[FACILE]\nScore=20\nChampion=AL\n";

using FichierStatistiquesTest = DossierRecords;

TEST_F(FichierStatistiquesTest, AnOlderFileStartsAtZeroAndItsRecordsAreWrittenAsBefore) {
    // The same file saved by a copy that plays no part in statistics, for comparison.
    ecrit(Ancien);
    {
        // Nothing is joined to this object, so its save shows the records part as it is without
        // statistics.
        FichierRecords sansStatistiques(chemin());
        Records r;
        sansStatistiques.Charge_Records(r);
        sansStatistiques.Sauve_Records(r);
    }
    const QByteArray recordsSeuls = contenu();

    ecrit(Ancien);
    Copie copie(chemin());
    // A file with no such section is no error; it simply counts as no game played.
    EXPECT_EQ(copie.totaux(), Statistiques{});
    copie.gagne("FACILE", 3);
    copie.perd("NORMAL");
    copie.sauve();

    const QByteArray apres = contenu();
    EXPECT_EQ(sectionsRecords(apres), sectionsRecords(recordsSeuls));
    EXPECT_EQ(sectionsRecords(apres), (std::vector<Entree>{{"FACILE", "Score", "20"},
                                                           {"FACILE", "Champion", "AL"},
                                                           {"NORMAL", "Score", "ERROR"},
                                                           {"NORMAL", "Champion", "ERROR"},
                                                           {"HARD", "Score", "ERROR"},
                                                           {"HARD", "Champion", "ERROR"}}));
    EXPECT_EQ(entreesDe(apres, "AUTRE"), (std::vector<Entree>{{"AUTRE", "Cle", "1"}}));
    const auto statistiques = entreesDe(apres, "STATISTIQUES");
    // Seventeen keys for each of the three levels. Zeros are written too, as the DIFFICILE entry
    // below shows.
    EXPECT_EQ(statistiques.size(), 3u * 17u);
    // The third level is called DIFFICILE in these keys, whereas its records stand under HARD.
    for (const Entree& e : {Entree{"STATISTIQUES", "FACILE.Commencees", "1"},
                            Entree{"STATISTIQUES", "FACILE.Ligne3", "1"},
                            Entree{"STATISTIQUES", "FACILE.SerieCourante", "1"},
                            Entree{"STATISTIQUES", "NORMAL.Perdues", "1"},
                            Entree{"STATISTIQUES", "DIFFICILE.Commencees", "0"}})
        EXPECT_NE(std::find(statistiques.begin(), statistiques.end(), e), statistiques.end())
            << e.cle;

    // After a restart.
    const Statistiques lues = Copie(chemin()).totaux();
    EXPECT_EQ(lues, copie.totaux());
    EXPECT_EQ(lues[0].commencees, 1u);
    EXPECT_EQ(lues[0].victoires[2], 1u);
    EXPECT_EQ(lues[1].perdues, 1u);
    EXPECT_EQ(lues[2], StatsNiveau{});
}

TEST_F(FichierStatistiquesTest, APlayerWhoNeverPlayedKeepsAFileWithoutTheSection) {
    ecrit(Ancien);
    // No game is played here, so both kinds of save must leave the section out and not write a
    // block of zeros.
    Copie copie(chemin());
    copie.records().ScoreNormal = "90";
    copie.records().ChampionNormal = "ZOE";
    copie.sauve();
    EXPECT_TRUE(entreesDe(contenu(), "STATISTIQUES").empty());
    EXPECT_EQ(charge(), records("20", "AL", "90", "ZOE", "ERROR", "ERROR"));
    // Having nothing to write still counts as success.
    EXPECT_TRUE(copie.sauveStatistiques());
    EXPECT_TRUE(entreesDe(contenu(), "STATISTIQUES").empty());
}

TEST_F(FichierStatistiquesTest, TwoCopiesEachPlayingCountEveryGameOnce) {
    ecrit("[STATISTIQUES]\nFACILE.Commencees=2\nFACILE.Perdues=2\n");
    // Both load before either saves, so each starts from the same two lost games and knows nothing
    // of the other's.
    Copie a(chemin()), b(chemin());
    a.gagne("FACILE", 4);
    a.gagne("NORMAL", 2);
    b.gagne("FACILE", 5);
    b.perd("FACILE");
    b.gagne("DIFFICILE", 9);
    a.sauve();
    // b has to read the file again and add its own games to it. Writing its loaded totals plus its
    // own would erase the games a has just saved.
    b.sauve();
    // Each save shows what the other saved.
    EXPECT_EQ(b.totaux()[0].commencees, 5u);
    a.gagne("FACILE", 4);
    a.sauve();
    b.sauve(); // nothing new in b: adds nothing
    b.gagne("NORMAL", 7);
    EXPECT_TRUE(b.sauveStatistiques());
    // a has no new game here, but the save still brings it b's last win, which is why its totals
    // equal the file's at the end.
    a.sauve();

    const Statistiques s = chargeStatistiques(chemin());
    // The 2 of the start, two wins by a, a win and a loss by b: 6 games.
    EXPECT_EQ(s[0].commencees, 2u + 2 + 2);
    EXPECT_EQ(s[0].perdues, 2u + 1);
    EXPECT_EQ(Gagnees(s[0]), 3u);
    EXPECT_EQ(s[0].victoires[3], 2u);
    EXPECT_EQ(s[0].victoires[4], 1u);
    // In the order of the saves: a's win, b's win and loss, then a's win.
    EXPECT_EQ(s[0].serieCourante, 1u);
    // The file held no streak, so it starts from 0: a's win makes 1, b's win 2, b's loss 0, a's
    // last win 1. The longest run therefore mixes games of two copies.
    EXPECT_EQ(s[0].meilleureSerie, 2u);
    EXPECT_EQ(s[1].commencees, 2u);
    EXPECT_EQ(s[1].victoires[1], 1u);
    EXPECT_EQ(s[1].victoires[6], 1u);
    // In NORMAL, a's win in row 2 was saved first and b's in row 7 later, with no loss between
    // them.
    EXPECT_EQ(s[1].serieCourante, 2u);
    EXPECT_EQ(s[2].victoires[8], 1u);
    EXPECT_EQ(a.totaux(), s);
}

TEST_F(FichierStatistiquesTest, ASaveOfTheStatisticsAloneLeavesEverythingElseAsItWas) {
    ecrit("[AUTRE]\nCle=1\n[FACILE]\nScore=20\nChampion=AL\n[NORMAL]\nScore=50\nChampion=BO\n"
          "[HARD]\nScore=10\nChampion=CY\n");
    const QByteArray avant = contenu();
    Copie copie(chemin());
    copie.records().ScoreFacile = "120"; // beaten, but only the records save writes it
    copie.gagne("FACILE", 1);
    ASSERT_TRUE(copie.sauveStatistiques());
    const QByteArray apres = contenu();
    // FACILE must still say 20: the better score exists only in memory at this point.
    EXPECT_EQ(sectionsRecords(apres), sectionsRecords(avant));
    EXPECT_EQ(entreesDe(apres, "AUTRE"), entreesDe(avant, "AUTRE"));
    EXPECT_EQ(chargeStatistiques(chemin())[0].victoires[0], 1u);
    // The records save that follows adds the game no second time.
    copie.sauve();
    // Once saved by either way, a game is no longer waiting to be added, so the count stays at 1
    // and not 2.
    EXPECT_EQ(chargeStatistiques(chemin())[0].victoires[0], 1u);
    EXPECT_EQ(charge().ScoreFacile, "120");
}

TEST_F(FichierStatistiquesTest, AFileRemovedSinceTheLoadIsWrittenAgainWithWhatTheRunShows) {
    ecrit("[STATISTIQUES]\nNORMAL.Commencees=5\nNORMAL.Perdues=5\n");
    Copie copie(chemin());
    // The 5 games loaded and this one make 6. With the file gone there is nothing to add to, so
    // the save has to fall back on the totals the run holds, not on its new game alone.
    copie.gagne("NORMAL", 8);
    ASSERT_TRUE(QFile::remove(chemin()));
    copie.sauve();
    const Statistiques s = chargeStatistiques(chemin());
    EXPECT_EQ(s[1].commencees, 6u);
    EXPECT_EQ(s[1].perdues, 5u);
    EXPECT_EQ(s[1].victoires[7], 1u);
    EXPECT_EQ(s, copie.totaux());
}

// A damaged value reads as zero; the others of the section are read as usual.
struct CasAbime {
    const char* nom;
    // Put right after the equals sign as it stands, blanks and quotes included.
    std::string valeur;
    std::uint64_t attendu;
};

// Shows the case's name in place of its members when a test fails.
void PrintTo(const CasAbime& c, std::ostream* os) {
    *os << c.nom;
}

class ValeurAbimee : public DossierRecords, public ::testing::WithParamInterface<CasAbime> {};

TEST_P(ValeurAbimee, ReadsAsZeroAndLeavesTheOthers) {
    // The value under test sits between two sound ones of the same section, one before and one
    // after, which shows that reading goes on past it.
    ecrit(QByteArray::fromStdString("[STATISTIQUES]\nFACILE.Perdues=4\nFACILE.Commencees=" +
                                    GetParam().valeur + "\nNORMAL.Ligne2=3\n"));
    const Statistiques s = Copie(chemin()).totaux();
    EXPECT_EQ(s[0].commencees, GetParam().attendu);
    EXPECT_EQ(s[0].perdues, 4u);
    EXPECT_EQ(s[1].victoires[1], 3u);
}

// A value counts only if it is made of digits alone, once the blanks around it are dropped, and is
// at most 999999999. One more than that gives 0 and not the cap. Quotes, which a champion's name
// loses at loading, make a number invalid.
INSTANTIATE_TEST_SUITE_P(
    Cas, ValeurAbimee,
    ::testing::Values(CasAbime{"Number", "12", 12}, CasAbime{"BlanksAround", "  12 ", 12},
                      CasAbime{"LeadingZeros", "007", 7},
                      CasAbime{"Largest", "999999999", 999999999}, CasAbime{"Empty", "", 0},
                      CasAbime{"Letters", "abc", 0}, CasAbime{"NumberThenLetters", "12abc", 0},
                      CasAbime{"Negative", "-3", 0}, CasAbime{"Plus", "+3", 0},
                      CasAbime{"Decimal", "1.5", 0}, CasAbime{"Exponent", "1e3", 0},
                      CasAbime{"Hexadecimal", "0x10", 0}, CasAbime{"BlankInside", "1 2", 0},
                      CasAbime{"AboveTheCap", "1000000000", 0},
                      CasAbime{"Huge", "99999999999999999999999999", 0},
                      CasAbime{"Quoted", "\"5\"", 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FichierStatistiquesTest, ASaveOverDamagedValuesWritesThemAsZeroPlusThisRunsGames) {
    // Commencees and Ligne2 are unreadable, count as 0 and end at 0 + 1 = 1 after the win in row
    // 2. Perdues is sound and keeps its 4.
    ecrit("[STATISTIQUES]\nFACILE.Commencees=-7\nFACILE.Perdues=4\nFACILE.Ligne2=x\n");
    Copie copie(chemin());
    copie.gagne("FACILE", 2);
    copie.sauve();
    const auto entrees = entreesDe(contenu(), "STATISTIQUES");
    for (const Entree& e : {Entree{"STATISTIQUES", "FACILE.Commencees", "1"},
                            Entree{"STATISTIQUES", "FACILE.Perdues", "4"},
                            Entree{"STATISTIQUES", "FACILE.Ligne2", "1"}})
        EXPECT_NE(std::find(entrees.begin(), entrees.end(), e), entrees.end()) << e.cle;
}

TEST_F(FichierStatistiquesTest, AnyBytesLoadWithoutFailing) {
    // A fixed seed gives the same trials at each run; it is printed so that a failure can be
    // matched to it.
    const unsigned graine = 1216;
    std::printf("seed %u\n", graine);
    std::mt19937 alea(graine);
    // Pieces of real syntax get the random files past the section and key checks, where bytes
    // alone would seldom go. The NUL is built by length because a literal would end before it and
    // give an empty string.
    const std::string morceaux[] = {"[STATISTIQUES]\n",
                                    "FACILE.Commencees=",
                                    "NORMAL.Ligne12=",
                                    "DIFFICILE.MeilleureSerie=",
                                    "\n",
                                    "=",
                                    "99999999999999",
                                    std::string(1, '\0'),
                                    "\xff\xfe",
                                    "-1",
                                    "[FACILE]\n"};
    for (int essai = 0; essai < 40; ++essai) {
        // Thirty draws: about two in three add one of the pieces, the others a single byte of any
        // value.
        std::string octets;
        for (int i = 0; i < 30; ++i)
            octets += alea() % 3 ? morceaux[alea() % std::size(morceaux)]
                                 : std::string(1, static_cast<char>(alea()));
        ecrit(QByteArray::fromStdString(octets));
        Copie copie(chemin());
        for (const StatsNiveau& s : copie.totaux()) {
            // Whatever the bytes held, no count may pass the cap, since an oversized number is
            // read as 0.
            EXPECT_LE(s.commencees, MaxCompte);
            EXPECT_LE(s.meilleureSerie, MaxCompte);
            for (const auto v : s.victoires)
                EXPECT_LE(v, MaxCompte);
        }
        copie.gagne("NORMAL", 1);
        ASSERT_NO_THROW(copie.sauve()) << "trial " << essai;
        // At least 1, not exactly 1, because the random text may already have given this count a
        // value.
        EXPECT_GE(chargeStatistiques(chemin())[1].victoires[0], 1u);
    }
}

// A save refused by a read-only file system loses nothing: the file stays as it was, and the
// games reach it at the next save that works, once.
TEST_F(FichierStatistiquesTest, AFailedSaveLosesNoGame) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(QDir(dossier()).mkdir("sous"));
    // Mounted on a folder of its own, so that making it read-only does not affect the rest of the
    // temporary folder.
    const MontageTmpfs montage(dossier() + "/sous", "size=1m");
    if (!montage.monte())
        GTEST_SKIP() << "this machine refuses to mount a tmpfs";
    const QString cheminSous = dossier() + "/sous/TAVREL.INI";
    const QByteArray original =
        "[FACILE]\nScore=20\nChampion=AL\n[STATISTIQUES]\nFACILE.Perdues=3\n";
    ecritDans(cheminSous, original);

    Copie copie(cheminSous);
    copie.gagne("FACILE", 6);
    copie.perd("FACILE");
    // Taken before the failure, with both games in it, to compare with what is left after the two
    // refused saves.
    const Statistiques attendues = copie.totaux();
    ASSERT_TRUE(montage.lectureSeule());
    // The two saves report the same refusal differently: the one for the records throws, the one
    // for the statistics returns false.
    EXPECT_THROW(copie.sauve(), ErreurEcriture);
    EXPECT_FALSE(copie.sauveStatistiques());
    QFile f(cheminSous);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte: a failed save must not leave a shortened or half-written file.
    EXPECT_EQ(f.readAll(), original);
    f.close();
    // The games must still be held and still count as unsaved, or the save after the remount would
    // have nothing to add.
    EXPECT_EQ(copie.totaux(), attendues);

    ASSERT_TRUE(montage.remonte("size=1m"));
    // Another copy saves a game first; then this one's games are added to it.
    Copie autre(cheminSous);
    autre.gagne("FACILE", 2);
    autre.sauve();
    copie.sauve();
    // The second save in a row must add nothing, as the first one has handed over the waiting
    // games.
    copie.sauve();
    const Statistiques s = chargeStatistiques(cheminSous);
    // One game from the other copy and two from this one; the starting file had losses but no
    // count of games begun.
    EXPECT_EQ(s[0].commencees, 3u);
    EXPECT_EQ(s[0].perdues, 4u);
    EXPECT_EQ(s[0].victoires[5], 1u);
    EXPECT_EQ(s[0].victoires[1], 1u);
    // The other copy's win was saved first, then this one's win makes 2, and its loss brings the
    // current streak back to 0.
    EXPECT_EQ(s[0].meilleureSerie, 2u);
    EXPECT_EQ(s[0].serieCourante, 0u);
}

} // namespace
} // namespace tavrel::test
