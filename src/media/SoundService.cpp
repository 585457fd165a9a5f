#include "SoundService.h"

#include "SoundBackend.h"
#include "SoundThread.h"

#include <QDeadlineTimer>

#include <utility>
#include <vector>

namespace tavrel {

namespace {

// Sound threads stuck in a server that never answers, kept until the process ends. The list
// is never destroyed: destroying a thread that still runs would abort the exit.
std::vector<std::unique_ptr<SoundThread>>& threadsEnAttente() {
    static auto* threads = new std::vector<std::unique_ptr<SoundThread>>();
    return *threads;
}

} // namespace

SoundService::SoundService(QObject* parent)
    : SoundService(soundBackendFactory(), kWaitMargin, parent) {}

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
        // destroyed: park it, with the mailbox it shares, until the end of the process.
        threadsEnAttente().push_back(std::move(thread_));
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
