// The sound service's promises, checked against a fake output whose cues end only when the
// test says so: each cue cuts the one before, a waited cue returns at its end, and neither a
// cue that cannot be played nor a sound side that never answers holds the caller.
#include "CatalogueSons.h"
#include "ServiceSon.h"
#include "SortieSon.h"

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

QString sonDe(const QByteArray& echantillons) {
    CatalogueSons catalogue;
    for (const char* nom : {"BONJOUR", "ABIENTOT", "BRAVO", "EXCELLENT", "NIVSUP", "ESSAYEZ"})
        if (catalogue.trouve(QString::fromLatin1(nom))->echantillons == echantillons)
            return QString::fromLatin1(nom);
    return QStringLiteral("?");
}

std::chrono::microseconds dureeDe(const char* nom) {
    return CatalogueSons().trouve(QString::fromLatin1(nom))->duree();
}

class FausseSortie;

// What the fake output did, seen from the test's thread.
class JournalSortie {
public:
    // "made", "play BRAVO", "stop", "ended BRAVO", "gone"
    std::vector<std::string> evenements() {
        std::lock_guard lock(mutex_);
        return evenements_;
    }
    bool attends(const std::function<bool(const std::vector<std::string>&)>& pret,
                 std::chrono::milliseconds limite = 5s) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, limite, [&] { return pret(evenements_); });
    }
    bool attendsEvenement(const std::string& evenement) {
        return attends(
            [&](const auto& e) { return std::find(e.begin(), e.end(), evenement) != e.end(); });
    }
    // Ends the cue sounding, as a server would at the end of its samples.
    void finitSon();

    // The output is made only once the test lets it: a server that does not answer.
    void retientSortie() { setRetenue(true); }
    void libereSortie() { setRetenue(false); }
    void attendsLiberation() {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, 30s, [&] { return !retenue_; });
    }
    bool jouable_ = true;
    std::thread::id filSon_;

private:
    friend class FausseSortie;
    void ajoute(std::string evenement) {
        {
            std::lock_guard lock(mutex_);
            evenements_.push_back(std::move(evenement));
        }
        cv_.notify_all();
    }
    void setRetenue(bool retenue) {
        {
            std::lock_guard lock(mutex_);
            retenue_ = retenue;
        }
        cv_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> evenements_;
    bool retenue_ = false;
    FausseSortie* sortie_ = nullptr;
};

class FausseSortie final : public QObject, public SortieSon {
public:
    explicit FausseSortie(std::shared_ptr<JournalSortie> journal) : journal_(std::move(journal)) {
        journal_->filSon_ = std::this_thread::get_id();
        {
            std::lock_guard lock(journal_->mutex_);
            journal_->sortie_ = this;
        }
        journal_->ajoute("made");
    }
    ~FausseSortie() override {
        {
            std::lock_guard lock(journal_->mutex_);
            journal_->sortie_ = nullptr;
        }
        journal_->ajoute(surFilSon() ? "gone" : "gone on a foreign thread");
    }
    bool joue(const Onde& onde, Fin fin) override {
        if (!journal_->jouable_)
            return false;
        enCours_ = sonDe(onde.echantillons).toStdString();
        fin_ = std::move(fin);
        journal_->ajoute((surFilSon() ? "play " : "play on a foreign thread ") + enCours_);
        return true;
    }
    void arrete() override {
        if (fin_)
            journal_->ajoute("stop");
        fin_ = nullptr;
    }
    void finit() {
        if (!fin_)
            return;
        journal_->ajoute("ended " + enCours_);
        std::exchange(fin_, nullptr)();
    }

private:
    bool surFilSon() const { return std::this_thread::get_id() == journal_->filSon_; }
    std::shared_ptr<JournalSortie> journal_;
    Fin fin_;
    std::string enCours_;
};

void JournalSortie::finitSon() {
    std::lock_guard lock(mutex_);
    if (sortie_)
        QMetaObject::invokeMethod(
            sortie_, [o = sortie_] { o->finit(); }, Qt::QueuedConnection);
}

class ServiceSonTest : public ::testing::Test {
protected:
    // A margin far beyond any test: a call that waits when it should not is plain to see.
    ServiceSon& service(std::chrono::milliseconds marge = 60s) {
        service_ = std::make_unique<ServiceSon>(
            [journal = journal_] {
                journal->attendsLiberation();
                return std::make_unique<FausseSortie>(journal);
            },
            marge);
        return *service_;
    }
    // How long a call took, for calls that must not wait for a cue they started.
    template <typename F> static std::chrono::microseconds chronometre(F&& call) {
        const auto start = Clock::now();
        call();
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    }
    void TearDown() override {
        journal_->libereSortie();
        service_.reset();
    }

