// The player changing their mind: moves taken back and done again, a game given up, a full row
// that waits to be scored.

#include "Jeu.h"

namespace tavrel {

void Jeu::oublieCoups() {
    annulables_.clear();
    retablissables_.clear();
}

// Puts a hole in the state one side of a move describes: a palette number, or a negative value for
// an empty hole. The two move lists are left to the callers. Clearing refusDit_ lets a refusal be
// told again now that the row has changed.
void Jeu::joueCoup(int ligne, int colonne, int couleur) {
    refusDit_ = false;
    if (anneau_)
        anneau_ = colonne;
    if (couleur < 0) {
        plateau_.setCouleurTrou(ligne, colonne, clSilver);
        signale([&](EvenementsPartie& e) { e.trouVide(ligne, colonne); });
    } else {
        plateau_.setCouleurTrou(ligne, colonne, PaletteComplete[static_cast<std::size_t>(couleur)]);
        signale([&](EvenementsPartie& e) { e.pionPose(ligne, colonne, couleur); });
    }
}

Jeu::Annulation Jeu::Annule() {
    if (annulables_.empty())
        return ReprendPartie() ? Annulation::Reprise : Annulation::Rien;
    // Copied, because pop_back destroys the element. A peg of colour 3 put in an empty hole has -1
    // in avant and 3 in apres, so Annule replays the -1 and Retablit the 3.
    const Coup coup = annulables_.back();
    annulables_.pop_back();
    retablissables_.push_back(coup);
    joueCoup(coup.ligne, coup.colonne, coup.avant);
    signale([&](EvenementsPartie& e) { e.coupAnnule(coup.ligne, coup.colonne, coup.avant); });
    // Taking back an emptied hole may fill the row again.
    apresCoup(coup.ligne);
    return Annulation::Coup;
}

bool Jeu::Retablit() {
    if (retablissables_.empty())
        return false;
    const Coup coup = retablissables_.back();
    retablissables_.pop_back();
    annulables_.push_back(coup);
    joueCoup(coup.ligne, coup.colonne, coup.apres);
    signale([&](EvenementsPartie& e) { e.coupRetabli(coup.ligne, coup.colonne, coup.apres); });
    apresCoup(coup.ligne);
    return true;
}

bool Jeu::Abandonne() {
    if (!partieEnCours())
        return false;
    // Emptied first, so that neither list holds a move to replay into the row closed below.
    oublieCoups();
    const int ligne = plateau_.ligneOuverte();
    for (int c = 1; c <= NbColonnes; ++c)
        plateau_.setTrouActif(ligne, c, false);
    ReveleCode();
    abandonnee_ = true;
    signale([&](EvenementsPartie& e) { e.abandon(Niveau, code()); });
    // Follows the abandon event, the order EvenementsPartie promises its listeners.
    finDuJour(origine_, Niveau, JourPerdu);
    return true;
}

bool Jeu::rangeeEnAttente() const {
    return valideChaque_ && rangeePleine();
}

bool Jeu::rangeePleine() const {
    const int ligne = plateau_.ligneOuverte();
    // With no row open (0), or once the game is over, no row counts as full.
    if (ligne == 0 || PartieFinie)
        return false;
    const int n = plateau_.trousEnJeu(ligne);
    for (int c = 1; c <= n; ++c)
        if (plateau_.trou(ligne, c).couleur == clSilver)
            return false;
    return n > 0;
}

bool Jeu::ValideRangee() {
    if (!rangeeEnAttente())
        return false;
    // Asked again: a refusal is told again.
    refusDit_ = false;
    // The outcome is read back from refusDit_, hence the reset just before the call.
    Ligne_Complete(plateau_.ligneOuverte());
    return !refusDit_;
}

void Jeu::setValideChaqueRangee(bool actif) {
    valideChaque_ = actif;
    // Switching the option off scores a full row that was waiting; switching it on scores nothing.
    jugeSiComplete();
}

void Jeu::jugeSiComplete() {
    if (!valideChaque_ && rangeePleine())
        Ligne_Complete(plateau_.ligneOuverte());
}

void Jeu::apresCoup(int ligne) {
    if (!valideChaque_) {
        // Handed over full or not, whereas the event below is said only for a full row.
        Ligne_Complete(ligne);
        return;
    }
    if (rangeeEnAttente())
        signale([&](EvenementsPartie& e) { e.rangeeComplete(ligne); });
}

} // namespace tavrel
