#pragma once
// The keeper of TAVREL.INI while the game runs: the file is read once at start-up, and every
// change is then saved at once, in order, on a thread of its own, so that no save ever keeps
// the window from answering, whatever the disk does. A save that fails keeps what it had to
// save for the next one; the player is told once per run what cannot be kept, and where.

#include "Enregistrement.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace tavrel {

class GardienTavrel : public QObject {
    Q_OBJECT
public:
    explicit GardienTavrel(QString chemin);
    // Every save asked for is done first.
    ~GardienTavrel() override;

    const QString& chemin() const { return chemin_; }
    const IdentiteCopie& copie() const { return copie_; }

    // The file as it was at start-up: read at the first call (killed saves' leftovers removed,
    // a file too big to be a records file moved aside), then the same every time.
    const Bilan& charge();

    // Asks for a save of `d`; returns its number (numbers grow from 1). Saves wait for the one
    // in progress, and several waiting are made one.
    std::uint64_t enregistre(const Demande& d);
    std::uint64_t prochainNumero(); // the number the next save asked for will have
    // Waits until every save asked for is done, or `attente` has passed: the last one's issue
    // (Inchange when none was asked for), nothing if it was not done in time.
    std::optional<Issue> attend(std::chrono::milliseconds attente);
    // The records as the file holds them now, this copy's own saves done first; nothing when the
    // file cannot be read under its lock within `attente`.
    std::optional<Records> relitRecords(std::chrono::milliseconds attente);

    // The player has been told of this kind of failure another way: no notice for it.
    void avisDonne(Issue issue) { avisDonnes_.insert(static_cast<int>(issue)); }

    // How long a save waits for a lock another copy holds (the tests shorten it).
    void setAttenteVerrou(std::chrono::milliseconds attente) {
        const std::lock_guard verrou(m_);
        attenteVerrou_ = attente;
    }

signals:
    // A save is done; told on the keeper's own thread, in order.
    void enregistree(std::uint64_t numero, const tavrel::Bilan& bilan);
    // Something the player must know about the file, in French: once per kind and per run.
    void avis(const QString& texte);

private:
    bool attendFin(std::chrono::milliseconds attente);
    void boucle();
    void signale(std::uint64_t numero, const Bilan& bilan);

    QString chemin_;
    IdentiteCopie copie_;
    std::optional<Bilan> depart_;
    std::set<int> avisDonnes_;
    std::chrono::milliseconds attenteVerrou_ = AttenteVerrou;

    // Shared with the saving thread.
    std::mutex m_;
    std::condition_variable demandes_, faites_;
    std::optional<Demande> enAttente_;
    bool nouvelle_ = false; // a save was asked for since the last attempt
    bool enCours_ = false;
    bool arret_ = false;
    std::uint64_t demandees_ = 0, faitesJusqua_ = 0;
    std::optional<Issue> derniere_;
    std::optional<Records> charges_; // the records as last read or written, for the merge
    std::thread fil_;
};

// What the player is told of a save that could not be done, or of a file moved aside; empty
// when there is nothing to say.
QString avisDe(Issue issue, const QString& chemin, const QString& cible);
QString avisDeplace(const QString& chemin, const QString& nouveauNom);

} // namespace tavrel
