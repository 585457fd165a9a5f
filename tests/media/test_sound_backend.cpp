// The sound back-end module found and loaded at run time: which folder it is taken from, what
// is refused (no file, a file that is no library, a module of another version), and a sound
// service whose module cannot be found, whose cues are silently not heard.
#include "SoundBackend.h"
#include "SoundCatalog.h"
#include "SoundService.h"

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
const QString kModuleDir = QStringLiteral(TAVREL_SOUND_MODULE_DIR);
const QString kOtherVersionDir = QStringLiteral(TAVREL_SOUND_OTHER_VERSION_DIR);

class SoundBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        // No sound server: the module's outputs are made without one.
        qputenv("PULSE_SERVER", ("unix:" + scratch_.filePath("none")).toLocal8Bit());
        ASSERT_TRUE(QDir(scratch_.path()).mkpath(QStringLiteral("empty")));
        ASSERT_TRUE(QDir(scratch_.path()).mkpath(QStringLiteral("garbage")));
        QFile garbage(folder("garbage") + "/" + QLatin1String(kSoundModuleFile));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        ASSERT_GT(garbage.write("not a shared library\n"), 0);
    }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    QString folder(const char* name) const { return scratch_.filePath(QLatin1String(name)); }
    static QString realModule() {
        return QFileInfo(kModuleDir + "/" + QLatin1String(kSoundModuleFile)).canonicalFilePath();
    }

    QTemporaryDir scratch_;
};

} // namespace

TEST_F(SoundBackendTest, TheRealModuleIsWhereTheBuildPutsIt) {
    EXPECT_FALSE(realModule().isEmpty()) << qPrintable(kModuleDir);
}

TEST_F(SoundBackendTest, ATestProgramOfTheBuildFindsTheModuleInItsDefaultFolders) {
    SoundBackend backend(SoundBackend::defaultFolders());
    const auto output = backend.make();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(backend.loadedFrom(), realModule());
    // A real output: with no server there is no device to play a cue on.
    const auto wave = SoundCatalog().find(QStringLiteral("BRAVO"));
    ASSERT_TRUE(wave.has_value());
    EXPECT_FALSE(output->play(*wave, [] {}));
}

TEST_F(SoundBackendTest, TheFirstFolderHoldingAUsableModuleIsTheOneLoaded) {
    struct Case {
        const char* what;
        QStringList folders;
        bool found;
    };
    const Case cases[] = {
        {"no folder", {}, false},
        {"a folder without it", {folder("empty")}, false},
        {"a folder that does not exist", {folder("missing")}, false},
        {"a file of its name that is no library", {folder("garbage")}, false},
        {"a module of another version", {kOtherVersionDir}, false},
        {"the module", {kModuleDir}, true},
        {"past a folder without it", {folder("empty"), kModuleDir}, true},
        {"past a file that is no library", {folder("garbage"), kModuleDir}, true},
        {"past a module of another version", {kOtherVersionDir, kModuleDir}, true},
        {"ahead of a module of another version", {kModuleDir, kOtherVersionDir}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundBackend backend(c.folders);
        const auto output = backend.make();
        EXPECT_EQ(output != nullptr, c.found);
        EXPECT_EQ(backend.loadedFrom(), c.found ? realModule() : QString());
    }
}

TEST_F(SoundBackendTest, EachCallMakesAFreshOutputFromTheLoadedModule) {
    SoundBackend backend({kModuleDir});
    const auto first = backend.make();
    const auto second = backend.make();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
}

TEST_F(SoundBackendTest, WithoutAModuleAWaitedCueReturnsBeforeItsOwnLength) {
    auto backend = std::make_shared<SoundBackend>(QStringList{folder("empty")});
    SoundService sons([backend] { return backend->make(); }, 1500ms);
    const auto length = SoundCatalog().find(QStringLiteral("ABIENTOT"))->duration();
    const auto start = std::chrono::steady_clock::now();
    sons.Joue_Son(QStringLiteral("ABIENTOT"), true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, length);
    EXPECT_TRUE(backend->loadedFrom().isEmpty());
}
