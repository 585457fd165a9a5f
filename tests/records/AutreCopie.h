#pragma once
// Another copy of the game in the middle of a save: a process of its own that holds the records
// file's lock until it is ended, for the tests and benchmarks of what a held lock does.

#include "VerrouFichier.h"

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrel::test {

class AutreCopie {
public:
    explicit AutreCopie(const QString& chemin) : verrou_(VerrouFichier::cheminVerrou(chemin)) {
        const QByteArray nom = QFile::encodeName(verrou_);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only what is safe after a fork: the lock, then a wait for the signal that ends it.
            const int fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            for (;;)
                ::pause();
        }
    }
    ~AutreCopie() { termine(); }
    // Whether it holds the lock now.
    bool tient() const {
        const int fd = ::open(QFile::encodeName(verrou_).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return !libre;
    }
    void termine() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    QString verrou_;
    pid_t pid_ = -1;
};

} // namespace tavrel::test
