// The sound service's promises, checked against a fake output whose cues end only when the
// test says so: each cue cuts the one before, a waited cue returns at its end, and neither a
// cue that cannot be played nor a sound side that never answers holds the caller.
#include "SoundCatalog.h"
#include "SoundOutput.h"
#include "SoundService.h"

#include <QDir>
#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace tavrel;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

QString cueOf(const QByteArray& samples) {
    SoundCatalog catalog;
    for (const char* nom : {"BONJOUR", "ABIENTOT", "BRAVO", "EXCELLENT", "NIVSUP", "ESSAYEZ"})
        if (catalog.find(QString::fromLatin1(nom))->samples == samples)
            return QString::fromLatin1(nom);
    return QStringLiteral("?");
}

std::chrono::microseconds lengthOf(const char* nom) {
    return SoundCatalog().find(QString::fromLatin1(nom))->duration();
}

class FakeOutput;

// What the fake output did, seen from the test's thread.
class FakeLog {
public:
    // "made", "play BRAVO", "stop", "ended BRAVO", "gone"
    std::vector<std::string> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    bool waitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
                 std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, limit, [&] { return ready(events_); });
    }
    bool waitForEvent(const std::string& event) {
        return waitFor(
            [&](const auto& e) { return std::find(e.begin(), e.end(), event) != e.end(); });
    }
    // Ends the cue sounding, as a server would at the end of its samples.
    void endCue();

    // The output is made only once the test lets it: a server that does not answer.
    void holdOutput() { setHeld(true); }
    void releaseOutput() { setHeld(false); }
    void waitUntilReleased() {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, 30s, [&] { return !held_; });
    }
    bool playable_ = true;
    std::thread::id soundThread_;

private:
    friend class FakeOutput;
    void add(std::string event) {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(event));
        }
        cv_.notify_all();
    }
    void setHeld(bool held) {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
        }
        cv_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> events_;
    bool held_ = false;
    FakeOutput* output_ = nullptr;
};

class FakeOutput final : public QObject, public SoundOutput {
public:
    explicit FakeOutput(std::shared_ptr<FakeLog> log) : log_(std::move(log)) {
        log_->soundThread_ = std::this_thread::get_id();
        {
            std::lock_guard lock(log_->mutex_);
            log_->output_ = this;
        }
        log_->add("made");
    }
    ~FakeOutput() override {
        {
            std::lock_guard lock(log_->mutex_);
            log_->output_ = nullptr;
        }
        log_->add(onSoundThread() ? "gone" : "gone on a foreign thread");
    }
    bool play(const Wave& wave, Ended ended) override {
        if (!log_->playable_)
            return false;
        playing_ = cueOf(wave.samples).toStdString();
        ended_ = std::move(ended);
        log_->add((onSoundThread() ? "play " : "play on a foreign thread ") + playing_);
        return true;
    }
    void stop() override {
        if (ended_)
            log_->add("stop");
        ended_ = nullptr;
    }
    void end() {
        if (!ended_)
            return;
        log_->add("ended " + playing_);
        std::exchange(ended_, nullptr)();
    }

private:
    bool onSoundThread() const { return std::this_thread::get_id() == log_->soundThread_; }
    std::shared_ptr<FakeLog> log_;
    Ended ended_;
    std::string playing_;
};

void FakeLog::endCue() {
    std::lock_guard lock(mutex_);
    if (output_)
        QMetaObject::invokeMethod(
            output_, [o = output_] { o->end(); }, Qt::QueuedConnection);
}

class SoundServiceTest : public ::testing::Test {
protected:
    // A margin far beyond any test: a call that waits when it should not is plain to see.
    SoundService& service(std::chrono::milliseconds margin = 60s) {
        service_ = std::make_unique<SoundService>(
            [log = log_] {
                log->waitUntilReleased();
                return std::make_unique<FakeOutput>(log);
            },
            margin);
        return *service_;
    }
    // How long a call took, for calls that must not wait for a cue they started.
    template <typename F> static std::chrono::microseconds timed(F&& call) {
        const auto start = Clock::now();
        call();
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    }
    void TearDown() override {
        log_->releaseOutput();
        service_.reset();
    }

    std::shared_ptr<FakeLog> log_ = std::make_shared<FakeLog>();
    std::unique_ptr<SoundService> service_;
};

