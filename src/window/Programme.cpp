#include "Programme.h"

#include "CommandesTavrel.h"
#include "NumeroPartie.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace tavrel {

namespace {

FichierRecords fichierRecords(const QString& chemin) {
    return chemin.isEmpty() ? FichierRecords() : FichierRecords(chemin);
}

// For tests: TAVREL_NUMERO_PARTIE=N (decimal) gives every game of the run the number N, so that
// a script plays known codes. Unset, each game draws its own number.
Jeu::SourceNumero numerosDuLancement() {
    const char* fixe = std::getenv("TAVREL_NUMERO_PARTIE");
    if (!fixe)
        return {};
    const auto numero = LitNumero(fixe);
    if (!numero) {
        qWarning("TAVREL_NUMERO_PARTIE=%s is not a game number: left aside", fixe);
        return {};
    }
    // One line on the error output, for the script to tell it was taken.
    std::fprintf(stderr, "TAVREL_NUMERO_PARTIE: every game is number %llu\n",
                 static_cast<unsigned long long>(*numero));
    return [n = *numero] { return n; };
}

} // namespace

Programme::Programme(const QString& cheminRecords)
    : effets_(son_), fichier_(fichierRecords(cheminRecords)),
      fenetre_(
          {effets_, fichier_, numerosDuLancement(), [this](bool son) { effets_.setSon(son); }}),
      finParSignal_([this] { termineParSignal(); }) {
    installeTouchesAide(aide_, toucheDe("Aide").key());
    fenetre_.setAide(&aide_);
    QObject::connect(&fenetre_, &TTavrel::fini, [] { QCoreApplication::exit(0); });
    // Queued: the first frame reaches the screen before any of this is done. Nothing can use
    // the dialogs before then: they open only from a click on the painted window or after a
    // won game.
    QObject::connect(
        &fenetre_, &TTavrel::premiereImage, &fenetre_, [this] { creeDialogues(); },
        Qt::QueuedConnection);
    // With the cues off the sound module is not even loaded; the first cue after they are
    // turned on loads it.
    QObject::connect(
        &fenetre_, &TTavrel::premiereImage, &son_,
        [this] {
            if (effets_.son())
                son_.demarre();
        },
        Qt::QueuedConnection);
}

Programme::~Programme() {
    // The dialogs go before the window that refers to them.
    effets_.setChampion(nullptr);
    fenetre_.setAPropos(nullptr);
}

void Programme::termineParSignal() {
    // The rules wait in the champion dialog, the new score already set: saved now, it would go
    // with the old champion's name. The name typed so far is taken as OK takes it, and the end
    // comes once the rules have set the record.
    if (champion_ && champion_->isVisible()) {
        champion_->accept();
        QTimer::singleShot(0, &fenetre_, [this] { termineParSignal(); });
        return;
    }
    // Saved as at the session's end, then gone: no box, no farewell.
    fenetre_.finDeSession(false);
    QCoreApplication::exit(0);
}

void Programme::montre() {
    fenetre_.show();
}

void Programme::creeDialogues() {
    if (dialoguesCrees())
        return;
    // Over the game's window, which they are centred on when shown; they go before it.
    apropos_ = std::make_unique<TAboutBox>(&fenetre_);
    champion_ = std::make_unique<TChampion>(&fenetre_);
    fenetre_.setAPropos(apropos_.get());
    effets_.setChampion(champion_.get());
}

} // namespace tavrel
