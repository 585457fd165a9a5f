#include "SoundPlayer.h"

#include <utility>

namespace tavrel {

SoundPlayer::SoundPlayer(std::shared_ptr<SoundMailbox> mailbox, SoundOutputFactory factory)
    : mailbox_(std::move(mailbox)), factory_(std::move(factory)) {}

SoundPlayer::~SoundPlayer() {
    cut();
    output_.reset();
    // Requests that came too late to be played must not keep anyone waiting.
    if (auto left = mailbox_->take(); left && left->waiter)
        left->waiter->release();
}

void SoundPlayer::setUp() {
    if (!output_ && factory_)
        output_ = factory_();
}

void SoundPlayer::cut() {
    if (output_)
        output_->stop();
    if (auto waiter = std::exchange(sounding_, nullptr))
        waiter->release();
}

void SoundPlayer::process() {
    auto request = mailbox_->take();
    if (!request)
        return;
    setUp(); // again, if the output could not be made before
    if (!output_ || !output_->usable()) {
        // Nothing can be heard: let whoever waits go at once.
        if (auto waiter = std::exchange(sounding_, nullptr))
            waiter->release();
        if (request->waiter)
            request->waiter->release();
        return;
    }
    cut();
    const auto& waiter = request->waiter;
    // A cue whose time has passed while the thread was held up would only be heard late.
    const bool timely =
        request->wave && SoundWaiter::Clock::now() < request->issued + request->wave->duration();
    const bool playing = output_ && timely && output_->play(*request->wave, [waiter] {
        if (waiter)
            waiter->release();
    });
    if (playing)
        sounding_ = waiter;
    else if (waiter)
        waiter->release();
}

} // namespace tavrel
