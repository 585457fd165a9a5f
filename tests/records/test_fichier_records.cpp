// Loading and saving TAVREL.INI with real files in a temporary folder.
#include "DossierRecords.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <filesystem>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel::test {
namespace {

using namespace std::string_literals;

// A file's bytes and the six texts they must load as. contenu is a std::string because one case
// has a NUL in the middle, where a C string would end.
struct CasChargement {
    const char* nom;
    std::string contenu;
    Records attendu;
};

// GoogleTest finds this overload by argument lookup and uses it to show a parameter. Without it a
// failure could print the whole content, which is close to a megabyte in one case.
void PrintTo(const CasChargement& c, std::ostream* os) {
    *os << c.nom;
}

class Chargement : public DossierRecords, public ::testing::WithParamInterface<CasChargement> {};

TEST_P(Chargement, LoadsTheSixTextsTheFileHolds) {
    // fromStdString copies by length, so a NUL and the bytes after it reach the file.
    ecrit(QByteArray::fromStdString(GetParam().contenu));
    EXPECT_EQ(charge(), GetParam().attendu);
}

// Takes the field as a pointer to member and changes it in a set of six "ERROR" texts. It suits
// the cases where a single value is read and the five others are missing.
Records avec(std::string Records::*texte, std::string valeur) {
    Records r = aucunRecord();
    r.*texte = std::move(valeur);
    return r;
}

// Repeats a text, where the std::string constructor repeats a single char. "É" needs this because
// it takes two bytes in UTF-8.
std::string repete(const std::string& motif, std::size_t fois) {
    std::string texte;
    for (std::size_t i = 0; i < fois; ++i)
        texte += motif;
    return texte;
}

// The text that stands for a value the file doesn't hold. It is also a legal champion name, so a
// loaded "ERROR" doesn't tell which of the two it was.
const std::string E = "ERROR";

// A text that isn't valid UTF-8 is read as Windows-1252: a lone C3 byte gives "Ã". One pair of
// quotes is taken off a value, so ""A"" gives "A" with its quotes. Long values are cut at 1023
// characters: 1500 "É" load as 1023 of them, which is 2046 bytes. "\x41" spells an A that would
// otherwise be taken into the hexadecimal escape before it. The largest file stays just under 1
// MiB.
INSTANTIATE_TEST_SUITE_P(
    CasDuFichier, Chargement,
    ::testing::Values(
        CasChargement{"EmptyFile", "", aucunRecord()},
        CasChargement{"OnlyNormalScore", "[NORMAL]\nScore=90\n", avec(&Records::ScoreNormal, "90")},
        CasChargement{"AllSixValues",
                      "[FACILE]\nScore=120\nChampion=ANNE\n[NORMAL]\nScore=50\nChampion=BOB\n"
                      "[HARD]\nScore=10\nChampion=CLO\n",
                      records("120", "ANNE", "50", "BOB", "10", "CLO")},
        CasChargement{"EmptyValuesLoadEmpty", "[FACILE]\nScore=\nChampion=\n",
                      records("", "", E, E, E, E)},
        CasChargement{"ChampionNamedError", "[HARD]\nScore=120\nChampion=ERROR\n",
                      records(E, E, E, E, "120", "ERROR")},
        CasChargement{"DifficileSectionIsNotRead", "[DIFFICILE]\nScore=60\nChampion=ZOE\n",
                      aucunRecord()},
        CasChargement{"NamesMatchWhateverTheirCase",
                      "[facile]\nSCORE=50\nchampion=LEA\n[Hard]\nscore=70\n",
                      records("50", "LEA", E, E, "70", E)},
        CasChargement{"FirstDuplicateWins",
                      "[NORMAL]\nScore=40\nScore=120\n[NORMAL]\nChampion=ANA\nScore=10\n"
                      "[normal]\nChampion=BOB\n",
                      records(E, E, "40", "ANA", E, E)},
        CasChargement{"CrLfLineEnds", "[FACILE]\r\nScore=30\r\nChampion=LUC\r\n",
                      records("30", "LUC", E, E, E, E)},
        CasChargement{"ByteOrderMark", "\xEF\xBB\xBF[FACILE]\nScore=30\nChampion=LUC\n",
                      records("30", "LUC", E, E, E, E)},
        CasChargement{"LastLineWithoutLineEnd", "[HARD]\nScore=80\nChampion=MAX",
                      records(E, E, E, E, "80", "MAX")},
        CasChargement{"TruncatedLastLine", "[HARD]\nScore=80\nCham", records(E, E, E, E, "80", E)},
        CasChargement{"Utf8Accents", "[NORMAL]\nChampion=JOSÉ ÇA\n",
                      avec(&Records::ChampionNormal, "JOSÉ ÇA")},
        CasChargement{"Windows1252Accents", "[NORMAL]\nChampion=JOS\xC9 \xC7\x41\n",
                      avec(&Records::ChampionNormal, "JOSÉ ÇA")},
        CasChargement{"InvalidUtf8ReadAsWindows1252", "[NORMAL]\nChampion=\xC3",
                      avec(&Records::ChampionNormal, "Ã")},
        CasChargement{"LineWithNulIsUnreadableOthersAreRead",
                      "[FACILE]\nScore=9\0 0\nChampion=ELI\n[HARD]\nScore=100\n"s,
                      records(E, "ELI", E, E, "100", E)},
        CasChargement{"BlanksAroundNamesAndValues",
                      "[FACILE]\n  Score  =  20  \nChampion = \" AL \"\n",
                      records("20", " AL ", E, E, E, E)},
        CasChargement{"QuotedQuotes", "[FACILE]\nChampion=\"\"A\"\"\n",
                      avec(&Records::ChampionFacile, "\"A\"")},
        CasChargement{"ScoreThatIsNoNumber", "[NORMAL]\nScore=abc\n",
                      avec(&Records::ScoreNormal, "abc")},
        CasChargement{"EqualsAndSemicolonInValue", "[NORMAL]\nChampion=A=B;C\n",
                      avec(&Records::ChampionNormal, "A=B;C")},
        CasChargement{"CommentsAndStrayLines", "; notes\n[FACILE]\n# x\njunk line\n=\nScore=60\n",
                      avec(&Records::ScoreFacile, "60")},
        CasChargement{"ValueOf1500CharactersLoadsItsFirst1023",
                      "[HARD]\nChampion=" + std::string(1500, 'A') + "\n",
                      avec(&Records::ChampionDifficile, std::string(1023, 'A'))},
        CasChargement{"LongValueCutAtCharactersNotBytes",
                      "[HARD]\nChampion=" + repete("É", 1500) + "\n",
                      avec(&Records::ChampionDifficile, repete("É", 1023))},
        CasChargement{"NearlyOneMegabyteValue",
                      "[FACILE]\nChampion=" + std::string((1 << 20) - 100, 'Z'),
                      avec(&Records::ChampionFacile, std::string(1023, 'Z'))}),
    [](const auto& info) { return std::string(info.param.nom); });

using ChargementSansFichier = DossierRecords;

TEST_F(ChargementSansFichier, GivesErrorForAllSixWhenThereIsNoFile) {
    // The six fields are filled beforehand to show that a load overwrites each of them; with no
    // file, none may keep its old value.
    Records r = records("1", "2", "3", "4", "5", "6");
    FichierRecords(chemin()).Charge_Records(r);
    EXPECT_EQ(r, aucunRecord());
}

TEST_F(ChargementSansFichier, GivesErrorWhenThePathIsAFolderAndCannotSaveThere) {
    // A folder that bears the file's name can be neither read nor replaced. This holds for root
    // too, so the test doesn't depend on who runs it.
    ASSERT_TRUE(QDir(dossier()).mkdir("TAVREL.INI"));
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    EXPECT_EQ(r, aucunRecord());
    // Loading hides the trouble behind "ERROR" texts, but saving has to throw, or the caller would
    // believe the records were kept.
    EXPECT_THROW(fichier.Sauve_Records(r), ErreurEcriture);
}

using Sauvegarde = DossierRecords;

// Lists what a save writes, in file order: score then champion for each of the three levels. The
// Difficile fields belong to the section named HARD, not DIFFICILE.
std::vector<Entree> sixEntrees(const Records& r) {
    return {{"FACILE", "Score", r.ScoreFacile},  {"FACILE", "Champion", r.ChampionFacile},
            {"NORMAL", "Score", r.ScoreNormal},  {"NORMAL", "Champion", r.ChampionNormal},
            {"HARD", "Score", r.ScoreDifficile}, {"HARD", "Champion", r.ChampionDifficile}};
}

TEST_F(Sauvegarde, CreatesTheFileWithThreeSectionsOfScoreThenChampion) {
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    fichier.Sauve_Records(r);
    // Even records that were never set are written, as the text "ERROR", so the first save gives
    // the file its six entries.
    EXPECT_EQ(entrees(contenu()), sixEntrees(aucunRecord()));
}

TEST_F(Sauvegarde, WritesTheTextsItHolds) {
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    r.ScoreNormal = "110";
    r.ChampionNormal = "NOÉMIE";
    fichier.Sauve_Records(r);
    EXPECT_EQ(entrees(contenu()), sixEntrees(records(E, E, "110", "NOÉMIE", E, E)));
    // Reads the file through a new object and compares it with the records in memory, so the
    // accents must survive both directions.
    EXPECT_EQ(charge(), r);
}

TEST_F(Sauvegarde, KeepsOtherSectionsAndDropsOtherKeysOfItsOwn) {
    // The FACILE section is in lower case, with a foreign key and a second Champion. DIFFICILE
    // looks like a level but is a foreign section, and must be kept like AUTRE.
    ecrit("[AUTRE]\nCle=Valeur\nDeux=2\n"
          "[facile]\nExtra=3\nScore=10\nChampion=X\nChampion=Y\n"
          "[DIFFICILE]\nScore=5\n"
          "[HARD]\nBonus=1\n");
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    fichier.Sauve_Records(r);
    const QByteArray apres = contenu();
    EXPECT_EQ(entreesDe(apres, "AUTRE"),
              (std::vector<Entree>{{"AUTRE", "Cle", "Valeur"}, {"AUTRE", "Deux", "2"}}));
    EXPECT_EQ(entreesDe(apres, "DIFFICILE"), (std::vector<Entree>{{"DIFFICILE", "Score", "5"}}));
    // Gathers what is left outside the two foreign sections instead of asking for the three levels
    // by name. A leftover key, or a second section in another case, would then show up as one
    // entry too many.
    std::vector<Entree> siennes;
    for (const Entree& e : entrees(apres)) {
        if (e.section != "AUTRE" && e.section != "DIFFICILE")
            siennes.push_back(e);
    }
    // Score 10 and the first Champion, X, move to the section's usual name. Extra, the second
    // Champion and Bonus are gone.
    EXPECT_EQ(siennes, sixEntrees(records("10", "X", E, E, E, E)));
}

TEST_F(Sauvegarde, WritesUtf8AndConvertsAnOldWindows1252File) {
    // C2 is "Â" and C9 is "É" in Windows-1252. Neither is followed here by a byte that would
    // complete it in UTF-8, so the file can't pass for UTF-8.
    ecrit("[VILLE]\nNom=CH\xC2TEAU\n[FACILE]\nScore=40\nChampion=ZO\xC9\n");
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    fichier.Sauve_Records(r);
    const QByteArray apres = contenu();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode does its work when its result is turned into a QString. Naming that type here makes
    // the decoding happen before hasError is asked; with auto the check would come too early.
    const QString texte = utf8.decode(apres);
    EXPECT_FALSE(utf8.hasError());
    // Looks at the raw bytes because the decoder skips a byte order mark, so the decoded text
    // wouldn't show one.
    EXPECT_FALSE(apres.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Nom=CHÂTEAU")));
    EXPECT_EQ(charge(), records("40", "ZOÉ", E, E, E, E));
}

TEST_F(Sauvegarde, SavesAgainAfterASaveInTheSameRun) {
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    r.ScoreFacile = "70";
    r.ChampionFacile = "UN";
    fichier.Sauve_Records(r);
    r.ScoreFacile = "90";
    r.ChampionFacile = "DEUX";
    // The second save goes through the same object, after the file has been changed by its own
    // first save. It must replace that first result and not mistake it for someone else's.
    fichier.Sauve_Records(r);
    EXPECT_EQ(charge(), records("90", "DEUX", E, E, E, E));
}

// Every text the champion dialog can give (capitals, accents, 0 to 16 characters, any sign
// the keyboard has), and the texts a load can give.
class AllerRetour : public DossierRecords, public ::testing::WithParamInterface<std::string> {};

TEST_P(AllerRetour, ASavedChampionLoadsBackUnchanged) {
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    r = records("120", GetParam(), "10", GetParam(), "ERROR", GetParam());
    // Sauve_Records can change the records it is given, as it does with line breaks. The copy
    // taken beforehand shows that these texts are left alone in memory as well as in the file.
    const Records sauve = r;
    fichier.Sauve_Records(r);
    EXPECT_EQ(r, sauve);
    EXPECT_EQ(charge(), sauve);
}

// Many of these look like the file's own syntax: quotes, "=", ";", "#", a section header. Leading
// and trailing blanks would be lost if written bare, since a load trims them. The row of accented
// capitals has 16 characters, which make 32 bytes in UTF-8, and the last text has no form in
// Windows-1252.
INSTANTIATE_TEST_SUITE_P(TextesDeChampion, AllerRetour,
                         ::testing::Values("", "ERROR", "A", "ABCDEFGHIJKLMNOP", "JOSÉ",
                                           "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸ", "JEAN-MARC", " BOB", "BOB ", "  ",
                                           "\"A\"", "\"", "\"\"", "\" X", "A=B", "=", ";X", "#1",
                                           "[HARD]", "<<<END", "A\tB", "\tA", "'Q'", "\\N", "€ÿ",
                                           "日本"));

TEST_F(Sauvegarde, ALineBreakInATextIsWrittenAsASpaceWithoutTouchingOtherRecords) {
    ecrit("[HARD]\nScore=30\nChampion=OLD\n");
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    r.ScoreFacile = "100";
    // Written as it stands, this name would open a HARD section and set a score of 120 in it. The
    // s suffix keeps the NUL and the Y after it in the string.
    r.ChampionFacile = "BOB\n[HARD]\r\nScore=120\rChampion=X\0Y"s;
    fichier.Sauve_Records(r);
    // Each line break character and the NUL become one space, so "\r\n" gives two. The HARD record
    // already in the file keeps its 30 and OLD.
    const Records attendu = records("100", "BOB [HARD]  Score=120 Champion=X Y", E, E, "30", "OLD");
    // The records in memory take the cleaned text too, so what the game shows is what the next
    // load will give.
    EXPECT_EQ(r, attendu);
    EXPECT_EQ(charge(), attendu);
    EXPECT_EQ(entrees(contenu()).size(), 6u);
}

// Random bytes after a readable section: the load must not fail and a save must leave a file
// that reads back what was saved, with the readable section intact.
TEST_F(Sauvegarde, RandomBytesLoadAndASaveKeepsTheOtherSectionsReadable) {
    // The seeds are fixed, so a failure can be run again from the number in its message.
    for (const unsigned graine : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::mt19937 alea(graine);
        std::uniform_int_distribution<int> octet(0, 255);
        // The random bytes follow directly after this section, so they may add entries to it. This
        // local also hides the fixture's method of the same name, hence this->contenu() further
        // down.
        QByteArray contenu("[AUTRE]\nCle=Valeur\n");
        for (int i = 0; i < 4096; ++i)
            contenu.append(static_cast<char>(octet(alea)));
        ecrit(contenu);
        FichierRecords fichier(chemin());
        Records r;
        fichier.Charge_Records(r);
        r.ScoreNormal = "60";
        r.ChampionNormal = "RENÉ";
        fichier.Sauve_Records(r);
        // Compares with r and not with fixed texts, because the noise may have loaded as a value
        // in one of the other fields.
        EXPECT_EQ(charge(), r) << "graine " << graine;
        EXPECT_EQ(r.ChampionNormal, "RENÉ");
        const auto autre = entreesDe(this->contenu(), "AUTRE");
        ASSERT_FALSE(autre.empty()) << "graine " << graine;
        // The first entry alone is compared, since what follows in the section comes from the
        // noise.
        EXPECT_EQ(autre.front(), (Entree{"AUTRE", "Cle", "Valeur"})) << "graine " << graine;
    }
}

TEST_F(Sauvegarde, ErrorMessageNamesTheFullPath) {
    // The message is built from the path alone and no file is touched. The accented folder shows
    // that what() gives UTF-8.
    const ErreurEcriture erreur(QStringLiteral("/dossier/à/TAVREL.INI"));
    EXPECT_STREQ(erreur.what(), "Ne peut écrire dans /dossier/à/TAVREL.INI");
    EXPECT_EQ(erreur.chemin(), QStringLiteral("/dossier/à/TAVREL.INI"));
}

TEST(CheminParDefaut, IsBesideTheExecutableNotInTheWorkingFolder) {
    QTemporaryDir ailleurs;
    ASSERT_TRUE(ailleurs.isValid());
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ailleurs.path()));
    // The path is settled in the constructor, so the object has to be made while the working
    // folder is elsewhere.
    const FichierRecords fichier;
    // Put back before the comparison, so the tests that follow run in the right folder whether or
    // not it holds, and the temporary folder is no longer in use when it is removed.
    QDir::setCurrent(avant);
    // On Linux this link leads to the running program, which gives the expected folder without
    // asking the code under test. The program's folder must be writable here, or the path would be
    // in the player's data folder.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe");
    const auto attendu = executable.parent_path() / "TAVREL.INI";
    EXPECT_EQ(fichier.chemin().toStdString(), attendu.string());
}

