/*
 * Rebuilds the scored rows from the board alone, stopping at the first gap so that the result has
 * no holes in its numbering.
 */
#include "EssaisLus.h"

#include "LecturePlateau.h"

namespace tavrel {

std::vector<Essai> EssaisLus(const Plateau& plateau, std::string_view niveau) {
    std::vector<Essai> essais;
    for (int ligne = 1; ligne <= NbLignes; ++ligne) {
        const Compteur& bien = plateau.bienPlaces(ligne);
        const Compteur& mal = plateau.malPlaces(ligne);
        // Both counters must show; one alone does not make a scored row.
        if (!bien.visible || !mal.visible)
            break;
        const auto rangee = RangeeDuPlateau(plateau, ligne, niveau);
        if (!rangee)
            break;
        essais.push_back({*rangee, {bien.nombre, mal.nombre}});
    }
    return essais;
}

} // namespace tavrel
