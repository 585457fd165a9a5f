// The sound back-end module found and loaded at run time: which folder it is taken from, what
// is refused (no file, a file that is no library, a module of another version), and a sound
// service whose module cannot be found, whose cues are silently not heard.
#include "CatalogueSons.h"
#include "ModuleSon.h"
#include "ServiceSon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace tavrel;
using namespace std::chrono_literals;

namespace {

// Where the build puts the real module, and a module of the same file name that announces
// another version.
const QString DossierModule = QStringLiteral(TAVREL_SOUND_MODULE_DIR);
const QString DossierAutreVersion = QStringLiteral(TAVREL_SOUND_OTHER_VERSION_DIR);

class ModuleSonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(brouillon_.isValid());
        // No sound server: the module's outputs are made without one.
        qputenv("PULSE_SERVER", ("unix:" + brouillon_.filePath("none")).toLocal8Bit());
        ASSERT_TRUE(QDir(brouillon_.path()).mkpath(QStringLiteral("empty")));
        ASSERT_TRUE(QDir(brouillon_.path()).mkpath(QStringLiteral("garbage")));
        QFile rebut(dossier("garbage") + "/" + QLatin1String(FichierModuleSon));
        ASSERT_TRUE(rebut.open(QIODevice::WriteOnly));
        ASSERT_GT(rebut.write("not a shared library\n"), 0);
    }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    QString dossier(const char* name) const { return brouillon_.filePath(QLatin1String(name)); }
    static QString vraiModule() {
        return QFileInfo(DossierModule + "/" + QLatin1String(FichierModuleSon)).canonicalFilePath();
    }

    QTemporaryDir brouillon_;
};

} // namespace

TEST_F(ModuleSonTest, TheRealModuleIsWhereTheBuildPutsIt) {
    EXPECT_FALSE(vraiModule().isEmpty()) << qPrintable(DossierModule);
}

TEST_F(ModuleSonTest, ATestProgramOfTheBuildFindsTheModuleInItsDefaultFolders) {
    ModuleSon module(ModuleSon::dossiersParDefaut());
    const auto sortie = module.cree();
    ASSERT_NE(sortie, nullptr);
    EXPECT_EQ(module.chargeDepuis(), vraiModule());
    // A real output: with no server there is no device to play a cue on.
    const auto onde = CatalogueSons().trouve(QStringLiteral("BRAVO"));
    ASSERT_TRUE(onde.has_value());
    EXPECT_FALSE(sortie->joue(*onde, [] {}));
}

TEST_F(ModuleSonTest, TheFirstFolderHoldingAUsableModuleIsTheOneLoaded) {
    struct Cas {
        const char* quoi;
        QStringList dossiers;
        bool entree;
    };
    const Cas lesCas[] = {
        {"no folder", {}, false},
        {"a folder without it", {dossier("empty")}, false},
        {"a folder that does not exist", {dossier("missing")}, false},
        {"a file of its name that is no library", {dossier("garbage")}, false},
        {"a module of another version", {DossierAutreVersion}, false},
        {"the module", {DossierModule}, true},
        {"past a folder without it", {dossier("empty"), DossierModule}, true},
        {"past a file that is no library", {dossier("garbage"), DossierModule}, true},
        {"past a module of another version", {DossierAutreVersion, DossierModule}, true},
        {"ahead of a module of another version", {DossierModule, DossierAutreVersion}, true},
    };
    for (const Cas& c : lesCas) {
        SCOPED_TRACE(c.quoi);
        ModuleSon module(c.dossiers);
        const auto sortie = module.cree();
        EXPECT_EQ(sortie != nullptr, c.entree);
        EXPECT_EQ(module.chargeDepuis(), c.entree ? vraiModule() : QString());
    }
}

TEST_F(ModuleSonTest, EachCallMakesAFreshOutputFromTheLoadedModule) {
    ModuleSon module({DossierModule});
    const auto first = module.cree();
    const auto second = module.cree();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
}

TEST_F(ModuleSonTest, WithoutAModuleAWaitedCueReturnsBeforeItsOwnLength) {
    auto module = std::make_shared<ModuleSon>(QStringList{dossier("empty")});
    ServiceSon sons([module] { return module->cree(); }, 1500ms);
    const auto longueur = CatalogueSons().trouve(QStringLiteral("ABIENTOT"))->duree();
    const auto start = std::chrono::steady_clock::now();
    sons.Joue_Son(QStringLiteral("ABIENTOT"), true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, longueur);
    EXPECT_TRUE(module->chargeDepuis().isEmpty());
}
