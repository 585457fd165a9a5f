#pragma once
// Watches the whole X screen for drawing (the DAMAGE extension on the root window, which sees
// every window drawn into, whoever the client): the moment a program's first frame is complete
// is the last drawing of at least 128 x 64 pixels before the screen stays quiet (smaller drawing,
// such as colorcode's running clock, goes on over a finished frame). This times any program
// from the outside, ours and others alike, with the same rule.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace tavrel::bench {

class EcranCalme {
public:
    using Horloge = std::chrono::steady_clock;

    // On $DISPLAY; throws if there is no X server or no DAMAGE extension.
    EcranCalme();
    ~EcranCalme();
    EcranCalme(const EcranCalme&) = delete;
    EcranCalme& operator=(const EcranCalme&) = delete;

    struct Image {
        Horloge::time_point derniere; // the last drawing before the quiet
        long pointeKio;               // the process's peak resident memory at that drawing
    };

    // Waits for drawing, then for `calme` without any (at most `delai` more); reads the peak
    // resident memory of `pid` at each drawing. Nothing when no drawing came within `delai`.
    std::optional<Image> attendImage(pid_t pid, std::chrono::milliseconds calme,
                                     std::chrono::milliseconds delai);

    // Forgets the drawing seen so far, once the screen has been quiet for `calme`.
    void vide(std::chrono::milliseconds calme);

private:
    // True if some drawing came before `jusqua`.
    bool dessinAvant(Horloge::time_point jusqua);

    xcb_connection_t* connexion_ = nullptr;
};

// VmHWM of /proc/<pid>/status in KiB, -1 once the process is gone.
long pointeResidenteKio(pid_t pid);

} // namespace tavrel::bench
