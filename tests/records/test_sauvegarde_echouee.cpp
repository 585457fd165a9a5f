// A save that cannot write leaves the records file byte for byte as it was, reports the error
// with the file's full path, and leaves the texts in memory alone.
#include "DossierRecords.h"
#include "MontageTmpfs.h"

#include <QProcess>

#include <filesystem>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace tavrel::test {
namespace {

namespace fs = std::filesystem;

const QByteArray Original = "[AUTRE]\nCle=1\n[FACILE]\nScore=20\nChampion=AL\n";

class SauvegardeEchouee : public DossierRecords {
protected:
    // The records file in a folder of its own, `sous`, inside the temporary folder.
    QString cheminSous() const { return dossier() + "/sous/TAVREL.INI"; }

    void creeSous() const { ASSERT_TRUE(QDir(dossier()).mkdir("sous")); }

    void ecritSous(const QByteArray& contenu) const { ecritDans(cheminSous(), contenu); }

    QByteArray contenuSous() const {
        QFile f(cheminSous());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
    }

    // The folder `sous` on a tmpfs of its own holding the original file; null (and the test
    // skipped) where no tmpfs can be mounted.
    std::unique_ptr<MontageTmpfs> monteSous(const char* options) const {
        if (::geteuid() != 0) {
            [] { GTEST_SKIP() << "mounting a tmpfs needs root"; }();
            return nullptr;
        }
        creeSous();
        auto montage = std::make_unique<MontageTmpfs>(dossier() + "/sous", options);
        if (!montage->monte()) {
            [] { GTEST_SKIP() << "this machine refuses to mount a tmpfs"; }();
            return nullptr;
        }
        ecritSous(Original);
        return montage;
    }

    // Loads the records file of `sous` and beats the "NORMAL" record in memory.
    static Records chargeEtBatNormal(FichierRecords& fichier, const std::string& score,
                                     const std::string& champion) {
        Records r;
        fichier.Charge_Records(r);
        r.ScoreNormal = score;
        r.ChampionNormal = champion;
        return r;
    }

    // Loads, beats the "NORMAL" record with `champion`, saves; expects the save to fail.
    void sauveEtEchoue(const std::string& champion) const {
        FichierRecords fichier(cheminSous());
        Records r = chargeEtBatNormal(fichier, "120", champion);
        EXPECT_EQ(r, records("20", "AL", "120", champion, "ERROR", "ERROR"));
        const Records avant = r;
        try {
            fichier.Sauve_Records(r);
            ADD_FAILURE() << "the save did not fail";
        } catch (const ErreurEcriture& erreur) {
            EXPECT_EQ(erreur.chemin(), cheminSous());
            EXPECT_EQ(std::string(erreur.what()),
                      "Ne peut écrire dans " + cheminSous().toStdString());
        }
        EXPECT_EQ(r, avant);
    }
};

TEST_F(SauvegardeEchouee, OnAReadOnlyFolderAndFileLeavesTheFileUnchanged) {
    const auto montage = monteSous("size=1m");
    if (!montage)
        return;
    ASSERT_TRUE(montage->lectureSeule());
    sauveEtEchoue("ZED");
    EXPECT_EQ(contenuSous(), Original);
}

TEST_F(SauvegardeEchouee, OnAFullDiskLeavesTheFileUnchangedAndNoTemporaryFile) {
    const auto montage = monteSous("size=64k");
    if (!montage)
        return;
    sauveEtEchoue(std::string(1 << 20, 'X'));
    EXPECT_EQ(contenuSous(), Original);
    EXPECT_EQ(QDir(dossier() + "/sous").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"TAVREL.INI"});
}

TEST_F(SauvegardeEchouee, SucceedsAgainOnceTheFullDiskHasRoom) {
    const auto montage = monteSous("size=64k");
    if (!montage)
        return;
    // Fill the disk with another file, as another program would.
    {
        QFile bourrage(dossier() + "/sous/bourrage");
        ASSERT_TRUE(bourrage.open(QIODevice::WriteOnly));
        const QByteArray bloc(4096, 'B');
        while (bourrage.write(bloc) == bloc.size() && bourrage.flush()) {
        }
    }
    sauveEtEchoue("ZED");
    EXPECT_EQ(contenuSous(), Original);

    ASSERT_TRUE(montage->remonte("size=1m"));
    FichierRecords fichier(cheminSous());
    Records r = chargeEtBatNormal(fichier, "120", "ZED");
    EXPECT_NO_THROW(fichier.Sauve_Records(r));
    EXPECT_EQ(charge(cheminSous()), records("20", "AL", "120", "ZED", "ERROR", "ERROR"));
}