// The executable's folder, made unwritable for the life of the object: a read-only tmpfs for
// root (who writes through permissions), no write permission for anyone else.
class DossierProgrammeFige {
public:
    explicit DossierProgrammeFige(const QString& dossier) : dossier_(dossier.toStdString()) {
        // Permission bits don't stop root from writing, so taking the write permission away would
        // have no effect there. A read-only mount does stop it.
        if (::geteuid() != 0) {
            fige_ = ::chmod(dossier_.c_str(), 0555) == 0;
        } else {
            monte_ = ::mount("tmpfs", dossier_.c_str(), "tmpfs", 0, "size=64k") == 0;
            // The tmpfs is mounted writable, then mounted again as read-only. The two steps can
            // fail separately, which is why monte_ and fige_ are kept apart.
            fige_ = monte_ && ::mount(nullptr, dossier_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY,
                                      nullptr) == 0;
        }
    }
    // Undoes what was done, judged by monte_ and not fige_: a mount whose second step failed must
    // still be removed. Restoring the write permission lets the temporary folder be deleted
    // afterwards.
    ~DossierProgrammeFige() {
        if (monte_)
            ::umount2(dossier_.c_str(), MNT_DETACH);
        else
            ::chmod(dossier_.c_str(), 0755);
    }
    // Not copyable, because each copy's destructor would undo the change, the first of them while
    // the other still relied on it.
    DossierProgrammeFige(const DossierProgrammeFige&) = delete;
    DossierProgrammeFige& operator=(const DossierProgrammeFige&) = delete;

