#include "SuiviParties.h"

#include "Niveaux.h"

namespace tavrel {

void SuiviParties::nouvellePartie() {
    carnet_.PartieCommencee(jeu_.Niveau);
}

void SuiviParties::avant() {
    lignesAvant_ = lignesComptees();
    finieAvant_ = jeu_.PartieFinie;
}

void SuiviParties::apres() {
    const int lignes = lignesComptees();
    if (lignes <= lignesAvant_)
        return;
    carnet_.LigneJouee();
    if (finieAvant_ || !jeu_.PartieFinie)
        return;
    // The code is shown either for a win or after the last row: the counts of the row tell.
    if (jeu_.BienPlaces == LongueurCode(jeu_.Niveau))
        carnet_.PartieGagnee(lignes);
    else
        carnet_.PartiePerdue();
}

int SuiviParties::lignesComptees() const {
    int n = 0;
    for (int r = 1; r <= NbLignes; ++r)
        n += jeu_.plateau().bienPlaces(r).visible ? 1 : 0;
    return n;
}

} // namespace tavrel
