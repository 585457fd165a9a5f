/*
 * Holds what the board shows and reports its changes. Rows, columns and pegs are numbered from 1
 * and checked before they index the zero-based arrays. A setter stores the new value first and
 * calls the observer only if something differed, so an observer that reads the board back finds it
 * up to date. The row in play is not stored: it is worked out from which holes are visible and
 * active.
 */
#include "Plateau.h"

#include <stdexcept>
#include <utility>

namespace tavrel {

namespace {

// Checks that `v` lies in 1..max; the board has no element outside.
int verifie(int v, int max, const char* quoi) {
    // Returns the number unchanged when it is in range, so that a check can stand inside an index
    // expression.
    if (v < 1 || v > max)
        throw std::out_of_range(std::string("Plateau: ") + quoi + " " + std::to_string(v) +
                                " hors de 1.." + std::to_string(max));
    return v;
}

// LabPts<points> stands beside the row whose win is worth those points.
int ligneDesPoints(int points) {
    // Only multiples of ten have a label: 120 gives row 1, while 125, 0 or 130 throw before the
    // form is asked for a row.
    if (points < 10 || points > PointsALaLigne(1) || points % 10 != 0)
        throw std::out_of_range("Plateau: pas de LabPts" + std::to_string(points));
    return FormeFacile.ligneDesPoints(points);
}

// Assigns and tells whether the value actually changed.
template <typename T> bool change(T& cible, const T& valeur) {
    if (cible == valeur)
        return false;
    cible = valeur;
    return true;
}

} // namespace

Plateau::Plateau() {
    // The array's own initializer only zeroes the colours; the other members take their starting
    // values from their declarations.
    couleursPoints_.fill(clWhite);
}

void Plateau::setObservateur(Observateur obs) {
    observateur_ = std::move(obs);
}

void Plateau::signale(const Element& e) const {
    // Calling an empty std::function would throw, so a board without an observer changes silently.
    if (observateur_)
        observateur_(e);
}

const Trou& Plateau::trou(int ligne, int colonne) const {
    return trous_[verifie(ligne, NbLignes, "ligne") - 1]
                 [verifie(colonne, NbColonnes, "colonne") - 1];
}

Trou& Plateau::trouModifiable(int ligne, int colonne) {
    // Going through the const accessor keeps a single bounds check for reading and writing. The
    // const_cast is allowed because a non-const method runs on a board that is not const.
    return const_cast<Trou&>(std::as_const(*this).trou(ligne, colonne));
}

void Plateau::setCouleurTrou(int ligne, int colonne, PegColor c) {
    if (change(trouModifiable(ligne, colonne).couleur, c))
        signale({Genre::Trou, ligne, colonne});
}

void Plateau::setTrouVisible(int ligne, int colonne, bool v) {
    if (change(trouModifiable(ligne, colonne).visible, v))
        signale({Genre::Trou, ligne, colonne});
}

void Plateau::setTrouActif(int ligne, int colonne, bool a) {
    if (change(trouModifiable(ligne, colonne).actif, a))
        signale({Genre::Trou, ligne, colonne});
}

const PionCode& Plateau::pionCode(int k) const {
    return pions_[verifie(k, NbColonnes, "pion") - 1];
}

PionCode& Plateau::pionModifiable(int k) {
    return const_cast<PionCode&>(std::as_const(*this).pionCode(k));
}

void Plateau::setCouleurPionCode(int k, PegColor c) {
    if (change(pionModifiable(k).couleur, c))
        signale({Genre::PionCode, 0, k});
}

void Plateau::setPionCodeVisible(int k, bool v) {
    if (change(pionModifiable(k).visible, v))
        signale({Genre::PionCode, 0, k});
}

bool Plateau::cacheVisible(int k) const {
    return caches_[verifie(k, NbColonnes, "cache") - 1];
}

void Plateau::setCacheVisible(int k, bool v) {
    if (change(caches_[verifie(k, NbColonnes, "cache") - 1], v))
        signale({Genre::Cache, 0, k});
}

const Compteur& Plateau::bienPlaces(int ligne) const {
    return bienPlaces_[verifie(ligne, NbLignes, "ligne") - 1];
}

const Compteur& Plateau::malPlaces(int ligne) const {
    return malPlaces_[verifie(ligne, NbLignes, "ligne") - 1];
}

Compteur& Plateau::compteur(std::array<Compteur, NbLignes>& tous, int ligne) {
    return tous[verifie(ligne, NbLignes, "ligne") - 1];
}

void Plateau::setBienPlaces(int ligne, int nombre, bool visible) {
    Compteur& bp = compteur(bienPlaces_, ligne);
    // Both changes are made before the test: written as change(...) || change(...), the second
    // would be skipped whenever the first succeeded. Going from 0 hidden to 2 visible thus stores
    // both values and sends one notice.
    const bool a = change(bp.nombre, nombre);
    const bool b = change(bp.visible, visible);
    if (a || b)
        signale({Genre::BienPlace, ligne});
}

void Plateau::setMalPlaces(int ligne, int nombre, bool visible) {
    Compteur& mp = compteur(malPlaces_, ligne);
    const bool a = change(mp.nombre, nombre);
    const bool b = change(mp.visible, visible);
    if (a || b)
        signale({Genre::MalPlace, ligne});
}

void Plateau::setBienPlacesVisible(int ligne, bool v) {
    if (change(compteur(bienPlaces_, ligne).visible, v))
        signale({Genre::BienPlace, ligne});
}

void Plateau::setMalPlacesVisible(int ligne, bool v) {
    if (change(compteur(malPlaces_, ligne).visible, v))
        signale({Genre::MalPlace, ligne});
}

PegColor Plateau::couleurPoints(int points) const {
    return couleursPoints_[ligneDesPoints(points) - 1];
}

void Plateau::setCouleurPoints(int points, PegColor c) {
    const int ligne = ligneDesPoints(points);
    if (change(couleursPoints_[ligne - 1], c))
        signale({Genre::Points, ligne});
}

const std::string& Plateau::champion() const {
    return champion_;
}

void Plateau::setChampion(const std::string& caption) {
    if (change(champion_, caption))
        signale({Genre::Champion});
}

int Plateau::largeurFonds() const {
    return largeurFonds_;
}

void Plateau::setLargeurFonds(int w) {
    // Refused before anything is stored, so a failed call leaves the old width; 0 is accepted.
    if (w < 0)
        throw std::out_of_range("Plateau: largeur " + std::to_string(w) + " négative");
    if (change(largeurFonds_, w))
        signale({Genre::Fonds});
}

int Plateau::ligneEnJeu() const {
    int r = NbLignes;
    // Scans down from the top, column 1 standing for the whole row: with rows 1 to 3 shown it
    // stops at 3. The test on r comes first because trou(0, 1) would throw when no row is shown.
    while (r >= 1 && !trou(r, 1).visible)
        --r;
    return r;
}

int Plateau::ligneOuverte() const {
    const int r = ligneEnJeu();
    // Column 1 alone decides here too, so a row whose first hole is inactive counts as closed.
    return r >= 1 && trou(r, 1).actif ? r : 0;
}

int Plateau::trousEnJeu(int ligne) const {
    int n = 0;
    // Counts up to the first hidden hole, so holes 1 to 4 shown give 4. The limit is tested first,
    // since with all six shown the next column, 7, would throw.
    while (n < NbColonnes && trou(ligne, n + 1).visible)
        ++n;
    return n;
}

} // namespace tavrel
