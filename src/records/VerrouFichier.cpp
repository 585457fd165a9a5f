#include "VerrouFichier.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel {

namespace {

constexpr auto PasAttente = std::chrono::milliseconds(10);

// Who holds it, for a person who finds the file while a save is on: the layout of Qt's own lock
// files (pid, program, host).
QByteArray contenuVerrou() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

VerrouFichier::VerrouFichier(const QString& chemin, std::chrono::milliseconds attente)
    : chemin_(cheminVerrou(chemin)) {
    const auto limite = std::chrono::steady_clock::now() + attente;
    while ((etat_ = essaie()) == Etat::Occupe && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(PasAttente);
}

VerrouFichier::Etat VerrouFichier::essaie() {
    const QByteArray nom = chemin_.toLocal8Bit();
    // No link is followed: a link in the lock's place is something else than our lock file.
    const int fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EINTR)
            return Etat::Occupe;
        return errno == EISDIR || errno == ELOOP || errno == ENXIO ? Etat::Etranger
                                                                   : Etat::Impossible;
    }
    struct stat ouvert {};
    if (::fstat(fd, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
        ::close(fd);
        return Etat::Etranger;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Etat::Occupe;
    }
    // The holder before us may have removed the file between our opening and our locking: the
    // lock is only ours when it is on the file the name gives now.
    struct stat nomme {};
    if (::stat(nom.constData(), &nomme) != 0 || nomme.st_ino != ouvert.st_ino ||
        nomme.st_dev != ouvert.st_dev) {
        ::close(fd);
        return Etat::Occupe;
    }
    const QByteArray qui = contenuVerrou();
    if (::ftruncate(fd, 0) == 0 && ::write(fd, qui.constData(), size_t(qui.size())) < 0) {
        // Who holds the lock is only a courtesy: the lock is held all the same.
    }
    fd_ = fd;
    return Etat::Pris;
}

VerrouFichier::~VerrouFichier() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that whoever opened it meanwhile finds it gone and tries again.
    ::unlink(chemin_.toLocal8Bit().constData());
    ::close(fd_);
}

} // namespace tavrel
