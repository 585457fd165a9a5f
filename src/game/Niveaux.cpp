/*
 * Gives the code length of a level and the points of a row.
 */
#include "Niveaux.h"

#include "Plateau.h"

#include <stdexcept>

namespace tavrel {

int LongueurCode(std::string_view niveau) {
    if (niveau == Facile)
        return 4;
    if (niveau == Normal)
        return 5;
    // Any other name, the empty one included, gets 6.
    return 6;
}

std::string PointsDeLigne(int ligne) {
    if (ligne < 1 || ligne > NbLignes)
        throw std::out_of_range("pas de points pour la ligne " + std::to_string(ligne));
    // Row 1 gives 120, row 12 gives 10.
    return std::to_string((13 - ligne) * 10);
}

} // namespace tavrel
