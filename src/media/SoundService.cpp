#include "SoundService.h"

#include "SoundOutputQt.h"
#include "SoundThread.h"

#include <QDeadlineTimer>

#include <utility>

namespace tavrel {

SoundService::SoundService(QObject* parent)
    : SoundService(&SoundOutputQt::make, kWaitMargin, parent) {}

SoundService::SoundService(SoundOutputFactory factory, std::chrono::milliseconds waitMargin,
                           QObject* parent)
    : QObject(parent), factory_(std::move(factory)), waitMargin_(waitMargin) {}

SoundService::~SoundService() {
    if (!thread_)
        return;
    // Silence, in place of any cue not yet taken up, then let the thread end.
    mailbox_->post(SoundRequest{});
    thread_->quit();
    if (!thread_->wait(QDeadlineTimer(kShutdownWait.count()))) {
        // The thread is held inside Qt Multimedia by a server that does not answer. Waiting
        // for it would freeze the program's exit, and a running QThread must not be
        // destroyed: leave it, with the mailbox it shares, to the end of the process.
        (void)thread_.release();
    }
}

void SoundService::demarre() {
    if (thread_)
        return;
    thread_ = std::make_unique<SoundThread>(mailbox_, factory_);
    thread_->start();
}

void SoundService::Joue_Son(const QString& nom, bool attendre) {
    demarre();
    SoundRequest request;
    request.wave = catalog_.find(nom);
    request.issued = Clock::now();
    if (!attendre || !request.wave) {
        mailbox_->post(std::move(request));
        return;
    }
    auto waiter = std::make_shared<SoundWaiter>();
    const auto deadline = request.issued + request.wave->duration() + waitMargin_;
    request.waiter = waiter;
    mailbox_->post(std::move(request));
    waiter->waitUntil(deadline);
}

} // namespace tavrel
