// The keeper of the records file: one locked read-merge-write per save, whoever asks for it,
// against what the disk and other copies of the game do meanwhile.
#include "AutreCopie.h"
#include "DossierRecords.h"
#include "EnfantLie.h"
#include "Enregistrement.h"
#include "FichierEntier.h"
#include "FichierPartie.h"
#include "GardienTavrel.h"
#include "MontageTmpfs.h"
#include "SectionStatistiques.h"
#include "VerrouFichier.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace tavrel::test {
namespace {

using namespace std::chrono_literals;

// The text of a record that isn't there. In a request it means that the copy has nothing better to
// offer for that level.
const std::string E = "ERROR";

// A game that has just begun, with one peg placed so that there is something to keep. Only the
// first colour of the code varies, which is enough to tell the games of a test apart.
PartieGardee partie(std::uint8_t premier) {
    PartieGardee p;
    p.niveau = "NORMAL";
    p.code = Combinaison{5, {premier, 1, 2, 3, 4}};
    p.ouverte[0] = 2;
    return p;
}

// Makes a request about the records alone. The other fields stay at their defaults, so games,
// options and statistics are not part of it.
Demande avecRecords(Records r) {
    Demande d;
    d.records = std::move(r);
    return d;
}

class Gardien : public DossierRecords {
protected:
    // Two copies on two invented hosts. An id is made of a host, a process number and a last part,
    // separated by colons.
    const IdentiteCopie a_{"hote-a:1:a"}, b_{"hote-b:1:b"};
};

// --- Two copies at once ---------------------------------------------------------------------

TEST_F(Gardien, ATieKeepsTheChampionSavedFirstAndAHigherScoreReplacesIt) {
    ecrit("[NORMAL]\nScore=90\nChampion=OLD\n");
    // Both copies load before either saves, so both believe the score to beat is 90. The save has
    // to compare with the file as it is then, not with what was loaded.
    std::optional<Records> chargesA = charge(), chargesB = charge();
    Records memA = *chargesA, memB = *chargesB;
    memA.ScoreNormal = "100", memA.ChampionNormal = "ANA";
    memB.ScoreNormal = "100", memB.ChampionNormal = "BOB";
    ASSERT_EQ(enregistre(chemin(), avecRecords(memA), chargesA, a_).issue, Issue::Ecrit);
    // B brings 100 against the 90 it loaded, but the file already holds ANA's 100. The tie goes to
    // ANA, and the result hands her name back so that B can show it.
    const Bilan b = enregistre(chemin(), avecRecords(memB), chargesB, b_);
    EXPECT_EQ(b.records.ChampionNormal, "ANA") << "a record needs strictly more points";
    EXPECT_EQ(charge().ChampionNormal, "ANA");

    // 110 is strictly above the 100 in the file, so this time BOB gets the record.
    memB.ScoreNormal = "110";
    enregistre(chemin(), avecRecords(memB), chargesB, b_);
    EXPECT_EQ(charge(), records(E, E, "110", "BOB", E, E));
}

TEST_F(Gardien, EachCopysGameIsKeptAndTheNewestComesFirst) {
    std::optional<Records> charges;
    Demande da;
    // Says that the list of games is to be taken as it stands. This is what lets an empty list,
    // further down, mean that A's game is over.
    da.partieConnue = true;
    da.parties = {partie(0)};
    ASSERT_TRUE(reussie(enregistre(chemin(), da, charges, a_).issue));
    // The second is written at a later moment (the file keeps milliseconds).
    const qint64 avant = QDateTime::currentMSecsSinceEpoch();
    // Waits for the clock to move on by at least a millisecond. With equal times the order of the
    // two games would not be settled, and the test would fail now and then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDateTime::currentMSecsSinceEpoch() > avant; }));
    Demande db = da;
    db.parties = {partie(5)};
    ASSERT_TRUE(reussie(enregistre(chemin(), db, charges, b_).issue));

    auto parties = lit(chemin(), 0ms, false).parties;
    ASSERT_EQ(parties.size(), 2u);
    // The newest first: B's game, although A's was already in the file.
    EXPECT_EQ(parties[0].partie, partie(5));
    EXPECT_EQ(parties[0].copie, b_.id);
    EXPECT_EQ(parties[1].partie, partie(0));

    // A's game ends: its section goes, B's stays; a copy that takes B's game over drops it.
    da.parties.clear();
    enregistre(chemin(), da, charges, a_);
    parties = lit(chemin(), 0ms, false).parties;
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].copie, b_.id);
    // Naming B's id takes its section out in the same save that writes the game under A's. The
    // game is never in the file twice, nor absent from it between two saves.
    da.reprises = {b_.id};
    da.parties = {partie(5)};
    enregistre(chemin(), da, charges, a_);
    parties = lit(chemin(), 0ms, false).parties;
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].copie, a_.id);
}

