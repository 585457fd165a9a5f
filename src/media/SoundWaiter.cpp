/*
 * Latches a flag under a mutex, so a release that comes before the wait is kept and spurious
 * wakeups are ignored.
 */
#include "SoundWaiter.h"

namespace tavrel {

void SoundWaiter::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    cv_.notify_all();
}

bool SoundWaiter::waitUntil(Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return cv_.wait_until(lock, deadline, [this] { return released_; });
}

bool SoundWaiter::released() const {
    std::lock_guard lock(mutex_);
    return released_;
}

} // namespace tavrel
