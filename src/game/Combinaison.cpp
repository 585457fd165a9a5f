/*
 * Converts between hole colours and palette numbers, a number being the colour's index in
 * PaletteComplete, so reordering that table changes what stored numbers mean.
 */
#include "Combinaison.h"

namespace tavrel {

std::optional<Combinaison> CombinaisonDeCouleurs(const std::array<PegColor, 6>& couleurs,
                                                 int longueur) {
    if (longueur < 1 || longueur > LongueurMax)
        return std::nullopt;
    // The pegs start at zero and stay so beyond `longueur`; the defaulted comparison covers all
    // six, so leftovers there would make equal rows differ.
    Combinaison c{longueur, {}};
    for (std::size_t k = 0; k < static_cast<std::size_t>(longueur); ++k) {
        std::size_t i = 0;
        while (i < PaletteComplete.size() && PaletteComplete[i] != couleurs[k])
            ++i;
        if (i == PaletteComplete.size())
            return std::nullopt;
        c.pions[k] = static_cast<std::uint8_t>(i);
    }
    return c;
}

std::array<PegColor, 6> CouleursDe(const Combinaison& c) {
    std::array<PegColor, 6> couleurs;
    couleurs.fill(clSilver);
    for (std::size_t k = 0; k < c.pions.size(); ++k)
        if (static_cast<int>(k) < c.longueur && c.pions[k] < PaletteComplete.size())
            couleurs[k] = PaletteComplete[c.pions[k]];
    return couleurs;
}

} // namespace tavrel