    std::shared_ptr<JournalSortie> journal_ = std::make_shared<JournalSortie>();
    std::unique_ptr<ServiceSon> service_;
};

using Evenements = std::vector<std::string>;

// The threads of this process the system still runs under the sound thread's name.
int filsSonRestants() {
    int left = 0;
    for (const QString& tache :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile commande(QStringLiteral("/proc/self/task/%1/comm").arg(tache));
        if (commande.open(QIODevice::ReadOnly) && commande.readAll().trimmed() == "Sons")
            ++left;
    }
    return left;
}

} // namespace

TEST_F(ServiceSonTest, MakesTheOutputOnItsOwnThreadWhenStarted) {
    service().demarre();
    ASSERT_TRUE(journal_->attendsEvenement("made"));
    EXPECT_NE(journal_->filSon_, std::this_thread::get_id());
    EXPECT_EQ(journal_->evenements(), Evenements{"made"}) << "no cue is played by starting";
}

TEST_F(ServiceSonTest, PlaysACueAskedForBeforeItWasStarted) {
    service().Joue_Son("BONJOUR", false);
    ASSERT_TRUE(journal_->attendsEvenement("play BONJOUR"));
    EXPECT_NE(journal_->filSon_, std::this_thread::get_id());
}

TEST_F(ServiceSonTest, ReturnsFromABackgroundCueBeforeItHasEnded) {
    auto& sons = service();
    sons.demarre();
    ASSERT_TRUE(journal_->attendsEvenement("made"));
    const auto ecoule = chronometre([&] { sons.Joue_Son("NIVSUP", false); });
    EXPECT_LT(ecoule, dureeDe("NIVSUP"));
    ASSERT_TRUE(journal_->attendsEvenement("play NIVSUP"));
}

TEST_F(ServiceSonTest, EachCueCutsTheOneStillSounding) {
    struct Cas {
        const char* first;
        const char* second;
    };
    for (const Cas& c :
         std::vector<Cas>{{"BONJOUR", "BRAVO"}, {"NIVSUP", "NIVSUP"}, {"ESSAYEZ", "BONJOUR"}}) {
        journal_ = std::make_shared<JournalSortie>();
        auto& sons = service();
        sons.Joue_Son(c.first, false);
        ASSERT_TRUE(journal_->attendsEvenement(std::string("play ") + c.first));
        sons.Joue_Son(c.second, false);
        ASSERT_TRUE(journal_->attends([](const Evenements& e) { return e.size() >= 4; }));
        EXPECT_EQ(journal_->evenements(), (Evenements{"made", std::string("play ") + c.first,
                                                      "stop", std::string("play ") + c.second}))
            << c.first << " then " << c.second;
    }
}

TEST_F(ServiceSonTest, NivsupRightAfterExcellentIsWhatIsHeard) {
    auto& sons = service();
    sons.Joue_Son("EXCELLENT", false);
    sons.Joue_Son("NIVSUP", false);
    ASSERT_TRUE(journal_->attendsEvenement("play NIVSUP"));
    const Evenements evenements = journal_->evenements();
    // EXCELLENT may never have reached the output; if it did, it was stopped first.
    const auto excellent = std::find(evenements.begin(), evenements.end(), "play EXCELLENT");
    if (excellent != evenements.end()) {
        EXPECT_EQ(*std::next(excellent), "stop");
    }
    EXPECT_EQ(evenements.back(), "play NIVSUP");
}

TEST_F(ServiceSonTest, AWaitedCueReturnsOnlyOnceItHasEnded) {
    auto& sons = service();
    sons.Joue_Son("ESSAYEZ", false);
    ASSERT_TRUE(journal_->attendsEvenement("play ESSAYEZ"));

    std::thread server([journal = journal_] {
        if (journal->attendsEvenement("play ABIENTOT")) {
            std::this_thread::sleep_for(50ms);
            journal->finitSon();
        }
    });
    sons.Joue_Son("ABIENTOT", true);
    const Evenements atReturn = journal_->evenements();
    server.join();
    EXPECT_EQ(atReturn,
              (Evenements{"made", "play ESSAYEZ", "stop", "play ABIENTOT", "ended ABIENTOT"}));
}

TEST_F(ServiceSonTest, AWaitedCueThatCannotBePlayedReturnsAtOnce) {
    journal_->jouable_ = false;
    auto& sons = service();
    sons.demarre();
    ASSERT_TRUE(journal_->attendsEvenement("made"));
    const auto ecoule = chronometre([&] { sons.Joue_Son("ABIENTOT", true); });
    EXPECT_LT(ecoule, dureeDe("ABIENTOT"));
}

