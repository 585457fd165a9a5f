#include "SoundMailbox.h"

#include <utility>

namespace tavrel {

void SoundMailbox::post(SoundRequest request) {
    std::optional<SoundRequest> replaced;
    {
        std::lock_guard lock(mutex_);
        replaced = std::exchange(pending_, std::move(request));
        // Woken under the lock, so that detach() cannot return while a wake is under way.
        if (wake_)
            wake_();
    }
    if (replaced && replaced->waiter)
        replaced->waiter->release();
}

std::optional<SoundRequest> SoundMailbox::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(pending_, std::nullopt);
}

void SoundMailbox::attach(Wake wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void SoundMailbox::detach() {
    std::lock_guard lock(mutex_);
    wake_ = nullptr;
}

} // namespace tavrel
