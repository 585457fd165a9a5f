#pragma once
// Where the sound service sends its cues: the sound server through Qt Multimedia, or a fake
// in the tests. An output is made, used and destroyed on the sound thread only.

#include "Wave.h"

#include <functional>
#include <memory>

namespace tavrel {

class SoundOutput {
public:
    using Ended = std::function<void()>;

    virtual ~SoundOutput() = default;

    // Starts the wave at once, cutting whatever is sounding. Returns false when the wave cannot
    // be played; otherwise calls `ended` once, on the sound thread, when the wave has been heard
    // to its end or broke off (never after stop() or a later play()).
    virtual bool play(const Wave& wave, Ended ended) = 0;

    // Silences the wave sounding, if any.
    virtual void stop() = 0;

    // Whether the output can be used now without blocking; asked before each cue.
    virtual bool usable() { return true; }
};

// Called on the sound thread; may block while a sound server is slow to answer, and may return
// null when there is no way to play sound at all.
using SoundOutputFactory = std::function<std::unique_ptr<SoundOutput>()>;

} // namespace tavrel
