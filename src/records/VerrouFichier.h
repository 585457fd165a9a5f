#pragma once
// The lock that keeps two copies of the game from interleaving a read and a write of the
// records file: an advisory lock (flock) on "<file>.lock". The kernel drops it when its holder
// ends, however it ends, so a lock left by a killed copy, an empty lock file or one written by
// another host is no lock at all and is taken at once; a lock held by a live copy is never taken
// from it. The lock file is removed as the lock is released, so none stays behind.

#include <QString>

#include <chrono>

namespace tavrel {

class VerrouFichier {
public:
    enum class Etat {
        Pris,      // held by this object
        Occupe,    // a live process holds it, still after the wait
        Etranger,  // something that is not a lock file is in its place (a folder, say)
        Impossible // the lock file cannot be made: the folder cannot be written
    };

    // Tries for the lock on `chemin` + ".lock" until it is had, or `attente` has passed.
    VerrouFichier(const QString& chemin, std::chrono::milliseconds attente);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;

    Etat etat() const { return etat_; }
    bool pris() const { return etat_ == Etat::Pris; }
    // Where the lock lives, for the messages.
    const QString& chemin() const { return chemin_; }

    static QString cheminVerrou(const QString& chemin) { return chemin + QStringLiteral(".lock"); }

private:
    Etat essaie(); // one attempt, without waiting

    QString chemin_;
    int fd_ = -1;
    Etat etat_ = Etat::Occupe;
};

} // namespace tavrel