TEST_F(ServiceSonTest, AnUnknownCueIsNotHeardAndOnlySilencesTheOneSounding) {
    auto& sons = service();
    sons.Joue_Son("BRAVO", false);
    ASSERT_TRUE(journal_->attendsEvenement("play BRAVO"));
    const auto ecoule = chronometre([&] { sons.Joue_Son("INCONNU", true); });
    EXPECT_LT(ecoule, 500ms);
    ASSERT_TRUE(journal_->attendsEvenement("stop"));
    EXPECT_EQ(journal_->evenements(), (Evenements{"made", "play BRAVO", "stop"}));
}

TEST_F(ServiceSonTest, ASilentSoundSideHoldsABackgroundCallerNotAtAll) {
    journal_->retientSortie();
    auto& sons = service();
    const auto ecoule = chronometre([&] {
        sons.demarre();
        sons.Joue_Son("BONJOUR", false);
        sons.Joue_Son("BRAVO", false);
    });
    EXPECT_LT(ecoule, dureeDe("BONJOUR"));
    EXPECT_EQ(journal_->evenements(), Evenements{});
}

TEST_F(ServiceSonTest, ASilentSoundSideHoldsAWaitedCallerForTheCueLengthAndMarginOnly) {
    journal_->retientSortie();
    constexpr auto marge = 200ms;
    auto& sons = service(marge);
    const auto ecoule = chronometre([&] { sons.Joue_Son("ABIENTOT", true); });
    EXPECT_GE(ecoule, dureeDe("ABIENTOT") + marge);
    EXPECT_LT(ecoule, dureeDe("ABIENTOT") + marge + 1s);
    EXPECT_EQ(journal_->evenements(), Evenements{});
}

TEST_F(ServiceSonTest, ACueAskedForBeforeTheSoundSideWasReadyIsPlayedOnceItIs) {
    // A cold start slower than the cue itself: the greeting is still heard, late but whole.
    journal_->retientSortie();
    auto& sons = service();
    const auto asked = Clock::now();
    sons.Joue_Son("BONJOUR", false);
    std::this_thread::sleep_until(asked + dureeDe("BONJOUR") + 100ms);
    journal_->libereSortie();
    ASSERT_TRUE(journal_->attendsEvenement("play BONJOUR"));
    EXPECT_EQ(journal_->evenements(), (Evenements{"made", "play BONJOUR"}));
}

TEST_F(ServiceSonTest, OnlyTheLatestCueAskedForBeforeTheSoundSideWasReadyIsPlayed) {
    journal_->retientSortie();
    auto& sons = service();
    sons.Joue_Son("BONJOUR", false);
    sons.Joue_Son("EXCELLENT", false);
    sons.Joue_Son("NIVSUP", false);
    journal_->libereSortie();
    ASSERT_TRUE(journal_->attendsEvenement("play NIVSUP"));
    // Something asked for after NIVSUP shows the sound side had nothing else queued.
    sons.Joue_Son("INCONNU", false);
    ASSERT_TRUE(journal_->attendsEvenement("stop"));
    EXPECT_EQ(journal_->evenements(), (Evenements{"made", "play NIVSUP", "stop"}));
}

TEST_F(ServiceSonTest, EndingTheServiceSilencesTheCueAndDropsTheOutputOnItsThread) {
    auto& sons = service();
    sons.Joue_Son("NIVSUP", false);
    ASSERT_TRUE(journal_->attendsEvenement("play NIVSUP"));
    service_.reset();
    EXPECT_EQ(journal_->evenements(), (Evenements{"made", "play NIVSUP", "stop", "gone"}));
}

// Qt's thread ends its event loop, then its own data is let go by the system thread: a program
// that leaves right after the service must not find that thread still running.
TEST_F(ServiceSonTest, EndingTheServiceLeavesItsThreadGoneFromTheSystem) {
    for (int i = 0; i < 200; ++i) {
        auto& sons = service();
        sons.demarre();
        ASSERT_TRUE(journal_->attendsEvenement("made"));
        service_.reset();
        ASSERT_EQ(filsSonRestants(), 0) << "after service " << i + 1;
        journal_ = std::make_shared<JournalSortie>();
    }
}

TEST_F(ServiceSonTest, EndingTheServiceDoesNotWaitForASilentSoundSide) {
    journal_->retientSortie();
    auto& sons = service();
    sons.Joue_Son("BONJOUR", false);
    const auto ecoule = chronometre([&] { service_.reset(); });
    EXPECT_LT(ecoule, ServiceSon::AttenteArret + 1s);
    // The abandoned thread is let go: it makes its output, finds nothing to play and ends.
    journal_->libereSortie();
    ASSERT_TRUE(journal_->attendsEvenement("gone"));
    EXPECT_EQ(journal_->evenements(), (Evenements{"made", "gone"}));
}
