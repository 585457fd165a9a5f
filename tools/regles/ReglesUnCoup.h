#pragma once
// The classic one-step rules of play, the yardstick the solver is measured against: each plays
// the row, among every code of the space, that splits the codes still possible best by its own
// measure, counted exactly on all of them; a row that may be the code before one that cannot,
// then the lowest number.
//   - expected size: the fewest codes left on average (the smallest sum of squared groups);
//   - entropy: the most information from the answer (the largest entropy of the groups);
//   - most parts: the most distinct answers.
// Only one row of each class that a renaming of the colours no played row uses tells apart is
// counted out: the class's lowest number, which shares its groups and its being possible with
// the whole class.

#include "BilanSolveur.h"
#include "EspaceCodes.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tavrel {

enum class RegleUnCoup { TailleAttendue, Entropie, PlusDeParts };

inline constexpr std::array<RegleUnCoup, 3> ReglesUnCoup{
    RegleUnCoup::TailleAttendue, RegleUnCoup::Entropie, RegleUnCoup::PlusDeParts};

// "taille attendue", "entropie", "plus de parts".
std::string_view NomRegle(RegleUnCoup regle);

// The rule's row after `essais`, which leave the codes `possibles` (sorted, not empty). The
// count is shared among `fils` threads once it is large enough to be worth it.
IndiceCode RangeeDeLaRegle(RegleUnCoup regle, const EspaceCodes& espace,
                           std::span<const Essai> essais, const std::vector<IndiceCode>& possibles,
                           unsigned fils = 1);

// The rule against each code of `codes` (every code if empty), in games of `lignes` rows.
BilanSolveur BilanDeLaRegleUnCoup(RegleUnCoup regle, const EspaceCodes& espace,
                                  std::span<const IndiceCode> codes = {}, int lignes = 12,
                                  unsigned fils = 1);

} // namespace tavrel
