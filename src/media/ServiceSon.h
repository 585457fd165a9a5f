#pragma once
// The game's sound cues ("BONJOUR", "BRAVO", ...), played from the images embedded in the
// program. Everything that talks to the sound server runs on a thread of its own, so that a
// missing, broken or silent server never holds up the game: a cue that cannot be played is
// simply not heard.

#include "CatalogueSons.h"
#include "SortieSon.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

class QThread;

namespace tavrel {

class OuvrierSon;

class ServiceSon : public QObject {
    Q_OBJECT

public:
    // How long past its own length a waited cue may keep the caller.
    static constexpr std::chrono::milliseconds MargeAttente{1500};
    // How long the destructor gives the sound thread to finish.
    static constexpr std::chrono::milliseconds AttenteArret{500};

    // Cues through the sound back-end module, which the sound thread loads (ModuleSon).
    explicit ServiceSon(QObject* parent = nullptr);
    // For tests: another output, another margin.
    ServiceSon(FabriqueSortie fabrique, std::chrono::milliseconds margeAttente,
               QObject* parent = nullptr);
    ~ServiceSon() override;

    // Starts the sound thread, which meets the sound server; a no-op once done. Joue_Son
    // calls it too, so a cue asked for before it is still played.
    void demarre();

    // Starts the named cue at once, cutting the one still sounding. With attendre, returns
    // when the cue has ended, at once when it cannot be played, and in any case no later than
    // its length plus MargeAttente; otherwise returns at once.
    void Joue_Son(const QString& nom, bool attendre);

private:
    FabriqueSortie fabrique_;
    std::chrono::milliseconds margeAttente_;
    CatalogueSons catalogue_;
    std::shared_ptr<std::atomic<std::uint64_t>> dernier_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::unique_ptr<QThread> fil_;
    std::unique_ptr<OuvrierSon> ouvrier_; // lives on fil_; destroyed once fil_ has ended
    // The system's id of fil_, which the thread itself writes once running.
    std::shared_ptr<std::atomic<int>> idSysteme_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace tavrel
