#pragma once
// The book: rows worked out ahead for the positions a game played by the solver reaches, where
// the search during a game could not afford to find them. At FACILE it holds a whole strategy,
// the fewest rows in all that find every code within five rows (strategie_facile writes
// LivreFacile.inc); at NORMAL and DIFFICILE the first three rows, each chosen by playing each
// candidate's games to the end (livre_ouvertures writes LivreOuvertures.inc). Both programs are
// in tools/strategie.

#include "Combinaison.h"

#include <optional>
#include <span>

namespace tavrel {

// The book's row after `essais` for codes of `longueur` pegs; empty off the book, and after an
// answer that leaves a single code (that code is the row to play).
std::optional<Combinaison> PropositionDuLivre(int longueur, std::span<const Essai> essais);

} // namespace tavrel
