#pragma once
// Writes a strategy tree as the book's C++ table (src/game/LivreOuvertures.cpp reads it): its
// nodes in breadth-first order, each the row played, the answers that lead to a further node
// (bit ReponseDe) and the index of the first of those nodes.

#include "EspaceCodes.h"
#include "RechercheExacte.h"

#include <ostream>
#include <string_view>

namespace tavrel {

// `nom` is the table's name; `entete` a comment put above it, one line.
void EcritLivre(std::ostream& sortie, std::string_view nom, std::string_view entete,
                const EspaceCodes& espace, const NoeudStrategie& racine);

// Its nodes, counted.
std::size_t NbNoeuds(const NoeudStrategie& racine);

} // namespace tavrel
