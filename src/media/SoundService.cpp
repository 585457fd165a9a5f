#include "SoundService.h"

#include "SoundBackend.h"
#include "SoundWorker.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tavrel {

namespace {

// Sound threads stuck in a server that never answers, with their workers, kept until the
// process ends. Never destroyed: destroying a thread that still runs would abort the exit.
struct Parked {
    std::unique_ptr<QThread> thread;
    std::unique_ptr<SoundWorker> worker;
};
std::vector<Parked>& parked() {
    static auto* threads = new std::vector<Parked>();
    return *threads;
}

// Qt runs its threads detached: wait() returns once the thread's event loop has ended, before
// the system thread has let go of Qt's data for it. A program leaving right then would tear Qt
// down under that thread: wait until the system no longer runs it.
void waitUntilGone(int systemId, const QDeadlineTimer& deadline) {
    while (systemId != 0 && ::tgkill(::getpid(), systemId, 0) == 0 && !deadline.hasExpired())
        QThread::yieldCurrentThread();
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
    ++*latest_; // any cue not yet taken up is no longer the latest
    QMetaObject::invokeMethod(worker_.get(), &SoundWorker::arrete, Qt::QueuedConnection);
    const QDeadlineTimer deadline(kShutdownWait.count());
    if (thread_->wait(deadline)) {
        waitUntilGone(systemId_->load(), deadline);
    } else {
        // The thread is held up by a server that does not answer. Waiting for it would freeze
        // the program's exit, and a running QThread must not be destroyed: it goes on alone,
        // ends once the server lets it go, and is kept until the end of the process.
        parked().push_back({std::move(thread_), std::move(worker_)});
    }
}

void SoundService::demarre() {
    if (thread_)
        return;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("Sons"));
    worker_ = std::make_unique<SoundWorker>(factory_, latest_);
    worker_->moveToThread(thread_.get());
    QObject::connect(
        thread_.get(), &QThread::started, thread_.get(),
        [id = systemId_] { id->store(::gettid()); }, Qt::DirectConnection);
    thread_->start();
    QMetaObject::invokeMethod(worker_.get(), &SoundWorker::prepare, Qt::QueuedConnection);
}

void SoundService::Joue_Son(const QString& nom, bool attendre) {
    demarre();
    std::optional<Wave> wave = catalog_.find(nom);
    const auto longest = wave ? wave->duration() + waitMargin_ : std::chrono::microseconds(0);
    SoundEnd fin = attendre && wave ? std::make_shared<QSemaphore>() : nullptr;
    const std::uint64_t numero = ++*latest_;
    QMetaObject::invokeMethod(
        worker_.get(),
        [w = worker_.get(), wave = std::move(wave), numero, fin] { w->joue(wave, numero, fin); },
        Qt::QueuedConnection);
    if (fin)
        fin->tryAcquire(1, std::chrono::ceil<std::chrono::milliseconds>(longest));
}

} // namespace tavrel