using Events = std::vector<std::string>;

// The threads of this process the system still runs under the sound thread's name.
int soundThreadsLeft() {
    int left = 0;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Sons")
            ++left;
    }
    return left;
}

} // namespace

TEST_F(SoundServiceTest, MakesTheOutputOnItsOwnThreadWhenStarted) {
    service().demarre();
    ASSERT_TRUE(log_->waitForEvent("made"));
    EXPECT_NE(log_->soundThread_, std::this_thread::get_id());
    EXPECT_EQ(log_->events(), Events{"made"}) << "no cue is played by starting";
}

TEST_F(SoundServiceTest, PlaysACueAskedForBeforeItWasStarted) {
    service().Joue_Son("BONJOUR", false);
    ASSERT_TRUE(log_->waitForEvent("play BONJOUR"));
    EXPECT_NE(log_->soundThread_, std::this_thread::get_id());
}

TEST_F(SoundServiceTest, ReturnsFromABackgroundCueBeforeItHasEnded) {
    auto& sons = service();
    sons.demarre();
    ASSERT_TRUE(log_->waitForEvent("made"));
    const auto took = timed([&] { sons.Joue_Son("NIVSUP", false); });
    EXPECT_LT(took, lengthOf("NIVSUP"));
    ASSERT_TRUE(log_->waitForEvent("play NIVSUP"));
}

TEST_F(SoundServiceTest, EachCueCutsTheOneStillSounding) {
    struct Case {
        const char* first;
        const char* second;
    };
    for (const Case& c :
         std::vector<Case>{{"BONJOUR", "BRAVO"}, {"NIVSUP", "NIVSUP"}, {"ESSAYEZ", "BONJOUR"}}) {
        log_ = std::make_shared<FakeLog>();
        auto& sons = service();
        sons.Joue_Son(c.first, false);
        ASSERT_TRUE(log_->waitForEvent(std::string("play ") + c.first));
        sons.Joue_Son(c.second, false);
        ASSERT_TRUE(log_->waitFor([](const Events& e) { return e.size() >= 4; }));
        EXPECT_EQ(log_->events(), (Events{"made", std::string("play ") + c.first, "stop",
                                          std::string("play ") + c.second}))
            << c.first << " then " << c.second;
    }
}

TEST_F(SoundServiceTest, NivsupRightAfterExcellentIsWhatIsHeard) {
    auto& sons = service();
    sons.Joue_Son("EXCELLENT", false);
    sons.Joue_Son("NIVSUP", false);
    ASSERT_TRUE(log_->waitForEvent("play NIVSUP"));
    const Events events = log_->events();
    // EXCELLENT may never have reached the output; if it did, it was stopped first.
    const auto excellent = std::find(events.begin(), events.end(), "play EXCELLENT");
    if (excellent != events.end()) {
        EXPECT_EQ(*std::next(excellent), "stop");
    }
    EXPECT_EQ(events.back(), "play NIVSUP");
}

TEST_F(SoundServiceTest, AWaitedCueReturnsOnlyOnceItHasEnded) {
    auto& sons = service();
    sons.Joue_Son("ESSAYEZ", false);
    ASSERT_TRUE(log_->waitForEvent("play ESSAYEZ"));

    std::thread server([log = log_] {
        if (log->waitForEvent("play ABIENTOT")) {
            std::this_thread::sleep_for(50ms);
            log->endCue();
        }
    });
    sons.Joue_Son("ABIENTOT", true);
    const Events atReturn = log_->events();
    server.join();
    EXPECT_EQ(atReturn,
              (Events{"made", "play ESSAYEZ", "stop", "play ABIENTOT", "ended ABIENTOT"}));
}

TEST_F(SoundServiceTest, AWaitedCueThatCannotBePlayedReturnsAtOnce) {
    log_->playable_ = false;
    auto& sons = service();
    sons.demarre();
    ASSERT_TRUE(log_->waitForEvent("made"));
    const auto took = timed([&] { sons.Joue_Son("ABIENTOT", true); });
    EXPECT_LT(took, lengthOf("ABIENTOT"));
}

