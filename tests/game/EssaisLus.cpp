/*
 * Rebuilds the list of scored rows from what the board displays, taking the colours from the holes
 * and the counts from the captions.
 */
#include "EssaisLus.h"

#include "LecturePlateau.h"

#include <charconv>
#include <optional>
#include <string>

namespace tavrel {

namespace {

std::optional<int> nombre(const std::string& caption) {
    int n = 0;
    const auto [fin, erreur] = std::from_chars(caption.data(), caption.data() + caption.size(), n);
    // from_chars stops quietly at the first non-digit, so "3x" is caught only by the end check; an
    // empty caption gives an error.
    if (erreur != std::errc{} || fin != caption.data() + caption.size())
        return std::nullopt;
    return n;
}

} // namespace

std::vector<Essai> EssaisLus(const Plateau& plateau, std::string_view niveau) {
    std::vector<Essai> essais;
    for (int ligne = 1; ligne <= NbLignes; ++ligne) {
        const Compteur& bien = plateau.bienPlaces(ligne);
        const Compteur& mal = plateau.malPlaces(ligne);
        // Stopping instead of skipping keeps essais[i] equal to row i + 1.
        if (!bien.visible || !mal.visible)
            break;
        const auto rangee = RangeeDuPlateau(plateau, ligne, niveau);
        const auto nBien = nombre(bien.caption);
        const auto nMal = nombre(mal.caption);
        if (!rangee || !nBien || !nMal)
            break;
        essais.push_back({*rangee, {*nBien, *nMal}});
    }
    return essais;
}

} // namespace tavrel
