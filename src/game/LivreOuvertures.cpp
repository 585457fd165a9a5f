#include "LivreOuvertures.h"

#include "EspaceCodes.h"

#include <array>
#include <string_view>

namespace tavrel {

namespace {

// Rows as palette numbers, one digit a peg; an empty text where no code gives that answer.
struct PageLivre {
    int longueur;
    std::string_view premiere;
    std::array<std::string_view, NbReponses> secondes; // by ReponseDe of the first row's answer
};

#include "LivreOuvertures.inc"

Combinaison Lue(std::string_view chiffres) {
    Combinaison c{static_cast<int>(chiffres.size()), {}};
    for (std::size_t k = 0; k < chiffres.size() && k < c.pions.size(); ++k)
        c.pions[k] = static_cast<std::uint8_t>(chiffres[k] - '0');
    return c;
}

} // namespace

std::optional<Combinaison> PropositionDuLivre(int longueur, std::span<const Essai> essais) {
    for (const PageLivre& page : Livre) {
        if (page.longueur != longueur)
            continue;
        if (essais.empty())
            return Lue(page.premiere);
        if (essais.size() > 1 || essais[0].rangee != Lue(page.premiere))
            return std::nullopt;
        const int reponse = ReponseDe(essais[0].comptage);
        const Comptage c = essais[0].comptage;
        if (c.bienPlaces < 0 || c.malPlaces < 0 || c.bienPlaces + c.malPlaces > longueur ||
            page.secondes[static_cast<std::size_t>(reponse)].empty())
            return std::nullopt;
        return Lue(page.secondes[static_cast<std::size_t>(reponse)]);
    }
    return std::nullopt;
}

} // namespace tavrel
