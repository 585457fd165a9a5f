#include "FinParSignal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrel {

namespace {

constexpr std::array Signaux{SIGTERM, SIGHUP, SIGINT};

// The socket pair the handler writes to, and whether an object owns it.
int tube[2] = {-1, -1};

extern "C" void recu(int) {
    // Only what a signal handler may do: one write, errno kept.
    const int erreur = errno;
    const char octet = 1;
    [[maybe_unused]] const auto n = ::write(tube[1], &octet, 1);
    errno = erreur;
}

} // namespace

FinParSignal::FinParSignal(std::function<void()> fin, QObject* parent)
    : QObject(parent), fin_(std::move(fin)) {
    if (tube[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tube) != 0)
        return;
    notificateur_ = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] {
        char octet = 0;
        if (::read(tube[0], &octet, 1) == 1 && fin_)
            fin_();
    });
    struct sigaction action {};
    action.sa_handler = recu;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : Signaux)
        ::sigaction(s, &action, nullptr);
}

FinParSignal::~FinParSignal() {
    if (!notificateur_)
        return;
    for (const int s : Signaux)
        std::signal(s, SIG_DFL);
    delete notificateur_;
    ::close(tube[0]);
    ::close(tube[1]);
    tube[0] = tube[1] = -1;
}

} // namespace tavrel
