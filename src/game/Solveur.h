#pragma once
// The solver: the row to play next, chosen to split the codes still possible into as many
// groups of like counts as it can ("most parts"), a possible code before one that cannot win,
// then the fewest codes left on average. Pure functions of their arguments, safe on a worker
// thread.

#include "Combinaison.h"
#include "EspaceCodes.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace tavrel {

struct Proposition {
    Combinaison rangee;
    std::size_t possiblesAvant = 0; // codes still possible before it
    std::size_t pireReste = 0;      // codes left at worst after it when it does not win
    bool possible = false;          // it may be the code itself
};

// Row-against-code scorings one proposal may spend: about 10 ms of one core of this machine's
// Xeon. The first two rows of a game, where that would not do, come from the opening book.
inline constexpr std::size_t BudgetParDefaut = 4'000'000;
inline constexpr std::size_t SansLimite = std::numeric_limits<std::size_t>::max();

// The row to play after `essais` (opening book first, then the bounded search); empty when no
// code gives every row its counts.
std::optional<Proposition> ProposeLigne(const EspaceCodes& espace, std::span<const Essai> essais);

// The search alone, spending at most about `budget` scorings: past it the rows tried are a spread
// sample of the codes (the possible ones first), and with very many possible codes the groups are
// counted on a spread sample of them.
std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais,
                                              std::size_t budget = BudgetParDefaut);

// The same two, given the codes still possible after `essais` (sorted, as CodesPossibles gives
// them): a walk over many games passes them down instead of filtering every code again.
std::optional<Proposition> ProposeLigne(const EspaceCodes& espace, std::span<const Essai> essais,
                                        const std::vector<IndiceCode>& possibles);
std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais,
                                              const std::vector<IndiceCode>& possibles,
                                              std::size_t budget = BudgetParDefaut);

} // namespace tavrel
