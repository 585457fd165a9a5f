#include "ServiceSon.h"

#include "ModuleSon.h"
#include "OuvrierSon.h"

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
struct Garee {
    std::unique_ptr<QThread> fil;
    std::unique_ptr<OuvrierSon> ouvrier;
};
std::vector<Garee>& garees() {
    static auto* fils = new std::vector<Garee>();
    return *fils;
}

// Qt runs its threads detached: wait() returns once the thread's event loop has ended, before
// the system thread has let go of Qt's data for it. A program leaving right then would tear Qt
// down under that thread: wait until the system no longer runs it.
void attendsDisparition(int idSysteme, const QDeadlineTimer& echeance) {
    while (idSysteme != 0 && ::tgkill(::getpid(), idSysteme, 0) == 0 && !echeance.hasExpired())
        QThread::yieldCurrentThread();
}

} // namespace

ServiceSon::ServiceSon(QObject* parent) : ServiceSon(fabriqueDuModule(), MargeAttente, parent) {}

ServiceSon::ServiceSon(FabriqueSortie fabrique, std::chrono::milliseconds margeAttente,
                       QObject* parent)
    : QObject(parent), fabrique_(std::move(fabrique)), margeAttente_(margeAttente) {}

ServiceSon::~ServiceSon() {
    if (!fil_)
        return;
    ++*dernier_; // any cue not yet taken up is no longer the latest
    QMetaObject::invokeMethod(ouvrier_.get(), &OuvrierSon::arrete, Qt::QueuedConnection);
    const QDeadlineTimer echeance(AttenteArret.count());
    if (fil_->wait(echeance)) {
        attendsDisparition(idSysteme_->load(), echeance);
    } else {
        // The thread is held up by a server that does not answer. Waiting for it would freeze
        // the program's exit, and a running QThread must not be destroyed: it goes on alone,
        // ends once the server lets it go, and is kept until the end of the process.
        garees().push_back({std::move(fil_), std::move(ouvrier_)});
    }
}

void ServiceSon::demarre() {
    if (fil_)
        return;
    fil_ = std::make_unique<QThread>();
    fil_->setObjectName(QStringLiteral("Sons"));
    ouvrier_ = std::make_unique<OuvrierSon>(fabrique_, dernier_);
    ouvrier_->moveToThread(fil_.get());
    QObject::connect(
        fil_.get(), &QThread::started, fil_.get(), [id = idSysteme_] { id->store(::gettid()); },
        Qt::DirectConnection);
    fil_->start();
    QMetaObject::invokeMethod(ouvrier_.get(), &OuvrierSon::prepare, Qt::QueuedConnection);
}

void ServiceSon::Joue_Son(const QString& nom, bool attendre) {
    demarre();
    std::optional<Onde> onde = catalogue_.trouve(nom);
    const auto auPlus = onde ? onde->duree() + margeAttente_ : std::chrono::microseconds(0);
    FinSon fin = attendre && onde ? std::make_shared<QSemaphore>() : nullptr;
    const std::uint64_t numero = ++*dernier_;
    QMetaObject::invokeMethod(
        ouvrier_.get(),
        [w = ouvrier_.get(), onde = std::move(onde), numero, fin] { w->joue(onde, numero, fin); },
        Qt::QueuedConnection);
    if (fin)
        fin->tryAcquire(1, std::chrono::ceil<std::chrono::milliseconds>(auPlus));
}

} // namespace tavrel
