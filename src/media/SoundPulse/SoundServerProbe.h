#pragma once
// Whether the PulseAudio server answers, asked with a deadline of our own. The simple API waits
// without one for a server that accepted the connection but never answers (a stopped process):
// it is only let near a server that has just answered.

#include <chrono>

namespace tavrel {

enum class SoundServer {
    Answers, // ready for clients
    Absent,  // nothing to connect to, or the connection was refused
    Silent,  // connected, and no answer before the deadline
};

SoundServer probeSoundServer(std::chrono::milliseconds limit);

} // namespace tavrel
