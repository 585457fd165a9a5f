#pragma once
// A process a test starts dies with the test program, even when the program is stopped before
// it could end the process itself (a ctest time-out, SIGTERM, Ctrl+C): the saver in a loop would
// otherwise run for ever.

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>

namespace tavrel::test {

inline void lieAuProgramme(QProcess& processus) {
    const pid_t programme = ::getpid();
    processus.setChildProcessModifier([programme] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program ended between the fork and here: no signal will come.
        if (::getppid() != programme)
            ::_exit(1);
    });
}

} // namespace tavrel::test