TEST_F(Gardien, AnOlderFilesSingleGameIsReadAndAnOlderVersionStillFindsTheNewest) {
    std::optional<Records> charges;
    Demande d;
    d.partieConnue = true;
    // One copy may hold several games. The first of the list goes to the section without a number,
    // the next one to PARTIE2.
    d.parties = {partie(3), partie(4)};
    enregistre(chemin(), d, charges, a_);
    // The newest is where an older version looks for its one game.
    ProfilIni profil(contenu());
    EXPECT_EQ(litPartie(profil), partie(3));
    EXPECT_EQ(litPartie(profil, "PARTIE2"), partie(4));
}

TEST_F(Gardien, TheGameOfACopyThatRunsNowIsNotAnotherCopysToOffer) {
    const IdentiteCopie moi = IdentiteCopie::nouvelle();
    QProcess vivant;
    // Tied to this program before it starts, so that a test which stops early doesn't leave the
    // child running.
    lieAuProgramme(vivant);
    vivant.start("sleep", {"30"});
    ASSERT_TRUE(vivant.waitForStarted());
    // The host is what comes before the first colon. Taken from a real identity, it makes the ids
    // below look like those of copies on this machine.
    const std::string hote = moi.id.substr(0, moi.id.find(':'));
    EXPECT_TRUE(moi.autreVivante(hote + ':' + std::to_string(vivant.processId()) + ":1"));
    vivant.kill();
    // Waiting also collects the ended child. Until that is done its process number still exists,
    // and the copy would pass for alive.
    vivant.waitForFinished();
    EXPECT_FALSE(moi.autreVivante(hote + ':' + std::to_string(vivant.processId()) + ":1"));
    // Process 1 does exist here, so the host must be compared first: a process number means
    // nothing for another machine.
    EXPECT_FALSE(moi.autreVivante("ailleurs:1:1")) << "pid 1 of another machine";
    // A copy's own game is not another's, and an empty id names nobody.
    EXPECT_FALSE(moi.autreVivante(moi.id));
    EXPECT_FALSE(moi.autreVivante(""));
}

// --- Locks ----------------------------------------------------------------------------------

// What is in the lock's place before a save: none of it is a lock anyone holds.
struct CasVerrouPerime {
    const char* nom;
    QByteArray contenu;
    // When true, the lock file's date is set three days back before the save.
    bool vieux;
};

class VerrouPerime : public DossierRecords,
                     public ::testing::WithParamInterface<CasVerrouPerime> {};

