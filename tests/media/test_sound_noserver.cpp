// The real sound service on a machine with no sound server: every cue is silently not heard,
// and no call waits for a cue that cannot be played.
#include "SoundCatalog.h"
#include "SoundServerProbe.h"
#include "SoundService.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace tavrel;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

class NoSoundServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A server address where nothing listens.
        ASSERT_TRUE(folder_.isValid());
        qputenv("PULSE_SERVER", ("unix:" + folder_.filePath("none")).toLocal8Bit());
    }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    template <typename F> static std::chrono::microseconds timed(F&& call) {
        const auto start = Clock::now();
        call();
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(NoSoundServer, IsReportedAbsentRatherThanSilent) {
    EXPECT_EQ(probeSoundServer(1s), SoundServer::Absent);
}

TEST_F(NoSoundServer, AWaitedCueReturnsBeforeItsOwnLength) {
    SoundService sons;
    const auto length = SoundCatalog().find("ABIENTOT")->duration();
    EXPECT_LT(timed([&] { sons.Joue_Son("ABIENTOT", true); }), length);
}

TEST_F(NoSoundServer, CuesOneAfterAnotherNeitherHangNorWait) {
    SoundService sons;
    sons.demarre();
    const auto length = SoundCatalog().find("ESSAYEZ")->duration();
    const auto took = timed([&] {
        sons.Joue_Son("BONJOUR", false);
        sons.Joue_Son("EXCELLENT", false);
        sons.Joue_Son("NIVSUP", false);
        sons.Joue_Son("ESSAYEZ", true);
        sons.Joue_Son("INCONNU", true);
    });
    EXPECT_LT(took, length);
}
