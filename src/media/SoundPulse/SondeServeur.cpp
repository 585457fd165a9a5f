/*
 * Opens a short-lived PulseAudio connection on a main loop of its own and turns that loop by hand
 * until the context is ready, has failed or the time runs out. The caller's thread is held
 * meanwhile, and both objects are released on return.
 */
#include "SondeServeur.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <memory>

namespace tavrel {

namespace {

struct LibereBoucle {
    void operator()(pa_mainloop* m) const { pa_mainloop_free(m); }
};
struct LacheContexte {
    void operator()(pa_context* c) const {
        pa_context_disconnect(c);
        pa_context_unref(c);
    }
};

} // namespace

ServeurSon sondeServeur(std::chrono::milliseconds limite) {
    using Clock = std::chrono::steady_clock;
    const auto echeance = Clock::now() + limite;
    const std::unique_ptr<pa_mainloop, LibereBoucle> boucle(pa_mainloop_new());
    if (!boucle)
        return ServeurSon::Absent;
    // Declared after the loop so that it is destroyed first: disconnecting still uses the loop's
    // API.
    const std::unique_ptr<pa_context, LacheContexte> contexte(
        pa_context_new(pa_mainloop_get_api(boucle.get()), "Tavrel"));
    if (!contexte ||
        pa_context_connect(contexte.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return ServeurSon::Absent;

    for (;;) {
        switch (pa_context_get_state(contexte.get())) {
        case PA_CONTEXT_READY:
            return ServeurSon::Repond;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            return ServeurSon::Absent;
        default:
            break;
        }
        // Reckoned after the state is read, so a context found ready counts even at the deadline.
        // Leaving at zero or below also keeps a negative timeout, which means waiting without end,
        // from pa_mainloop_prepare.
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(echeance - Clock::now());
        if (left.count() <= 0)
            return ServeurSon::Muet;
        if (pa_mainloop_prepare(boucle.get(), int(left.count())) < 0 ||
            pa_mainloop_poll(boucle.get()) < 0 || pa_mainloop_dispatch(boucle.get()) < 0)
            return ServeurSon::Absent;
    }
}

} // namespace tavrel