    // False when the machine refused the change, for example in a container that may not mount. A
    // test has to ask before relying on the folder being closed.
    bool fige() const { return fige_; }

private:
    std::string dossier_;
    bool monte_ = false;
    bool fige_ = false;
};

class CheminSelonLeDossier : public ::testing::Test {
protected:
    // Makes the program's folder but not the data folder, so a test can tell whether choosing a
    // path creates it. XDG_DATA_HOME is pointed into the temporary folder to keep the player's
    // real one out of reach.
    void SetUp() override {
        ASSERT_TRUE(racine_.isValid());
        ASSERT_TRUE(QDir(racine_.path()).mkpath("programme"));
        ancienneDonnees_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", donnees().toUtf8());
    }
    void TearDown() override {
        // A null array means the variable was not set at all, which isn't the same as set to
        // nothing. It is therefore removed in one case and put back as it was in the other.
        if (ancienneDonnees_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", ancienneDonnees_);
    }
    QString programme() const { return racine_.path() + "/programme"; }
    QString donnees() const { return racine_.path() + "/donnees"; }

private:
    QTemporaryDir racine_;
    QByteArray ancienneDonnees_;
};

TEST_F(CheminSelonLeDossier, IsBesideTheProgramWhenItsFolderCanBeWritten) {
    EXPECT_EQ(FichierRecords::cheminParDefaut(programme()), programme() + "/TAVREL.INI");
}

TEST_F(CheminSelonLeDossier, IsInThePlayersDataFolderWhenTheProgramsCannotBeWritten) {
    // Declared as a local so that the folder becomes writable again at the end of the test, before
    // the fixture deletes it.
    DossierProgrammeFige fige(programme());
    if (!fige.fige())
        GTEST_SKIP() << "this machine cannot make a folder unwritable";
    EXPECT_EQ(FichierRecords::cheminParDefaut(programme()), donnees() + "/tavrel/TAVREL.INI");
    // Asking for the path must leave no trace on the disk; the folder is made by the first save
    // that needs it.
    EXPECT_FALSE(QFileInfo::exists(donnees())) << "choosing the path made no folder";
}

TEST(CheminDonne, IsMadeAbsolute) {
    const FichierRecords fichier(QStringLiteral("sous/TAVREL.INI"));
    // A relative path is resolved against the working folder at construction, so a later change of
    // folder doesn't move the file.
    EXPECT_EQ(fichier.chemin(), QDir::current().absoluteFilePath("sous/TAVREL.INI"));
}

} // namespace
} // namespace tavrel::test
