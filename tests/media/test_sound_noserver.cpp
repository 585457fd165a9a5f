// The real sound service on a machine with no sound server: every cue is silently not heard,
// and no call waits for a cue that cannot be played.
#include "CatalogueSons.h"
#include "ServiceSon.h"
#include "SondeServeur.h"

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
        ASSERT_TRUE(dossier_.isValid());
        qputenv("PULSE_SERVER", ("unix:" + dossier_.filePath("none")).toLocal8Bit());
    }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    template <typename F> static std::chrono::microseconds chronometre(F&& call) {
        const auto start = Clock::now();
        call();
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    }

    QTemporaryDir dossier_;
};

} // namespace

TEST_F(NoSoundServer, IsReportedAbsentRatherThanSilent) {
    EXPECT_EQ(sondeServeur(1s), ServeurSon::Absent);
}

TEST_F(NoSoundServer, AWaitedCueReturnsBeforeItsOwnLength) {
    ServiceSon sons;
    const auto longueur = CatalogueSons().trouve("ABIENTOT")->duree();
    EXPECT_LT(chronometre([&] { sons.Joue_Son("ABIENTOT", true); }), longueur);
}

TEST_F(NoSoundServer, CuesOneAfterAnotherNeitherHangNorWait) {
    ServiceSon sons;
    sons.demarre();
    const auto longueur = CatalogueSons().trouve("ESSAYEZ")->duree();
    const auto ecoule = chronometre([&] {
        sons.Joue_Son("BONJOUR", false);
        sons.Joue_Son("EXCELLENT", false);
        sons.Joue_Son("NIVSUP", false);
        sons.Joue_Son("ESSAYEZ", true);
        sons.Joue_Son("INCONNU", true);
    });
    EXPECT_LT(ecoule, longueur);
}
