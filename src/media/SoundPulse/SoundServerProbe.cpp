/*
 * Tells a ready server from an absent or a silent one by making a trial connection and stepping
 * its event loop in the calling thread. One deadline, set before the connection starts, covers all
 * the steps, and the connection is dropped whatever the verdict.
 */
#include "SoundServerProbe.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <memory>

namespace tavrel {

namespace {

struct MainloopFree {
    void operator()(pa_mainloop* m) const { pa_mainloop_free(m); }
};
struct ContextUnref {
    void operator()(pa_context* c) const {
        pa_context_disconnect(c);
        pa_context_unref(c);
    }
};

} // namespace

SoundServer probeSoundServer(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    const std::unique_ptr<pa_mainloop, MainloopFree> loop(pa_mainloop_new());
    if (!loop)
        return SoundServer::Absent;
    const std::unique_ptr<pa_context, ContextUnref> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Tavrel"));
    // Without autospawn the probe reports on the server as it stands and does not start one.
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return SoundServer::Absent;

    for (;;) {
        switch (pa_context_get_state(context.get())) {
        case PA_CONTEXT_READY:
            return SoundServer::Answers;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            return SoundServer::Absent;
        default:
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return SoundServer::Silent;
        // The timeout is in microseconds: with a limit of 1000 ms and 300 ms gone, poll is given
        // 700000. An event may leave the context still connecting, so each round waits only for
        // what remains.
        if (pa_mainloop_prepare(loop.get(), int(left.count())) < 0 ||
            pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
            return SoundServer::Absent;
    }
}

} // namespace tavrel
