/*
 * Runs a SoundPlayer in this thread's event loop and turns mailbox notifications into queued calls
 * to it.
 */
#include "SoundThread.h"

#include "SoundPlayer.h"

#include <utility>

namespace tavrel {

SoundThread::SoundThread(std::shared_ptr<SoundMailbox> mailbox, SoundOutputFactory factory)
    : mailbox_(std::move(mailbox)), factory_(std::move(factory)) {
    setObjectName(QStringLiteral("Sons"));
}

void SoundThread::run() {
    SoundPlayer player(mailbox_, factory_);
    player.setUp();
    mailbox_->attach([&player] {
        QMetaObject::invokeMethod(
            &player, [&player] { player.process(); }, Qt::QueuedConnection);
    });
    // Whatever was asked for while the output was being made.
    player.process();
    exec();
    // Must come before player goes out of scope: the attached callback holds a reference to it.
    mailbox_->detach();
}

} // namespace tavrel
