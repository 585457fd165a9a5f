#pragma once
// The sound service's side on the sound thread: makes the output, then plays the cues the
// service hands it through queued calls, each cutting the one before.

#include "SortieSon.h"

#include <QObject>
#include <QSemaphore>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace tavrel {

// The end of one cue as a waiting caller sees it: released once when the cue ends, is cut or
// cannot be played.
using FinSon = std::shared_ptr<QSemaphore>;

class OuvrierSon final : public QObject {
public:
    // `dernier` is the number of the latest cue asked for: the only one worth playing, since each
    // cue cuts the one before.
    OuvrierSon(FabriqueSortie fabrique, std::shared_ptr<const std::atomic<std::uint64_t>> dernier);
    ~OuvrierSon() override;

    // Makes the output if there is none yet; blocks for as long as the sound server takes.
    void prepare();
    // Plays cue number `numero` unless a later one was asked for meanwhile; silences the cue
    // sounding in any case. A cue asked for before the output was ready is played now.
    void joue(std::optional<Onde> onde, std::uint64_t numero, FinSon fin);
    // Silences the cue, drops the output and ends the thread's event loop.
    void arrete();

private:
    void coupe();

    FabriqueSortie fabrique_;
    std::shared_ptr<const std::atomic<std::uint64_t>> dernier_;
    std::unique_ptr<SortieSon> sortie_;
    FinSon enCours_; // the end of the cue now sounding, when someone waits for it
};

} // namespace tavrel