TEST_F(SauvegardeEchouee, InAFolderThatHasGoneMakesItAgainAndLeavesTheMovedFileAlone) {
    creeSous();
    ecritSous(Original);
    FichierRecords fichier(cheminSous());
    Records r = chargeEtBatNormal(fichier, "110", "ZOE");

    // The folder is moved away while the game runs (a renamed folder, a data folder removed):
    // the save makes it again, with what this run holds.
    ASSERT_TRUE(QDir(dossier()).rename("sous", "ailleurs"));
    EXPECT_NO_THROW(fichier.Sauve_Records(r));
    EXPECT_EQ(charge(cheminSous()), records("20", "AL", "110", "ZOE", "ERROR", "ERROR"));
    QFile ancien(dossier() + "/ailleurs/TAVREL.INI");
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), Original);
}

// Root writes through permissions: these run the save as the user "nobody".
class SauvegardeNonRoot : public SauvegardeEchouee {
protected:
    void SetUp() override {
        SauvegardeEchouee::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "running a save as another user needs root";
        fs::permissions(dossier().toStdString(), fs::perms(0755));
        creeSous();
    }

    void prepare(fs::perms dossierSous, fs::perms fichier) const {
        ecritSous(Original);
        fs::permissions(cheminSous().toStdString(), fichier);
        fs::permissions((dossier() + "/sous").toStdString(), dossierSous);
    }

    struct Resultat {
        int code;
        QString erreur;
    };

    Resultat sauveCommeNobody() const {
        QProcess processus;
        processus.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                    TAVREL_OUTIL_SAUVE, cheminSous(), "90", "NOBODY"});
        if (!processus.waitForFinished(30000) || processus.exitStatus() != QProcess::NormalExit)
            return {-1, QString::fromUtf8(processus.readAllStandardError())};
        return {processus.exitCode(), QString::fromUtf8(processus.readAllStandardError())};
    }
};

TEST_F(SauvegardeNonRoot, SucceedsWhenFileAndFolderAreWritable) {
    prepare(fs::perms(0777), fs::perms(0666));
    const Resultat resultat = sauveCommeNobody();
    ASSERT_EQ(resultat.code, 0) << resultat.erreur.toStdString();
    Records r;
    FichierRecords(cheminSous()).Charge_Records(r);
    EXPECT_EQ(r, records("90", "NOBODY", "ERROR", "ERROR", "ERROR", "ERROR"));
    EXPECT_EQ(entreesDe(contenuSous(), "AUTRE"), (std::vector<Entree>{{"AUTRE", "Cle", "1"}}));
}

// Each case refuses the save to "nobody": the error names the file and the file is untouched.
struct CasRefus {
    const char* nom;
    fs::perms dossier, fichier;
};

class SauvegardeRefusee : public SauvegardeNonRoot,
                          public ::testing::WithParamInterface<CasRefus> {};

TEST_P(SauvegardeRefusee, FailsWithTheErrorAndLeavesTheFileUnchanged) {
    prepare(GetParam().dossier, GetParam().fichier);
    const Resultat resultat = sauveCommeNobody();
    EXPECT_EQ(resultat.code, 2) << resultat.erreur.toStdString();
    EXPECT_EQ(resultat.erreur.trimmed(), "Ne peut écrire dans " + cheminSous());
    EXPECT_EQ(contenuSous(), Original);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SauvegardeRefusee,
    ::testing::Values(CasRefus{"ReadOnlyFileInAWritableFolder", fs::perms(0777), fs::perms(0444)},
                      CasRefus{"WritableFileInAFolderItCannotWrite", fs::perms(0755),
                               fs::perms(0666)},
                      // Writing it would lose the sections the game does not own, which it
                      // cannot read.
                      CasRefus{"FileItMayWriteButNotRead", fs::perms(0777), fs::perms(0222)}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace tavrel::test
