#pragma once
// The game's sound cues ("BONJOUR", "BRAVO", ...), played from the images embedded in the
// program. Everything that talks to the sound server runs on a thread of its own, so that a
// missing, broken or silent server never holds up the game: a cue that cannot be played is
// simply not heard.

#include "SoundCatalog.h"
#include "SoundOutput.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

class QThread;

namespace tavrel {

class SoundWorker;

class SoundService : public QObject {
    Q_OBJECT

public:
    // How long past its own length a waited cue may keep the caller.
    static constexpr std::chrono::milliseconds kWaitMargin{1500};
    // How long the destructor gives the sound thread to finish.
    static constexpr std::chrono::milliseconds kShutdownWait{500};

    // Cues through the sound back-end module, which the sound thread loads (SoundBackend).
    explicit SoundService(QObject* parent = nullptr);
    // For tests: another output, another margin.
    SoundService(SoundOutputFactory factory, std::chrono::milliseconds waitMargin,
                 QObject* parent = nullptr);
    ~SoundService() override;

    // Starts the sound thread, which meets the sound server; a no-op once done. Joue_Son
    // calls it too, so a cue asked for before it is still played.
    void demarre();

    // Starts the named cue at once, cutting the one still sounding. With attendre, returns
    // when the cue has ended, at once when it cannot be played, and in any case no later than
    // its length plus kWaitMargin; otherwise returns at once.
    void Joue_Son(const QString& nom, bool attendre);

private:
    SoundOutputFactory factory_;
    std::chrono::milliseconds waitMargin_;
    SoundCatalog catalog_;
    std::shared_ptr<std::atomic<std::uint64_t>> latest_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<SoundWorker> worker_; // lives on thread_; destroyed once thread_ has ended
    // The system's id of thread_, which the thread itself writes once running.
    std::shared_ptr<std::atomic<int>> systemId_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace tavrel
