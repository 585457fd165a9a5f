#pragma once
// Hands cue requests from the user-interface thread to the sound thread. Only the latest
// request matters, since each cue cuts the one before: a request not yet taken is replaced
// by the next one (and its waiter released), so a sound thread held up by a silent server
// never works through a backlog of stale cues.

#include "SoundWaiter.h"
#include "Wave.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace tavrel {

struct SoundRequest {
    std::optional<Wave> wave;            // none: only silence the cue sounding
    std::shared_ptr<SoundWaiter> waiter; // set when the caller waits for the end
    SoundWaiter::Clock::time_point issued = SoundWaiter::Clock::now();
};

class SoundMailbox {
public:
    using Wake = std::function<void()>;

    // Any thread. Never blocks on the sound thread.
    void post(SoundRequest request);
    std::optional<SoundRequest> take();

    // The sound thread's way to be woken after each post; detach before it goes.
    void attach(Wake wake);
    void detach();

private:
    std::mutex mutex_;
    std::optional<SoundRequest> pending_;
    Wake wake_;
};

} // namespace tavrel