TEST_F(SoundServiceTest, AnUnknownCueIsNotHeardAndOnlySilencesTheOneSounding) {
    auto& sons = service();
    sons.Joue_Son("BRAVO", false);
    ASSERT_TRUE(log_->waitForEvent("play BRAVO"));
    const auto took = timed([&] { sons.Joue_Son("INCONNU", true); });
    EXPECT_LT(took, 500ms);
    ASSERT_TRUE(log_->waitForEvent("stop"));
    EXPECT_EQ(log_->events(), (Events{"made", "play BRAVO", "stop"}));
}

TEST_F(SoundServiceTest, ASilentSoundSideHoldsABackgroundCallerNotAtAll) {
    log_->holdOutput();
    auto& sons = service();
    const auto took = timed([&] {
        sons.demarre();
        sons.Joue_Son("BONJOUR", false);
        sons.Joue_Son("BRAVO", false);
    });
    EXPECT_LT(took, lengthOf("BONJOUR"));
    EXPECT_EQ(log_->events(), Events{});
}

TEST_F(SoundServiceTest, ASilentSoundSideHoldsAWaitedCallerForTheCueLengthAndMarginOnly) {
    log_->holdOutput();
    constexpr auto margin = 200ms;
    auto& sons = service(margin);
    const auto took = timed([&] { sons.Joue_Son("ABIENTOT", true); });
    EXPECT_GE(took, lengthOf("ABIENTOT") + margin);
    EXPECT_LT(took, lengthOf("ABIENTOT") + margin + 1s);
    EXPECT_EQ(log_->events(), Events{});
}

TEST_F(SoundServiceTest, ACueAskedForBeforeTheSoundSideWasReadyIsPlayedOnceItIs) {
    // A cold start slower than the cue itself: the greeting is still heard, late but whole.
    log_->holdOutput();
    auto& sons = service();
    const auto asked = Clock::now();
    sons.Joue_Son("BONJOUR", false);
    std::this_thread::sleep_until(asked + lengthOf("BONJOUR") + 100ms);
    log_->releaseOutput();
    ASSERT_TRUE(log_->waitForEvent("play BONJOUR"));
    EXPECT_EQ(log_->events(), (Events{"made", "play BONJOUR"}));
}

TEST_F(SoundServiceTest, OnlyTheLatestCueAskedForBeforeTheSoundSideWasReadyIsPlayed) {
    log_->holdOutput();
    auto& sons = service();
    sons.Joue_Son("BONJOUR", false);
    sons.Joue_Son("EXCELLENT", false);
    sons.Joue_Son("NIVSUP", false);
    log_->releaseOutput();
    ASSERT_TRUE(log_->waitForEvent("play NIVSUP"));
    // Something asked for after NIVSUP shows the sound side had nothing else queued.
    sons.Joue_Son("INCONNU", false);
    ASSERT_TRUE(log_->waitForEvent("stop"));
    EXPECT_EQ(log_->events(), (Events{"made", "play NIVSUP", "stop"}));
}

TEST_F(SoundServiceTest, EndingTheServiceSilencesTheCueAndDropsTheOutputOnItsThread) {
    auto& sons = service();
    sons.Joue_Son("NIVSUP", false);
    ASSERT_TRUE(log_->waitForEvent("play NIVSUP"));
    service_.reset();
    EXPECT_EQ(log_->events(), (Events{"made", "play NIVSUP", "stop", "gone"}));
}

// Qt's thread ends its event loop, then its own data is let go by the system thread: a program
// that leaves right after the service must not find that thread still running.
TEST_F(SoundServiceTest, EndingTheServiceLeavesItsThreadGoneFromTheSystem) {
    for (int i = 0; i < 200; ++i) {
        auto& sons = service();
        sons.demarre();
        ASSERT_TRUE(log_->waitForEvent("made"));
        service_.reset();
        ASSERT_EQ(soundThreadsLeft(), 0) << "after service " << i + 1;
        log_ = std::make_shared<FakeLog>();
    }
}

TEST_F(SoundServiceTest, EndingTheServiceDoesNotWaitForASilentSoundSide) {
    log_->holdOutput();
    auto& sons = service();
    sons.Joue_Son("BONJOUR", false);
    const auto took = timed([&] { service_.reset(); });
    EXPECT_LT(took, SoundService::kShutdownWait + 1s);
    // The abandoned thread is let go: it makes its output, finds nothing to play and ends.
    log_->releaseOutput();
    ASSERT_TRUE(log_->waitForEvent("gone"));
    EXPECT_EQ(log_->events(), (Events{"made", "gone"}));
}
