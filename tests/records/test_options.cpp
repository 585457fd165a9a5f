// The player's options in TAVREL.INI: a section of their own that an older file lacks (all off
// then), saved without touching the records or any other section, and a records save that keeps
// them in turn, also when two copies of the game save one after the other.
#include "DossierRecords.h"
#include "Enregistrement.h"
#include "OptionsJeu.h"

#include <QFileInfo>

#include <sys/mount.h>
#include <unistd.h>

namespace tavrel::test {
namespace {

// Most tests here write an exact INI text, load or save through FichierOptions at the same path,
// then check the options read back and, after a save, often the raw entries too. The helpers build
// a new FichierOptions for each call, so a value checked after a save has come back through the
// file. Where records matter, the same file is also read and written through FichierRecords, which
// shows that neither side disturbs the other. The two suites on suivie need no file: they merge
// two Demande values held in memory.
class OptionsTest : public DossierRecords {
protected:
    Options chargeOptions() const { return FichierOptions(chemin()).charge(); }
    // The save starts from default Options and not from what the file holds, so it also writes the
    // default sound, Son=1, over whatever was there.
    bool sauveOptions(bool lettres) const {
        Options o;
        o.lettres = lettres;
        return FichierOptions(chemin()).sauve(o);
    }
};

struct CasLecture {
    const char* nom;
    QByteArray contenu; // none: no file at all
    bool lettres;
    // Sound defaults to on, the reverse of the letters, so a row names it only when it expects
    // something else.
    bool son = true;
};

class LectureOptions : public OptionsTest, public ::testing::WithParamInterface<CasLecture> {};

TEST_P(LectureOptions, readsTheLettersOptionAndTakesAnythingElseAsOff) {
    const CasLecture& c = GetParam();
    // The test is isNull and not isEmpty: a row with an empty but non-null text would still create
    // an empty file.
    if (!c.contenu.isNull())
        ecrit(c.contenu);
    EXPECT_EQ(chargeOptions().lettres, c.lettres) << c.nom;
    EXPECT_EQ(chargeOptions().son, c.son) << c.nom;
}

// The two options fall opposite ways on a value they do not know: Lettres=oui reads as off because
// only 1 turns letters on, while Son=non reads as on because only 0 turns sound off. The row with
// both keys under NORMAL would fail on both if the section were ignored. Tests are named by index
// because the descriptions hold spaces, which GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureOptions,
    ::testing::Values(
        CasLecture{"no file", QByteArray(), false},
        CasLecture{"an older file: records only", "[NORMAL]\nScore=70\nChampion=ALPHA\n", false},
        CasLecture{"letters on", "[NORMAL]\nScore=70\n[OPTIONS]\nLettres=1\n", true},
        CasLecture{"letters off", "[OPTIONS]\nLettres=0\n", false},
        CasLecture{"names in another case, blanks", "[options]\r\n lettres = 1 \r\n", true},
        CasLecture{"a value that is not 1", "[OPTIONS]\nLettres=oui\n", false},
        CasLecture{"an empty value", "[OPTIONS]\nLettres=\n", false},
        CasLecture{"the key in another section", "[NORMAL]\nLettres=1\nSon=0\n", false},
        CasLecture{"sound off", "[OPTIONS]\nLettres=1\nSon=0\n", true, false},
        CasLecture{"sound: a value that is neither 0 nor 1", "[OPTIONS]\nSon=non\n", false, true},
        CasLecture{"sound off, names in another case", "[Options]\nson = 0\n", false, false}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

struct CasTaille {
    const char* nom;
    QByteArray contenu;
    // The expected size in percent, where 100 also stands for a missing or refused value.
    int taille;
};

class LectureTaille : public OptionsTest, public ::testing::WithParamInterface<CasTaille> {};

TEST_P(LectureTaille, readsTheWindowSizeAndTakesAnythingButAKnownSizeAsTheWindowsOwn) {
    const CasTaille& c = GetParam();
    ecrit(c.contenu);
    EXPECT_EQ(chargeOptions().taille, c.taille) << c.nom;
}

// Blanks around the value are dropped, but the rest must match an offered size exactly: a lenient
// number parser would take "+150" or "150%" as 150. In the OPTIONS2 row, matching sections by
// prefix would let the later 150 replace the expected 200.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureTaille,
    ::testing::Values(CasTaille{"no key", "[OPTIONS]\nLettres=1\n", 100},
                      CasTaille{"150", "[OPTIONS]\nTaille=150\n", 150},
                      CasTaille{"200, name in another case, blanks", "[options]\n taille = 200 \n",
                                200},
                      CasTaille{"another section of a near name",
                                "[OPTIONS]\nTaille=200\n[OPTIONS2]\nTaille=150\n", 200},
                      CasTaille{"a size not offered", "[OPTIONS]\nTaille=125\n", 100},
                      CasTaille{"a size with a sign", "[OPTIONS]\nTaille=+150\n", 100},
                      CasTaille{"a size with a unit", "[OPTIONS]\nTaille=150%\n", 100},
                      CasTaille{"not a number", "[OPTIONS]\nTaille=grande\n", 100},
                      CasTaille{"empty", "[OPTIONS]\nTaille=\n", 100},
                      CasTaille{"in another section", "[NORMAL]\nTaille=150\n", 100}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST_F(OptionsTest, theSizeIsWrittenWhenChosenAndAFileWithoutItStaysWithoutIt) {
    struct Cas {
        const char* nom;
        QByteArray avant;
        int taille;
        std::optional<std::string> cle; // the key "Taille" after the save, if any
    };
    // Asking for 100 has two outcomes. With no key in the file none is added, but over Taille=200
    // the key must become 100, or the next load would still give 200. The 175 row must likewise
    // replace the stored 150 and not leave it in force.
    const std::vector<Cas> cas{
        {"100 % in a file that never had the key", "[OPTIONS]\nSon=0\n", 100, std::nullopt},
        {"150 % chosen", "[OPTIONS]\nSon=0\n", 150, "150"},
        {"200 % over 150 %", "[OPTIONS]\nTaille=150\n", 200, "200"},
        {"back to 100 %", "[OPTIONS]\nTaille=200\n", 100, "100"},
        {"a size not offered is the window's own", "[OPTIONS]\nTaille=150\n", 175, "100"},
    };
    for (const Cas& c : cas) {
        ecrit(c.avant);
        // Loading first and changing only the size keeps Son=0 from the file in the options that
        // are saved.
        Options o = chargeOptions();
        o.taille = c.taille;
        ASSERT_TRUE(FichierOptions(chemin()).sauve(o)) << c.nom;
        std::optional<std::string> cle;
        for (const Entree& e : entreesDe(contenu(), "OPTIONS"))
            if (e.cle == "Taille")
                cle = e.valeur;
        EXPECT_EQ(cle, c.cle) << c.nom;
        // With no key expected, the load must still answer 100, so leaving the key out loses
        // nothing.
        EXPECT_EQ(chargeOptions().taille, c.cle ? std::stoi(*c.cle) : 100) << c.nom;
    }
}

TEST(SuiteDeSauvegardes, twoSavesInARowKeepTheLaterSizeChosenOrTheEarlierOne) {
    struct Cas {
        // An empty optional means the request says nothing about the size, which differs from
        // asking for 100.
        std::optional<int> avant, apres, attendue;
    };
    // 150 followed by silence stays 150, and 150 followed by 200 gives 200. Silence followed by
    // 100 must give 100 and not an empty result, since 100 is a choice like the others.
    for (const Cas& c : std::vector<Cas>{{150, std::nullopt, 150},
                                         {150, 200, 200},
                                         {std::nullopt, 100, 100},
                                         {std::nullopt, std::nullopt, std::nullopt}}) {
        Demande a, b;
        a.taille = c.avant;
        b.taille = c.apres;
        // The order of the arguments matters: the earlier request comes first and the later one
        // wins where it has a value.
        EXPECT_EQ(suivie(a, b).taille, c.attendue);
    }
}

TEST_F(OptionsTest, aSaveRewritesItsOwnKeysAndKeepsEveryOtherOne) {
    // OPTIONS sits between two records sections, so a rewrite that cut or swallowed what follows
    // it would show in HARD.
    ecrit("[AUTRE]\nCle=valeur\n[FACILE]\nScore=20\nChampion=AL\n[OPTIONS]\nLettres=0\n"
          "Ancienne=x\n[HARD]\nScore=90\nChampion=BO\n");
    ASSERT_TRUE(sauveOptions(true));
    const QByteArray apres = contenu();
    EXPECT_EQ(entreesDe(apres, "AUTRE"), (std::vector<Entree>{{"AUTRE", "Cle", "valeur"}}));
    // The unknown key now comes first although Lettres stood before it: the save's own keys go
    // after the ones it keeps. Son appears even though the file had none.
    EXPECT_EQ(entreesDe(apres, "OPTIONS"), (std::vector<Entree>{{"OPTIONS", "Ancienne", "x"},
                                                                {"OPTIONS", "Lettres", "1"},
                                                                {"OPTIONS", "Son", "1"}}));
    // ERROR is what a record reads as when its section is absent, here the middle level.
    EXPECT_EQ(charge(), records("20", "AL", "ERROR", "ERROR", "90", "BO"));
    EXPECT_TRUE(chargeOptions().lettres);

    ASSERT_TRUE(sauveOptions(false));
    EXPECT_FALSE(chargeOptions().lettres);
    EXPECT_EQ(charge(), records("20", "AL", "ERROR", "ERROR", "90", "BO"));
}

TEST_F(OptionsTest, theRowConfirmingAndDemandingOptionsAreOffWithoutTheirKeysAndWrittenOnceChosen) {
    struct Option {
        const char* cle;
        // A pointer to member lets the same steps run on either option, paired with the key that
        // should store it.
        bool Options::*membre;
    };
    for (const Option& option :
         {Option{"Valider", &Options::valider}, Option{"Exigeant", &Options::exigeant}}) {
        SCOPED_TRACE(option.cle);
        const QByteArray cle(option.cle);
        struct Cas {
            const char* nom;
            QByteArray avant;
            bool lue;
        };
        for (const Cas& c : {Cas{"an older file", "[OPTIONS]\nLettres=1\nSon=0\n", false},
                             Cas{"on", "[OPTIONS]\n" + cle + "=1\n", true},
                             Cas{"off", "[OPTIONS]\n" + cle + "=0\n", false},
                             Cas{"neither 0 nor 1", "[OPTIONS]\n" + cle + "=oui\n", false}}) {
            ecrit(c.avant);
            EXPECT_EQ(chargeOptions().*option.membre, c.lue) << c.nom;
        }

        ecrit("[OPTIONS]\nLettres=1\n");
        // The same object goes through three saves, so the file's history decides the result: off
        // with no key writes none, on writes 1, and off again writes 0 because the key now exists.
        Options o;
        o.lettres = true;
        ASSERT_TRUE(FichierOptions(chemin()).sauve(o));
        EXPECT_TRUE(entreesDe(contenu(), "OPTIONS") ==
                    (std::vector<Entree>{{"OPTIONS", "Lettres", "1"}, {"OPTIONS", "Son", "1"}}))
            << "never chosen: no key";
        o.*option.membre = true;
        ASSERT_TRUE(FichierOptions(chemin()).sauve(o));
        EXPECT_TRUE(chargeOptions().*option.membre);
        const Options lues = chargeOptions();
        // If both options were stored under one key, turning on either would read back as both on.
        EXPECT_EQ(lues.valider && lues.exigeant, false) << "each option its own key";
        o.*option.membre = false;
        ASSERT_TRUE(FichierOptions(chemin()).sauve(o));
        EXPECT_FALSE(chargeOptions().*option.membre);
        EXPECT_EQ(entreesDe(contenu(), "OPTIONS"),
                  (std::vector<Entree>{{"OPTIONS", "Lettres", "1"},
                                       {"OPTIONS", "Son", "1"},
                                       {"OPTIONS", option.cle, "0"}}));
    }
}

TEST_F(OptionsTest, theFirstSaveCreatesTheFileWithTheOptionsOnly) {
    ASSERT_FALSE(QFileInfo::exists(chemin()));
    ASSERT_TRUE(sauveOptions(true));
    EXPECT_EQ(entrees(contenu()),
              (std::vector<Entree>{{"OPTIONS", "Lettres", "1"}, {"OPTIONS", "Son", "1"}}));
    // A file holding only options must read as having no records at all.
    EXPECT_EQ(charge(), aucunRecord());
}

TEST_F(OptionsTest, aRecordsSaveKeepsTheOptions) {
    ecrit("[OPTIONS]\nLettres=1\n");
    FichierRecords fichier(chemin());
    Records r;
    fichier.Charge_Records(r);
    // Only one level is changed after the load; the others go back as they were read and must
    // still come out as ERROR.
    r.ScoreNormal = "80";
    r.ChampionNormal = "CLARA";
    fichier.Sauve_Records(r);
    EXPECT_TRUE(chargeOptions().lettres);
    EXPECT_EQ(charge(), records("ERROR", "ERROR", "80", "CLARA", "ERROR", "ERROR"));
}

TEST_F(OptionsTest, twoCopiesKeepBothRecordsAndTheLastOptionsWhateverTheOrderOfTheirSaves) {
    // Both copies start from the same file; one beats a record and saves, the other turns the
    // letters on (saved at once) and beats another record, saved when it quits.
    ecrit("[FACILE]\nScore=20\nChampion=AL\n");
    FichierRecords premiere(chemin());
    FichierRecords seconde(chemin());
    // Both are loaded before any save, so each grows stale as soon as the other copy writes.
    Records r1, r2;
    premiere.Charge_Records(r1);
    seconde.Charge_Records(r2);

    ASSERT_TRUE(sauveOptions(true)); // the second copy's F2
    r1.ScoreNormal = "60";
    r1.ChampionNormal = "UN";
    premiere.Sauve_Records(r1);
    r2.ScoreDifficile = "50";
    r2.ChampionDifficile = "DEUX";
    // r2 still holds the middle level as it was at the start, without UN's 60. That record
    // survives only if the save takes account of what the file now holds instead of writing r2
    // over it.
    seconde.Sauve_Records(r2);

    EXPECT_EQ(charge(), records("20", "AL", "60", "UN", "50", "DEUX"));
    EXPECT_TRUE(chargeOptions().lettres);
}

TEST_F(OptionsTest, aSaveThatCannotWriteLeavesTheFileAsItWas) {
    // Permission bits would not do here, since root ignores them; a read-only mount refuses writes
    // even to root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a read-only tmpfs needs root";
    const QString sous = dossier() + "/sous";
    ASSERT_TRUE(QDir(dossier()).mkdir("sous"));
    if (::mount("tmpfs", sous.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this machine refuses to mount a tmpfs";
    const QString fichier = sous + "/TAVREL.INI";
    const QByteArray original = "[NORMAL]\nScore=70\nChampion=ALPHA\n[OPTIONS]\nLettres=0\n";
    ecritDans(fichier, original);
    // The remount comes after the file is written, which would otherwise fail. Its result is kept
    // and not asserted at once, because a failed ASSERT returns and would leave the tmpfs mounted.
    const bool lectureSeule = ::mount(nullptr, sous.toLocal8Bit().constData(), nullptr,
                                      MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    Options o;
    o.lettres = true;
    const bool sauve = FichierOptions(fichier).sauve(o);
    // The file is still open when the mount is removed, so a plain unmount would report it busy;
    // MNT_DETACH detaches it anyway.
    QFile f(fichier);
    const QByteArray apres = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const Options relues = FichierOptions(fichier).charge();
    ::umount2(sous.toLocal8Bit().constData(), MNT_DETACH);

    // This goes first: on a mount still writable the save could succeed, and the checks below
    // would prove nothing.
    ASSERT_TRUE(lectureSeule);
    EXPECT_FALSE(sauve);
    EXPECT_EQ(apres, original);
    EXPECT_FALSE(relues.lettres);
}

TEST(SuiviOptions, twoSavesInARowKeepEachOptionsLaterChoiceAndAnEarlierOneTheLaterLeftAlone) {
    struct Option {
        const char* nom;
        // Three states are needed: on, off, and not mentioned.
        std::optional<bool> Demande::*membre;
    };
    for (const Option& option :
         {Option{"Lettres", &Demande::lettres}, Option{"Son", &Demande::son},
          Option{"Valider", &Demande::valider}, Option{"Exigeant", &Demande::exigeant}}) {
        SCOPED_TRACE(option.nom);
        Demande avant, apres;
        avant.*option.membre = true;
        EXPECT_EQ(suivie(avant, apres).*option.membre, true);
        // A later off must beat an earlier on; a merge that simply combined the two with "or"
        // would keep it on.
        apres.*option.membre = false;
        EXPECT_EQ(suivie(avant, apres).*option.membre, false);
        // Two silent requests must stay silent and not turn into off, which would count as a
        // choice.
        EXPECT_EQ(suivie(Demande{}, Demande{}).*option.membre, std::nullopt);
    }
}

} // namespace
} // namespace tavrel::test
