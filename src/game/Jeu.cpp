/*
 * Carries out the game's basic moves: a peg dropped or taken out goes through Pose or Vide, which
 * record it for undoing, change the board and then tell the listeners. Depose adds the full-row
 * step through apresCoup; Pose leaves it out, so placeSuggestion can fill several holes and have
 * the row handled once.
 */
#include "Jeu.h"

#include "LecturePlateau.h"
#include "NumeroPartie.h"

#include <algorithm>
#include <stdexcept>

namespace tavrel {

Jeu::Jeu(Effets& effets, SourceNumero numeros)
    : effets_(effets), numeros_(numeros ? std::move(numeros) : SourceNumero(&NumeroAuHasard)) {}

Plateau& Jeu::plateau() {
    return plateau_;
}
const Plateau& Jeu::plateau() const {
    return plateau_;
}

void Jeu::ecoute(EvenementsPartie& ecouteur) {
    ecouteurs_.push_back(&ecouteur);
}

void Jeu::nEcoutePlus(EvenementsPartie& ecouteur) {
    std::erase(ecouteurs_, &ecouteur);
}

const FormePartie& Jeu::forme() const {
    // Niveau is public and may be set without a level command, so the remembered form counts only
    // while its text still matches; otherwise the level text decides.
    return forme_ && forme_->niveau == Niveau ? *forme_ : FormeDe(Niveau);
}

Combinaison Jeu::code() const {
    return CodeDuPlateau(plateau_, forme()).value_or(Combinaison{forme().longueur, {}});
}

void Jeu::Depose(int ligne, int colonne, int indexPalette) {
    if (Pose(ligne, colonne, indexPalette))
        apresCoup(ligne);
}

bool Jeu::Pose(int ligne, int colonne, int indexPalette) {
    if (indexPalette < 0 || indexPalette >= forme().couleurs)
        throw std::out_of_range("pas de couleur " + std::to_string(indexPalette) +
                                " dans la palette");
    const Trou& t = plateau_.trou(ligne, colonne);
    if (!t.visible || !t.actif)
        return false;
    const int avant = IndexCouleur(t.couleur);
    // Dropping the colour the hole already holds adds no move and keeps what could be done again,
    // though the event still goes out and the call returns true.
    if (avant != indexPalette) {
        annulables_.push_back({ligne, colonne, avant, indexPalette});
        retablissables_.clear();
    }
    refusDit_ = false;
    plateau_.setCouleurTrou(ligne, colonne,
                            PaletteComplete[static_cast<std::size_t>(indexPalette)]);
    signale([&](EvenementsPartie& e) { e.pionPose(ligne, colonne, indexPalette); });
    return true;
}

void Jeu::montreAnneau(int colonne) {
    const int ligne = plateau_.ligneOuverte();
    if (ligne != 0 && colonne >= 1 && colonne <= plateau_.trousEnJeu(ligne))
        anneau_ = colonne;
}

void Jeu::Vide(int ligne, int colonne) {
    const Trou& t = plateau_.trou(ligne, colonne);
    if (!t.visible || !t.actif || t.couleur == clSilver)
        return;
    annulables_.push_back({ligne, colonne, IndexCouleur(t.couleur), -1});
    retablissables_.clear();
    refusDit_ = false;
    plateau_.setCouleurTrou(ligne, colonne, clSilver);
    signale([&](EvenementsPartie& e) { e.trouVide(ligne, colonne); });
}

} // namespace tavrel
