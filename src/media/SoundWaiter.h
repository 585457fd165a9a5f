#pragma once
// The end of one cue as the waiting caller sees it: released by the sound thread when the cue
// ends, is cut or cannot be played; waited for with a deadline.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tavrel {

class SoundWaiter {
public:
    using Clock = std::chrono::steady_clock;

    // May be called more than once and from any thread.
    void release();
    // True when released before the deadline.
    bool waitUntil(Clock::time_point deadline);
    bool released() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

} // namespace tavrel
