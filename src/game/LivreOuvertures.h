#pragma once
// The opening book: the solver's own choice for the first row of each level and for the second
// after each answer to it, worked out ahead by the search with no bound (ChercheProposition with
// SansLimite), which would take seconds during a game. The livre_ouvertures program
// (bench/game) writes LivreOuvertures.inc.

#include "Combinaison.h"

#include <optional>
#include <span>

namespace tavrel {

// The book's row after `essais` for codes of `longueur` pegs; empty off the book.
std::optional<Combinaison> PropositionDuLivre(int longueur, std::span<const Essai> essais);

} // namespace tavrel
