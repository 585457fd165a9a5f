#include "Conversion.h"
#include "Jeu.h"
#include "LecturePlateau.h"
#include "ModeExigeant.h"
#include "Mots.h"

#include <algorithm>

namespace tavrel {

namespace {

// The holes of a row that hold it back on their colour alone, shown or not, as far as the code
// reaches; the others only while shown.
constexpr int TrousToujoursJoues = 4;

} // namespace

void Jeu::Ligne_Complete(int ligne) {
    const int toujours = std::min(TrousToujoursJoues, forme().longueur);
    for (int c = 1; c <= toujours; ++c)
        if (plateau_.trou(ligne, c).couleur == clSilver)
            return;
    for (int c = toujours + 1; c <= NbColonnes; ++c) {
        const Trou& t = plateau_.trou(ligne, c);
        if (t.couleur == clSilver && t.visible)
            return;
    }

    if (refuse(ligne))
        return;

    // A scored row is never taken back.
    oublieCoups();
    for (int c = 1; c <= NbColonnes; ++c)
        plateau_.setTrouActif(ligne, c, false);

    Traitement();

    if (ligne == forme().lignes || PartieFinie)
        return;
    OuvreLigne(ligne + 1);
    if (anneau_)
        anneau_ = 1;
    signale([&](EvenementsPartie& e) { e.ligneOuverte(ligne + 1); });
}

bool Jeu::refuse(int ligne) {
    if (!exigeant_)
        return false;
    const FormePartie& f = forme();
    const auto rangee = RangeeDuPlateau(plateau_, ligne, f);
    if (!rangee)
        return false; // not a row of the form: a board set by hand
    if (derniereSuggestion_ && derniereSuggestion_->first == RepereIndice{partie_, ligne} &&
        derniereSuggestion_->second == *rangee)
        return false;
    // The rows scored before this one.
    const std::size_t avant = std::min(essais_.size(), static_cast<std::size_t>(ligne - 1));
    const auto pourquoi = RangeeExclue(f, std::span<const Essai>(essais_.data(), avant), *rangee);
    if (!pourquoi)
        return false;
    if (!refusDit_) {
        // Marked before the box, which lets other events run while it is open.
        refusDit_ = true;
        signale([&](EvenementsPartie& e) { e.rangeeRefusee(ligne, *pourquoi); });
        effets_.message(rangeeImpossibleEcrite(*pourquoi));
    }
    return true;
}

void Jeu::OuvreLigne(int ligne) {
    for (int c = 1; c <= forme().longueur; ++c)
        plateau_.setTrouVisible(ligne, c, true);
}

void Jeu::ReveleCode() {
    for (int k = 1; k <= NbColonnes; ++k)
        plateau_.setCacheVisible(k, false);
    for (int k = 1; k <= forme().longueur; ++k)
        plateau_.setPionCodeVisible(k, true);
    PartieFinie = true;
}

void Jeu::Traitement() {
    const int r = plateau_.ligneEnJeu();
    if (r < 1)
        return; // no row on the board: there is nothing to score

    TestCouleurs(r);
    plateau_.setBienPlaces(r, BienPlaces, true);
    plateau_.setMalPlaces(r, MalPlaces, true);
    const Comptage comptage{BienPlaces, MalPlaces};
    // The rows of a game are scored in turn from row 1; a row scored again (the rules run on
    // a board set by hand) takes the place of the one it replaces.
    if (const auto rangee = RangeeDuPlateau(plateau_, r, forme())) {
        essais_.resize(std::min(essais_.size(), static_cast<std::size_t>(r - 1)));
        if (essais_.size() == static_cast<std::size_t>(r - 1))
            essais_.push_back({*rangee, comptage});
    }
    signale([&](EvenementsPartie& e) { e.ligneJugee(r, comptage); });
    const FormePartie& f = forme();
    const std::string points = std::to_string(f.points(r));

    const bool gagne = BienPlaces == f.longueur;
    const bool derniere = plateau_.trou(f.lignes, 1).visible;
    if (gagne || derniere)
        ReveleCode();
    if (gagne) {
        signale([&](EvenementsPartie& e) { e.partieGagnee(r, StrToInt(points), code()); });
        finDuJour(origine_, Niveau, r);
    } else if (derniere) {
        signale([&](EvenementsPartie& e) { e.partiePerdue(code()); });
        finDuJour(origine_, Niveau, JourPerdu);
    }

    if (gagne) {
        if (StrToInt(points) <= 40) {
            effets_.joueSon("BRAVO", false);
            effets_.message("Bravo...");
        } else {
            effets_.joueSon("EXCELLENT", false);
            if (f.formeSuperieure)
                effets_.joueSon("NIVSUP", false);
            effets_.message("Vous \u00eates excellent !!!");
        }

        // A game helped by a proposal leaves the record alone, unread, and so do a game whose
        // code may have been known before it was played and a form that keeps none. A stored
        // score that is not a number throws here, before anything of the record moves.
        if (aidee_ || !origine_.recordPossible() || !f.score)
            return;
        std::string& score = records.*f.score;
        std::string& champion = records.*f.champion;
        if (score == "ERROR" || StrToInt(score) < StrToInt(points)) {
            score = points;
            champion = effets_.demandeChampion();
            Affiche_Score();
            signale(
                [&](EvenementsPartie& e) { e.recordEtabli(Niveau, StrToInt(points), champion); });
        }
    } else if (derniere) {
        effets_.joueSon("ESSAYEZ", false);
    }
}

} // namespace tavrel
