#include "Conversion.h"
#include "Jeu.h"
#include "LecturePlateau.h"
#include "Niveaux.h"

namespace tavrel {

void Jeu::Ligne_Complete(int ligne) {
    // Holes 1-4 hold the row back on their colour alone; 5 and 6 only while shown.
    for (int c = 1; c <= 4; ++c)
        if (plateau_.trou(ligne, c).couleur == clSilver)
            return;
    for (int c = 5; c <= 6; ++c) {
        const Trou& t = plateau_.trou(ligne, c);
        if (t.couleur == clSilver && t.visible)
            return;
    }

    // A scored row is never taken back.
    oublieCoups();
    for (int c = 1; c <= NbColonnes; ++c)
        plateau_.setTrouActif(ligne, c, false);

    Traitement();

    if (ligne == NbLignes || PartieFinie)
        return;
    OuvreLigne(ligne + 1);
    if (anneau_)
        anneau_ = 1;
    signale([&](EvenementsPartie& e) { e.ligneOuverte(ligne + 1); });
}

void Jeu::OuvreLigne(int ligne) {
    for (int c = 1; c <= 4; ++c)
        plateau_.setTrouVisible(ligne, c, true);
    if (Niveau == Normal)
        plateau_.setTrouVisible(ligne, 5, true);
    if (Niveau == Difficile) {
        plateau_.setTrouVisible(ligne, 5, true);
        plateau_.setTrouVisible(ligne, 6, true);
    }
}

void Jeu::ReveleCode() {
    for (int k = 1; k <= NbColonnes; ++k)
        plateau_.setCacheVisible(k, false);
    for (int k = 1; k <= 4; ++k)
        plateau_.setPionCodeVisible(k, true);
    if (Niveau == Normal || Niveau == Difficile)
        plateau_.setPionCodeVisible(5, true);
    if (Niveau == Difficile)
        plateau_.setPionCodeVisible(6, true);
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
    if (const auto rangee = RangeeDuPlateau(plateau_, r, Niveau)) {
        essais_.resize(std::min(essais_.size(), static_cast<std::size_t>(r - 1)));
        if (essais_.size() == static_cast<std::size_t>(r - 1))
            essais_.push_back({*rangee, comptage});
    }
    signale([&](EvenementsPartie& e) { e.ligneJugee(r, comptage); });
    const std::string points = PointsDeLigne(r);

    const bool gagne = (BienPlaces == 4 && Niveau == Facile) ||
                       (BienPlaces == 5 && Niveau == Normal) ||
                       (BienPlaces == 6 && Niveau == Difficile);
    const bool derniere = plateau_.trou(NbLignes, 1).visible;
    if (gagne || derniere)
        ReveleCode();
    if (gagne)
        signale([&](EvenementsPartie& e) { e.partieGagnee(r, StrToInt(points), code()); });
    else if (derniere)
        signale([&](EvenementsPartie& e) { e.partiePerdue(code()); });

    if (gagne) {
        if (StrToInt(points) <= 40) {
            effets_.joueSon("BRAVO", false);
            effets_.message("Bravo...");
        } else {
            effets_.joueSon("EXCELLENT", false);
            if (Niveau != Difficile)
                effets_.joueSon("NIVSUP", false);
            effets_.message("Vous \u00eates excellent !!!");
        }

        std::string& score = Niveau == Facile   ? records.ScoreFacile
                             : Niveau == Normal ? records.ScoreNormal
                                                : records.ScoreDifficile;
        std::string& champion = Niveau == Facile   ? records.ChampionFacile
                                : Niveau == Normal ? records.ChampionNormal
                                                   : records.ChampionDifficile;
        // A game helped by a proposal leaves the record alone, unread. A stored score that is
        // not a number throws here, before anything of the record moves.
        if (aidee_)
            return;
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
