#pragma once
// Reads the system's font configuration on a thread of its own while the application connects
// to the display: the first text the window measures would otherwise wait for it, and every
// caption of the board is text. Made before the QApplication, joined before the first font.

#include <thread>

namespace tavrel {

class PolicesEnFond {
public:
    PolicesEnFond();
    ~PolicesEnFond(); // joins, if attends() was not called
    PolicesEnFond(const PolicesEnFond&) = delete;
    PolicesEnFond& operator=(const PolicesEnFond&) = delete;

    // Returns once the configuration is read; true if it could be.
    bool attends();

private:
    std::thread fil_;
    bool lue_ = false;
};

} // namespace tavrel
