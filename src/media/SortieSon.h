#pragma once
// Where the sound service sends its cues: the sound server through the back-end module, or a
// fake in the tests. An output is made, used and destroyed on the sound thread only.

#include "Onde.h"

#include <QtPlugin>

#include <functional>
#include <memory>

namespace tavrel {

class SortieSon {
public:
    using Fin = std::function<void()>;

    virtual ~SortieSon() = default;

    // Starts the wave at once, cutting whatever is sounding. Returns false when the wave cannot
    // be played; otherwise calls `fin` once, on the sound thread, when the wave has been heard
    // to its end or broke off (never after arrete() or a later joue()).
    virtual bool joue(const Onde& onde, Fin fin) = 0;

    // Silences the wave sounding, if any.
    virtual void arrete() = 0;
};

// Called on the sound thread; may block while a sound server is slow to answer, and may return
// null when there is no way to play sound at all.
using FabriqueSortie = std::function<std::unique_ptr<SortieSon>()>;

// What the back-end module gives the program: everything that talks to the sound server lives
// there, so that none of it is loaded before the window's first frame.
class ExtensionSortie {
public:
    virtual ~ExtensionSortie() = default;
    // A new output; made at once, whatever the server's state.
    virtual std::unique_ptr<SortieSon> cree() = 0;
};

inline constexpr char FichierModuleSon[] = "libtavrel_sound_pulse.so";

} // namespace tavrel

// Changed whenever SortieSon, Onde or the plugin change shape: a module from another build is
// then refused rather than called.
#define TAVREL_SOUND_PLUGIN_IID "io.github.tavrel.SoundOutputPlugin/2"
Q_DECLARE_INTERFACE(tavrel::ExtensionSortie, TAVREL_SOUND_PLUGIN_IID)
