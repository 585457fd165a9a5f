/*
 * Rebuilds the list of scored rows from what the board shows, and reads its code the same way.
 * Colours become a combination of the level's length, and the counts are parsed back from the
 * counters' captions.
 */
#include "EssaisJoues.h"

#include "Niveaux.h"

#include <charconv>
#include <string>

namespace tavrel {

namespace {

std::optional<int> Nombre(const std::string& caption) {
    int n = 0;
    // The whole caption has to be a number: an empty one fails to parse, and "3 " leaves a
    // character over.
    const auto [fin, erreur] = std::from_chars(caption.data(), caption.data() + caption.size(), n);
    if (erreur != std::errc{} || fin != caption.data() + caption.size())
        return std::nullopt;
    return n;
}

} // namespace

std::vector<Essai> EssaisJoues(const Plateau& plateau, std::string_view niveau) {
    const int longueur = LongueurCode(niveau);
    std::vector<Essai> essais;
    for (int ligne = 1; ligne <= NbLignes; ++ligne) {
        const Compteur& bien = plateau.bienPlaces(ligne);
        const Compteur& mal = plateau.malPlaces(ligne);
        // Stopping instead of skipping keeps the list free of gaps: entry i is row i + 1.
        if (!bien.visible || !mal.visible)
            break;
        std::array<PegColor, 6> couleurs{};
        for (int c = 1; c <= NbColonnes; ++c)
            couleurs[static_cast<std::size_t>(c - 1)] = plateau.trou(ligne, c).couleur;
        const auto rangee = CombinaisonDeCouleurs(couleurs, longueur);
        const auto nBien = Nombre(bien.caption);
        const auto nMal = Nombre(mal.caption);
        if (!rangee || !nBien || !nMal)
            break;
        essais.push_back({*rangee, {*nBien, *nMal}});
    }
    return essais;
}

std::optional<Combinaison> CodeDuPlateau(const Plateau& plateau, std::string_view niveau) {
    std::array<PegColor, 6> couleurs{};
    for (int k = 1; k <= NbColonnes; ++k)
        couleurs[static_cast<std::size_t>(k - 1)] = plateau.pionCode(k).couleur;
    return CombinaisonDeCouleurs(couleurs, LongueurCode(niveau));
}

} // namespace tavrel