TEST_P(VerrouPerime, IsTakenAtOnce) {
    ecritDans(VerrouFichier::cheminVerrou(chemin()), GetParam().contenu);
    if (GetParam().vieux) {
        // The time can be set on an open file, hence the opening; nothing is written, so the
        // content stays as the case gives it.
        QFile f(VerrouFichier::cheminVerrou(chemin()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
    }
    std::optional<Records> charges;
    // A wait long enough to make the test time out, were it waited for.
    const Bilan b = enregistre(chemin(), avecRecords(records("10", "A", E, E, E, E)), charges,
                               IdentiteCopie{}, std::chrono::hours(1));
    EXPECT_EQ(b.issue, Issue::Ecrit);
    // A released lock leaves no file behind, including when the file was there before the save.
    EXPECT_FALSE(QFileInfo::exists(VerrouFichier::cheminVerrou(chemin())))
        << "the lock is removed as it is released";
}

// Neither the content nor the age makes a lock held. The two cases from another host differ by
// date alone, and the recent one is taken just as quickly as the old one.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerrouPerime,
    ::testing::Values(CasVerrouPerime{"Empty", "", false},
                      CasVerrouPerime{"FromAProcessThatIsGone", "999999\ntavrel\nici\n", false},
                      CasVerrouPerime{"FromAnotherHostAndOld", "1234\ntavrel\nailleurs\n", true},
                      CasVerrouPerime{"FromAnotherHostAndRecent", "1234\ntavrel\nailleurs\n",
                                      false},
                      CasVerrouPerime{"Unreadable", "\xFF\xFE\x00garbage", false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Gardien, ALockALiveCopyHoldsIsNeverTakenHoweverOldThenTheSaveGoesOn) {
    ecrit("[NORMAL]\nScore=20\nChampion=OLD\n");
    AutreCopie autre(chemin());
    // The other copy needs time to start. Saving before it holds the lock would succeed and make
    // the test fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return autre.tient(); }, 10000));
    {
        // Older than any age after which a lock file would pass for stale.
        QFile f(VerrouFichier::cheminVerrou(chemin()));
        // Moves the date three days back while the lock is held. A holder that is alive must count
        // for more than the age of its file.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
    }
    std::optional<Records> charges = charge();
    const Demande d = avecRecords(records(E, E, "90", "NEW", E, E));
    // The save gives up after the 200 ms it was allowed and reports it, instead of writing without
    // the lock.
    EXPECT_EQ(enregistre(chemin(), d, charges, a_, 200ms).issue, Issue::VerrouOccupe);
    EXPECT_EQ(contenu(), "[NORMAL]\nScore=20\nChampion=OLD\n");
    autre.termine();
    // The same request goes through once the holder has gone, so the refusal lost nothing: 90
    // beats the 20 in the file.
    EXPECT_EQ(enregistre(chemin(), d, charges, a_, 200ms).issue, Issue::Ecrit);
    EXPECT_EQ(charge().ChampionNormal, "NEW");
}

TEST_F(Gardien, AFolderInTheLocksPlaceIsToldAndNothingIsLost) {
    // A folder with the lock's name can be neither opened as a lock nor passed over.
    ASSERT_TRUE(QDir().mkdir(VerrouFichier::cheminVerrou(chemin())));
    std::optional<Records> charges;
    const Demande d = avecRecords(records("30", "ZOE", E, E, E, E));
    // The answer is not "busy": waiting can't make a folder go away, so the player has to be told
    // something else. No file may be written without the lock.
    EXPECT_EQ(enregistre(chemin(), d, charges, a_, 10s).issue, Issue::VerrouEtranger);
    EXPECT_FALSE(QFileInfo::exists(chemin()));
    EXPECT_FALSE(avisDe(Issue::VerrouEtranger, chemin(), chemin()).isEmpty());
    ASSERT_TRUE(QDir().rmdir(VerrouFichier::cheminVerrou(chemin())));
    // With the folder removed, the same request is accepted, which shows that the refusal left it
    // usable.
    EXPECT_EQ(enregistre(chemin(), d, charges, a_).issue, Issue::Ecrit);
    EXPECT_EQ(charge().ChampionFacile, "ZOE");
}

// --- Links ----------------------------------------------------------------------------------

struct CasLien {
    // What the link leads to, and in ecrit whether a save may go through it.
    const char* nom;
    enum { FichierAMoi, FichierDAutrui, Dossier, Pendant } cible;
    bool ecrit;
};

class Lien : public DossierRecords, public ::testing::WithParamInterface<CasLien> {};

TEST_P(Lien, IsWrittenThroughOnlyToAPlayersOwnRegularFile) {
    const QString cible = dossier() + "/cible";
    const QByteArray original = "# a line that is not key=value\n[AUTRE]\nCle=1\n";
    switch (GetParam().cible) {
    case CasLien::FichierAMoi:
        ecritDans(cible, original);
        break;
    case CasLien::FichierDAutrui:
        ecritDans(cible, original);
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file to another owner";
        // Gives the file to a user who isn't root, who runs the test. Root could still write to
        // it, so the refusal has to come from comparing owners and not from the permissions.
        ASSERT_EQ(::chown(QFile::encodeName(cible).constData(), 65534, 65534), 0);
        break;
    case CasLien::Dossier:
        ASSERT_TRUE(QDir().mkdir(cible));
        break;
    case CasLien::Pendant:
        // Nothing is made, so the link leads nowhere.
        break;
    }
    ASSERT_TRUE(QFile::link(cible, chemin()));
    std::optional<Records> charges;
    const Bilan b = enregistre(chemin(), avecRecords(records("40", "LIEN", E, E, E, E)), charges,
                               IdentiteCopie{});
    // Replacing the file by renaming a new one over this path would turn the link into a plain
    // file; the target has to be what is replaced.
    EXPECT_TRUE(QFileInfo(chemin()).isSymLink()) << "the link itself stays";
    if (GetParam().ecrit) {
        EXPECT_EQ(b.issue, Issue::Ecrit);
        EXPECT_EQ(charge(cible).ChampionFacile, "LIEN");
        QFile f(cible);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The foreign section of the target is kept, as it is for a file reached without a link.
        EXPECT_TRUE(f.readAll().contains("Cle=1"));
    } else {
        EXPECT_EQ(b.issue, Issue::LienRefuse);
        EXPECT_FALSE(avisDe(b.issue, chemin(), b.cible).isEmpty());
        if (GetParam().cible == CasLien::Pendant)
            EXPECT_FALSE(QFileInfo::exists(cible)) << "a dangling link makes no file";
        else if (GetParam().cible == CasLien::FichierDAutrui) {
            QFile f(cible);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The other owner's file must be the same to the byte, not merely still readable.
            EXPECT_EQ(f.readAll(), original);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Lien,
                         ::testing::Values(CasLien{"ToOwnRegularFile", CasLien::FichierAMoi, true},
                                           CasLien{"ToAnotherOwnersFile", CasLien::FichierDAutrui,
                                                   false},
                                           CasLien{"ToAFolder", CasLien::Dossier, false},
                                           CasLien{"Dangling", CasLien::Pendant, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// --- The file's bytes -------------------------------------------------------------------------

TEST_F(Gardien, AnAccentedNameSurvivesAFileThatMixesUtf8AndWindows1252) {
    // The first name is in UTF-8 and the second has the single byte C9, "É" in Windows-1252.
    // Decoding the whole file one way would spoil one of the two names.
    ecrit(
        "[NORMAL]\nScore=50\nChampion=H\xC3\x89L\xC3\x88NE\n[HARD]\nScore=60\nChampion=JOS\xC9\n");
    std::optional<Records> charges = charge();
    EXPECT_EQ(charges->ChampionNormal, "HÉLÈNE");
    EXPECT_EQ(charges->ChampionDifficile, "JOSÉ");
    Records r = *charges;
    r.ScoreFacile = "70", r.ChampionFacile = "ÈVE";
    ASSERT_EQ(enregistre(chemin(), avecRecords(r), charges, a_).issue, Issue::Ecrit);
    EXPECT_EQ(charge(), records("70", "ÈVE", "50", "HÉLÈNE", "60", "JOSÉ"));
    // The old byte C9 has become C3 89, so after one save the file no longer mixes the two
    // encodings.
    EXPECT_TRUE(contenu().contains("Champion=JOS\xC3\x89")) << "written in UTF-8";
}

TEST_F(Gardien, AFileTooBigIsMovedAsideUntouchedAndAFreshOneBegins) {
    QByteArray gros = "[NORMAL]\nScore=80\nChampion=GROS\n";
    // The filling alone has the size of the limit, so with the lines before it the file is too
    // big. The record at the top is real, which shows whether the file was read.
    gros += QByteArray(TailleMaxFichier, '#');
    ecrit(gros);
    // Not read line by line when nothing may move it.
    EXPECT_EQ(lit(chemin(), 0ms, false).records.ChampionNormal, E);
    EXPECT_EQ(contenu(), gros);

    // The last argument allows the file to be moved. The call above, with false, had to leave it
    // in place and give "ERROR" records.
    const Bilan depart = lit(chemin(), 1s, true);
    ASSERT_TRUE(depart.deplace.has_value());
    EXPECT_EQ(*depart.deplace, chemin() + ".trop-gros");
    QFile deplace(*depart.deplace);
    ASSERT_TRUE(deplace.open(QIODevice::ReadOnly));
    EXPECT_EQ(deplace.readAll(), gros);
    // The move leaves the name free. Nothing is put there until a save has something to write.
    EXPECT_FALSE(QFileInfo::exists(chemin()));
    EXPECT_FALSE(avisDeplace(chemin(), *depart.deplace).isEmpty());

    // A second one is never moved over the first.
    ecrit(gros);
    std::optional<Records> charges;
    const Bilan b =
        enregistre(chemin(), avecRecords(records("10", "NEUF", E, E, E, E)), charges, a_);
    EXPECT_EQ(b.issue, Issue::Ecrit);
    // The first name is taken, so a number is added. Moving over it would destroy the file set
    // aside earlier.
    EXPECT_EQ(*b.deplace, chemin() + ".trop-gros-2");
    // GROS and its 80 points are not carried over: the file set aside isn't read, and the new one
    // starts from the request alone.
    EXPECT_EQ(charge(), records("10", "NEUF", E, E, E, E));
}

TEST_F(Gardien, TheStartRemovesKilledSavesLeftoversAndNothingElse) {
    for (const char* nom : {"TAVREL.INI.aB3dE9", "TAVREL.INI.zzzzzz", "TAVREL.INI.trop-gros",
                            "TAVREL.INI.abc", "AUTRE.INI.aB3dE9"})
        ecritDans(dossier() + '/' + nom, "x");
    // Names of a leftover that are no leftover: a link (to a file) and a folder.
    ASSERT_TRUE(QFile::link(dossier() + "/AUTRE.INI.aB3dE9", dossier() + "/TAVREL.INI.Lien42"));
    ASSERT_TRUE(QDir().mkdir(dossier() + "/TAVREL.INI.Dos123"));
    lit(chemin(), 1s, true);
    const QStringList restent = QDir(dossier()).entryList(
        QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Two of the seven are gone, aB3dE9 and zzzzzz. "abc" is too short, "trop-gros" has another
    // form, and the AUTRE.INI file belongs to something else.
    EXPECT_EQ(restent, (QStringList{"AUTRE.INI.aB3dE9", "TAVREL.INI.Dos123", "TAVREL.INI.Lien42",
                                    "TAVREL.INI.abc", "TAVREL.INI.trop-gros"}));
}

TEST_F(Gardien, TheDataFolderIsMadeByTheFirstSaveAndMadeAgainIfRemoved) {
    const QString sous = dossier() + "/donnees/tavrel/TAVREL.INI";
    std::optional<Records> charges;
    Demande d;
    d.lettres = true;
    ASSERT_EQ(enregistre(sous, d, charges, a_).issue, Issue::Ecrit);
    EXPECT_TRUE(litOptions(ProfilIni(*litOctets(sous))).lettres);
    // Removes two levels of folders along with the file. The next save must not count on having
    // made them already.
    ASSERT_TRUE(QDir(dossier() + "/donnees").removeRecursively());
    // The opposite value, so that the second file can't be mistaken for the first.
    d.lettres = false;
    ASSERT_EQ(enregistre(sous, d, charges, a_).issue, Issue::Ecrit);
    EXPECT_FALSE(litOptions(ProfilIni(*litOctets(sous))).lettres);
}

// --- The keeper in the background --------------------------------------------------------------

TEST_F(Gardien, ASaveThatFailsKeepsEverythingForTheNextAndTellsOnce) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString sous = dossier() + "/sous";
    ASSERT_TRUE(QDir().mkdir(sous));
    MontageTmpfs montage(sous, "size=64k");
    ASSERT_TRUE(montage.monte());
    GardienTavrel gardien(sous + "/TAVREL.INI");
    // Loads while the folder can still be written, so that the failure comes from the saves and
    // not from the start.
    gardien.charge();
    QSignalSpy avis(&gardien, &GardienTavrel::avis);
    ASSERT_TRUE(montage.lectureSeule());

    ComptesStatistiques compte{};
    Commence(compte[1]);
    // Won at row 3, which is counted in victoires[2] since rows start at 1 and the array at 0.
    // Index 1 is the NORMAL level.
    Gagne(compte[1], 3);
    Demande d = avecRecords(records(E, E, "100", "RO", E, E));
    d.statistiques = compte;
    // The totals are those of an empty file plus this count, so the two parts of the request
    // agree.
    d.totaux = Ajoute(Statistiques{}, compte);
    gardien.enregistre(d);
    EXPECT_EQ(gardien.attend(10s), Issue::Impossible);
    Demande encore;
    encore.lettres = true;
    // The second request carries the option alone. It must be added to what the first left
    // waiting, not take its place.
    gardien.enregistre(encore);
    EXPECT_EQ(gardien.attend(10s), Issue::Impossible);
    // Lets signals still in the queue be delivered, so that the number of notices is final before
    // it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(avis.size(), 1) << "told once per run";

    ASSERT_TRUE(montage.remonte("size=64k"));
    // An empty request is enough to try again. The record, the count and the option that follow
    // all come from the two failed saves.
    gardien.enregistre(Demande{});
    EXPECT_EQ(gardien.attend(10s), Issue::Ecrit);
    const ProfilIni profil(*litOctets(sous + "/TAVREL.INI"));
    EXPECT_EQ(litRecords(profil).ChampionNormal, "RO");
    EXPECT_EQ(litStatistiques(profil)[1].victoires[2], 1u);
    EXPECT_TRUE(litOptions(profil).lettres);
    QCoreApplication::processEvents();
    EXPECT_EQ(avis.size(), 1) << "the save that works says nothing";
}

TEST_F(Gardien, SavesAskedForInARowAreWrittenInOrderNothingDropped) {
    GardienTavrel gardien(chemin());
    gardien.charge();
    ecrit("[STATISTIQUES]\n");
    ComptesStatistiques un{};
    Commence(un[0]);
    // Scores go from 10 to 59, each strictly above the one before, so every save sets a record and
    // the last name, N49, must be the one in the file.
    for (int i = 0; i < 50; ++i) {
        Demande d = avecRecords(records(std::to_string(10 + i),
                                        std::string("N").append(std::to_string(i)), E, E, E, E));
        // Each request counts one game begun. A record would look right even if earlier requests
        // had been lost, but this sum would then be below 50.
        d.statistiques = un;
        gardien.enregistre(d);
    }
    EXPECT_EQ(gardien.attend(10s), Issue::Ecrit);
    const ProfilIni profil(contenu());
    EXPECT_EQ(litRecords(profil).ChampionFacile, "N49");
    EXPECT_EQ(litStatistiques(profil)[0].commencees, 50u);
}

TEST_F(Gardien, TheEndOfAGameReadsTheRecordAnotherCopySetMeanwhile) {
    GardienTavrel gardien(chemin());
    gardien.charge();
    std::optional<Records> autre;
    // Written straight to the file after the keeper has loaded, so what the keeper holds in memory
    // is out of date.
    enregistre(chemin(), avecRecords(records(E, E, "80", "ALICE", E, E)), autre, b_);
    // Goes back to the file, within the time given. Nothing comes back if it can't be read, so the
    // result is checked before use.
    const auto lus = gardien.relitRecords(5s);
    ASSERT_TRUE(lus.has_value());
    EXPECT_EQ(lus->ChampionNormal, "ALICE");
}

// --- The statistics of saves in flight ----------------------------------------------------------

TEST(Suivi, TwoCountsInTurnAddUpAsOneWhateverTheyHold) {
    // A fixed seed, printed so that a failing case can be found again together with its number.
    const unsigned graine = 20270101;
    std::cout << "seed " << graine << '\n';
    std::mt19937 hasard(graine);
    // Makes a count of zero to five random events, won games falling on rows 1 to 12. One count in
    // eight also carries the reset flag, so it turns up in the first of two counts, in the second,
    // or in both.
    const auto compte = [&] {
        CompteNiveau c;
        if (hasard() % 8 == 0)
            c.remiseAZero = true;
        for (int n = int(hasard() % 6); n > 0; --n) {
            switch (hasard() % 4) {
            case 0:
                Commence(c);
                break;
            case 1:
                Perd(c);
                break;
            case 2:
                Abandonne(c);
                break;
            default:
                Gagne(c, int(hasard() % 12) + 1);
            }
        }
        return c;
    };
    for (int essai = 0; essai < 2000; ++essai) {
        const CompteNiveau a = compte(), b = compte();
        StatsNiveau fichier;
        fichier.commencees = hasard() % 5;
        fichier.serieCourante = hasard() % 4;
        // Built from the current run plus 0 to 2, because a best run can't be shorter than the one
        // under way.
        fichier.meilleureSerie = fichier.serieCourante + hasard() % 3;
        // Joining the counts and then applying them must equal applying one after the other. This
        // is what lets the count of a failed save be merged with the next one without changing the
        // result.
        ASSERT_EQ(Ajoute(fichier, Suivi(a, b)), Ajoute(Ajoute(fichier, a), b)) << "case " << essai;
    }
}

TEST(CarnetEnVol, FiguresHandedToASaveStayShownUntilWrittenAndAFailedSaveLosesNothing) {
    CarnetStatistiques carnet;
    carnet.PartieCommencee("NORMAL");
    carnet.LigneJouee();
    carnet.PartieGagnee(1);
    const Statistiques avant = carnet.totaux();
    // Hands the figures over to save number 1. They leave the count to be written but must stay in
    // the totals until that save is confirmed.
    const ComptesStatistiques premier = carnet.preleve(1);
    EXPECT_EQ(carnet.totaux(), avant) << "handed over, still shown";
    carnet.PartieCommencee("NORMAL");
    carnet.LigneJouee();
    carnet.PartiePerdue();
    const Statistiques deux = carnet.totaux();
    // One game won and one lost at the NORMAL level, index 1, even though the first is already on
    // its way to the file.
    EXPECT_EQ(Gagnees(deux[1]) + deux[1].perdues, 2u);
    carnet.preleve(2);
    // Save 1 is written; save 2 still on its way.
    carnet.ecritesJusqua(1, Ajoute(Statistiques{}, premier));
    // The file now holds the first game and save 2 still carries the second. Losing the one in
    // flight would show 1 game here, and counting the first twice would show 3.
    EXPECT_EQ(carnet.totaux(), deux);
    carnet.ecritesJusqua(2, deux);
    EXPECT_EQ(carnet.totaux(), deux);
    // Once both saves are confirmed nothing is left to hand over, so the next save won't write the
    // same games again.
    EXPECT_FALSE(carnet.aCompte());
}

} // namespace
} // namespace tavrel::test
