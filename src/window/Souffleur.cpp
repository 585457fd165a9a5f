/*
 * Each press asks the game for a hint position, marks its row in enCours_ and starts a pool
 * computation. A watcher brings the outcome back to the window's thread, where the game judges it
 * and propositionRendue reports. Several computations can overlap, so calculs_ counts them while
 * enCours_ remembers the latest.
 */
#include "Souffleur.h"

#include "BoitesMessage.h"
#include "EspaceCodes.h"
#include "Jeu.h"
#include "Solveur.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace tavrel {

Souffleur::Souffleur(Jeu& jeu, QObject* parent) : QObject(parent), jeu_(jeu) {}

void Souffleur::demande() {
    std::optional<PositionIndice> position;
    try {
        position = jeu_.Indice();
    } catch (const std::exception& e) {
        afficheErreur(QString::fromUtf8(e.what()));
        return;
    }
    // A press again while the row's proposal is computed waits for it.
    if (!position || enCours_ == position->repere)
        return;
    const RepereIndice pour = position->repere;
    enCours_ = pour;
    ++calculs_;

    using Resultat = std::optional<Proposition>;
    auto* veilleur = new QFutureWatcher<Resultat>(this);
    connect(veilleur, &QFutureWatcherBase::finished, this, [this, veilleur, pour] {
        veilleur->deleteLater();
        --calculs_;
        // With row A still computing when B is asked for, A's end must leave B's mark, or another
        // press would compute B twice.
        if (enCours_ == pour)
            enCours_.reset();
        bool placee = false;
        try {
            // result() rethrows what the worker threw, hence the try; an empty result leaves
            // placee false.
            if (const Resultat p = veilleur->result())
                placee = jeu_.MontreSuggestion(pour, p->rangee);
        } catch (const std::exception& e) {
            afficheErreur(QString::fromUtf8(e.what()));
        }
        emit propositionRendue(placee);
    });
    // The worker gets its own copy of the position: the board may change meanwhile.
    veilleur->setFuture(QtConcurrent::run([position = std::move(*position)]() -> Resultat {
        return ProposeLigne(EspaceDeForme(*position.forme), position.essais);
    }));
}

} // namespace tavrel
