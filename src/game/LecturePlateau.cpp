/*
 * Reads a row's holes or the code's pegs off the board and has CombinaisonDeCouleurs turn them
 * into a combination, or none. The overloads taking a level text resolve it through FormeDe, so an
 * unknown text is read with Difficile's length of 6.
 */
#include "LecturePlateau.h"

namespace tavrel {

std::optional<Combinaison> RangeeDuPlateau(const Plateau& plateau, int ligne,
                                           const FormePartie& forme) {
    std::array<PegColor, 6> couleurs{};
    // Every column is read whatever the form's length, which is passed on separately; columns
    // count from 1, the array from 0.
    for (int c = 1; c <= NbColonnes; ++c)
        couleurs[static_cast<std::size_t>(c - 1)] = plateau.trou(ligne, c).couleur;
    return CombinaisonDeCouleurs(couleurs, forme.longueur);
}

std::optional<Combinaison> RangeeDuPlateau(const Plateau& plateau, int ligne,
                                           std::string_view niveau) {
    return RangeeDuPlateau(plateau, ligne, FormeDe(niveau));
}

std::optional<Combinaison> CodeDuPlateau(const Plateau& plateau, const FormePartie& forme) {
    std::array<PegColor, 6> couleurs{};
    for (int k = 1; k <= NbColonnes; ++k)
        couleurs[static_cast<std::size_t>(k - 1)] = plateau.pionCode(k).couleur;
    return CombinaisonDeCouleurs(couleurs, forme.longueur);
}

std::optional<Combinaison> CodeDuPlateau(const Plateau& plateau, std::string_view niveau) {
    return CodeDuPlateau(plateau, FormeDe(niveau));
}

} // namespace tavrel
