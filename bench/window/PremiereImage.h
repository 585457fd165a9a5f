#pragma once
// What a timed child program reports once its first frame is on screen, in one line:
// "peint <steady clock, ns> <peak resident KiB>", after which it leaves; with the argument
// --reste it stays on screen until it is ended, so that the screen can be watched too.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace tavrel::bench {

// VmHWM of /proc/self/status: the most memory the process has held resident so far.
inline long pointeResidenteKio() {
    std::ifstream status("/proc/self/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::stol(ligne.substr(6));
    return -1;
}

// Call signale() from the first paint. The paint ends with the copy to the screen; the first
// event the loop delivers afterwards is this one, posted ahead of any other (high priority), so
// work the program queued for after its first frame is not counted in.
class TemoinImage : public QObject {
public:
    void signale() {
        if (!signale_) {
            signale_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
    }

protected:
    void customEvent(QEvent*) override {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        std::printf("peint %lld %ld\n", static_cast<long long>(ns), pointeResidenteKio());
        std::fflush(stdout);
        if (!QCoreApplication::arguments().contains(QStringLiteral("--reste")))
            QCoreApplication::exit(0);
    }

private:
    bool signale_ = false;
};

} // namespace tavrel::bench
