#pragma once
// Whether the PulseAudio server answers, asked with a deadline of our own. The simple API waits
// without one for a server that accepted the connection but never answers (a stopped process):
// it is only let near a server that has just answered.

#include <chrono>

namespace tavrel {

enum class ServeurSon {
    Repond, // ready for clients
    Absent, // nothing to connect to, or the connection was refused
    Muet,   // connected, and no answer before the deadline
};

ServeurSon sondeServeur(std::chrono::milliseconds limite);

} // namespace tavrel
