#include "LivreOuvertures.h"

#include "EspaceCodes.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace tavrel {

namespace {

// A position of the book: the row to play there (palette numbers, one digit a peg), the
// answers to it that lead to a further position of the book (bit ReponseDe), and where the
// first of those positions is; the others follow it in increasing order of answer.
struct NoeudLivre {
    std::string_view rangee;
    std::uint64_t suites;
    std::uint32_t premiereSuite;
};

#include "LivreFacile.inc"
#include "LivreOuvertures.inc"

std::span<const NoeudLivre> LivreDe(int longueur) {
    switch (longueur) {
    case 4:
        return LivreFacile;
    case 5:
        return LivreNormal;
    case 6:
        return LivreDifficile;
    default:
        return {};
    }
}

Combinaison Lue(std::string_view chiffres) {
    Combinaison c{static_cast<int>(chiffres.size()), {}};
    for (std::size_t k = 0; k < chiffres.size() && k < c.pions.size(); ++k)
        c.pions[k] = static_cast<std::uint8_t>(chiffres[k] - '0');
    return c;
}

} // namespace

std::optional<Combinaison> PropositionDuLivre(int longueur, std::span<const Essai> essais) {
    const std::span<const NoeudLivre> livre = LivreDe(longueur);
    if (livre.empty())
        return std::nullopt;
    std::size_t noeud = 0;
    for (const Essai& essai : essais) {
        const NoeudLivre& n = livre[noeud];
        const Comptage c = essai.comptage;
        if (essai.rangee != Lue(n.rangee) || c.bienPlaces < 0 || c.malPlaces < 0 ||
            c.bienPlaces + c.malPlaces > longueur)
            return std::nullopt;
        const std::uint64_t bit = std::uint64_t{1} << ReponseDe(c);
        if (!(n.suites & bit))
            return std::nullopt;
        noeud = n.premiereSuite + static_cast<std::size_t>(std::popcount(n.suites & (bit - 1)));
    }
    return Lue(livre[noeud].rangee);
}

} // namespace tavrel
