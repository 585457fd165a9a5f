#pragma once
// Font work done on a thread of its own while the main thread does something else: first the
// system's font configuration, read while the application connects to the display (made before
// the QApplication, joined before the first font); then Qt's list of the system's fonts, filled
// while the window is built (the first text measured or drawn waits for it, under Qt's lock).
// Every caption of the board is text, and both would otherwise hold up the first frame.

#include <thread>

namespace tavrel {

class PolicesEnFond {
public:
    PolicesEnFond();
    ~PolicesEnFond(); // joins, if attends() was not called
    PolicesEnFond(const PolicesEnFond&) = delete;
    PolicesEnFond& operator=(const PolicesEnFond&) = delete;

    // Returns once the work under way is done; true if the configuration could be read.
    bool attends();

    // Once the QApplication exists and the configuration is read: fills Qt's font database.
    // Join with attends() before the QApplication goes.
    void remplitBaseQt();

private:
    std::thread fil_;
    bool lue_ = false;
};

} // namespace tavrel
