/*
 * Watches the X display for drawing, to tell when a program's picture has settled and what its
 * peak memory was by then. The constructor subscribes to damage on the root window; dessinAvant
 * turns the event stream into a yes or no before a deadline, and attendImage and vide both loop on
 * it. Events wait in the connection's queue, so drawing from before a call still counts unless
 * vide has consumed it. Drawing by any program counts: the pid serves only to read memory.
 */
#include "EcranCalme.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tavrel::bench {

// Peak resident set from the kernel: "VmHWM: 5120 kB" gives 5120, as stol skips the blanks and
// stops at the unit. Returns -1 when the process is gone or the line is absent.
long pointeResidenteKio(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::stol(ligne.substr(6));
    return -1;
}

namespace {

// The server assigns this base at run time; the constructor stores it before any event is read.
std::uint8_t premierEvenementDamage = 0;

// Smaller drawing is a clock or a cursor ticking over a finished frame, not the frame itself.
constexpr int SurfaceMinimale = 128 * 64;

} // namespace

EcranCalme::EcranCalme() {
    connexion_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connexion_))
        throw std::runtime_error("no X server on $DISPLAY");
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connexion_, &xcb_damage_id);
    if (!ext || !ext->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    premierEvenementDamage = ext->first_event;
    std::free(xcb_damage_query_version_reply(
        connexion_,
        xcb_damage_query_version(connexion_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data->root;
    // Raw rectangles report each drawing operation, so no damage region has to be subtracted to
    // get further events.
    xcb_damage_create(connexion_, xcb_generate_id(connexion_), racine,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connexion_);
}

EcranCalme::~EcranCalme() {
    xcb_disconnect(connexion_);
}

bool EcranCalme::dessinAvant(Horloge::time_point jusqua) {
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connexion_)) {
            bool dessin = false;
            // The mask drops the top bit, which marks events sent by another client.
            if ((e->response_type & 0x7F) == premierEvenementDamage + XCB_DAMAGE_NOTIFY) {
                const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
                // Rectangles are judged singly, not summed: 100 x 80 is ignored, 128 x 64 counts.
                dessin = int(d->area.width) * int(d->area.height) >= SurfaceMinimale;
            }
            std::free(e);
            if (dessin)
                return true;
        }
        if (xcb_connection_has_error(connexion_))
            throw std::runtime_error("lost the X server");
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(jusqua - Horloge::now());
        if (reste.count() <= 0)
            return false;
        // The cast rounds down, so 3.7 ms left becomes 3 and the poll waits 4, rather than waking
        // early. Its result is not needed, since the loop checks both queue and clock again.
        pollfd p{xcb_get_file_descriptor(connexion_), POLLIN, 0};
        ::poll(&p, 1, int(reste.count()) + 1);
    }
}

std::optional<EcranCalme::Image> EcranCalme::attendImage(pid_t pid, std::chrono::milliseconds calme,
                                                         std::chrono::milliseconds delai) {
    if (!dessinAvant(Horloge::now() + delai))
        return std::nullopt;
    Image image{Horloge::now(), pointeResidenteKio(pid)};
    // A program that never stops drawing (a blinking cursor) is taken as done after `delai`.
    const auto plafond = image.derniere + delai;
    // Each drawing restarts the quiet period. With calme at 500 ms and drawings at 2.0 and 2.3 s,
    // the wait ends at 2.8 s but derniere stays 2.3.
    while (image.derniere < plafond && dessinAvant(Horloge::now() + calme))
        image = {Horloge::now(), pointeResidenteKio(pid)};
    return image;
}

// Has no ceiling, so it returns only once the screen stays quiet for calme.
void EcranCalme::vide(std::chrono::milliseconds calme) {
    while (dessinAvant(Horloge::now() + calme)) {
    }
}

} // namespace tavrel::bench
