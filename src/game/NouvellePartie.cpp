#include "Jeu.h"
#include "Niveaux.h"

namespace tavrel {

void Jeu::BtNouvelleClick() {
    PartieFinie = false;
    // A proposal still being computed for the game left finds another game number.
    ++partie_;
    premierIndice_.reset();
    propositionPlacee_ = false;
    essais_.clear();
    Affiche_Score();

    for (int k = 1; k <= NbColonnes; ++k)
        plateau_.setCouleurPionCode(k, clMaroon);
    for (int k = 1; k <= NbColonnes; ++k)
        plateau_.setPionCodeVisible(k, false);

    // Covers beyond the code length were hidden by the level command, never here.
    for (int k = 1; k <= 4; ++k)
        plateau_.setCacheVisible(k, true);
    if (Niveau != Facile)
        plateau_.setCacheVisible(5, true);
    if (Niveau == Difficile)
        plateau_.setCacheVisible(6, true);

    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c)
            plateau_.setTrouActif(r, c, true);
        for (int c = 1; c <= NbColonnes; ++c)
            plateau_.setCouleurTrou(r, c, clSilver);
    }
    for (int r = 1; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            plateau_.setTrouVisible(r, c, false);

    // The captions stay: each is written again before its counter is next shown.
    for (int r = 1; r <= NbLignes; ++r)
        plateau_.setBienPlacesVisible(r, false);
    for (int r = 1; r <= NbLignes; ++r)
        plateau_.setMalPlacesVisible(r, false);

    for (int c = 1; c <= 4; ++c)
        plateau_.setTrouVisible(1, c, true);
    if (Niveau == Normal || Niveau == Difficile)
        plateau_.setTrouVisible(1, 5, true);
    if (Niveau == Difficile)
        plateau_.setTrouVisible(1, 6, true);

    const int n = LongueurCode(Niveau);
    // Every game draws from a fresh seed, so no two games follow from one another.
    generateur_.seed(graine_());
    std::uniform_int_distribution<int> tirage(0, static_cast<int>(Palette.size()) - 1);
    for (int k = 1; k <= n; ++k)
        plateau_.setCouleurPionCode(k, Palette[static_cast<std::size_t>(tirage(generateur_))]);
    signale([&](EvenementsPartie& e) { e.nouvellePartie(Niveau, n); });
}

namespace {

struct CommandeNiveau {
    std::string_view niveau;
    bool cache5;
    bool cache6;
    int largeur;
};

inline constexpr CommandeNiveau CommandeFacile{Facile, false, false, 148};
inline constexpr CommandeNiveau CommandeNormal{Normal, true, false, 178};
inline constexpr CommandeNiveau CommandeDifficile{Difficile, true, true, 198};

// One level command: the level, covers 5 and 6, the two backgrounds, then a new game.
void ChoisitNiveau(Jeu& jeu, const CommandeNiveau& cmd) {
    jeu.Niveau = std::string(cmd.niveau);
    jeu.plateau().setCacheVisible(5, cmd.cache5);
    jeu.plateau().setCacheVisible(6, cmd.cache6);
    jeu.plateau().setLargeurFonds(cmd.largeur);
    jeu.BtNouvelleClick();
}

} // namespace

void Jeu::BtFacileClick() {
    ChoisitNiveau(*this, CommandeFacile);
}
void Jeu::BtNormalClick() {
    ChoisitNiveau(*this, CommandeNormal);
}
void Jeu::BtDifficileClick() {
    ChoisitNiveau(*this, CommandeDifficile);
}

} // namespace tavrel
