#pragma once
// The end a system asks of a program by a signal: SIGTERM (a shut-down, a task manager), SIGHUP
// (its terminal gone) or SIGINT (Ctrl+C in a terminal). Each is taken like the session's end, the
// game to resume and the records saved, instead of the program dying where it stands. The signal
// only writes a byte to a socket; the end runs in the event loop, where Qt may be called.

#include <QObject>

#include <array>
#include <functional>

class QSocketNotifier;

namespace tavrel {

class FinParSignal : public QObject {
    Q_OBJECT
public:
    // `fin` runs in the event loop at each signal received; it must allow being called again.
    // One object at a time: a second one refuses the signals (actif() is false).
    explicit FinParSignal(std::function<void()> fin, QObject* parent = nullptr);
    ~FinParSignal() override;

    bool actif() const { return notificateur_ != nullptr; }

private:
    std::function<void()> fin_;
    QSocketNotifier* notificateur_ = nullptr;
};

} // namespace tavrel
