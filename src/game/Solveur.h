#pragma once
// The solver: the row to play next, chosen to split the codes still possible best by the
// criterion of the form's codes: at the levels' six colours with repeats, into as many groups of
// like counts as it can ("most parts"), a possible code before one that cannot win, then the
// fewest codes left on average, after the book's rows; at another form, by the criterion that
// plays its codes best (most parts, entropy or expected size, then a possible code first), after
// its first row and, at forms of more than 5 000 codes, its second and third rows, all worked out
// ahead with no limit on the search (src/game/ReglagesDesFormes.inc). Pure functions of their
// arguments, safe on a worker thread.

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
// At the other forms, which have no book past their first rows: about 30 ms.
inline constexpr std::size_t BudgetDesFormes = 12'000'000;
inline constexpr std::size_t SansLimite = std::numeric_limits<std::size_t>::max();

// How a row's split of the possible codes is judged: the most groups, then a possible code, then
// the fewest codes left on average; the largest entropy of the groups, the fewest codes left on
// average, or the most groups, each then a possible code. Between rows judged alike, the lowest
// number.
enum class Critere { PlusDeParts, Entropie, TailleAttendue, PlusDePartsSimple };

// The criterion of the space's codes, and the budget of its proposals.
Critere CritereDe(const EspaceCodes& espace);
std::size_t BudgetDe(const EspaceCodes& espace);
// The first row of a game in the space, as the search would find it with no limit: worked out
// ahead for every form but the levels' (whose book has it); empty for those.
std::optional<Combinaison> PremiereLigneDe(const EspaceCodes& espace);
// At the largest forms, the second row after the first row and its answer, and the third after
// those two rows and their answers, as the search would find them with no limit; empty
// elsewhere, off those rows, and after an answer that leaves at most two codes.
std::optional<Combinaison> LigneEcriteDe(const EspaceCodes& espace, std::span<const Essai> essais);

// The row to play after `essais` (opening book or the form's first row first, then the bounded
// search at the space's budget); empty when no code gives every row its counts.
std::optional<Proposition> ProposeLigne(const EspaceCodes& espace, std::span<const Essai> essais);

// The search alone, spending at most about `budget` scorings: past it the rows tried are a spread
// sample of the codes (the possible ones first), and with very many possible codes the groups are
// counted on a spread sample of them; at a form other than the levels', every row (or a spread
// sample) is counted on a spread sample of the codes, and the best 16 to 256 of them again on
// all the codes.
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
// The search by the criterion `critere` rather than the space's own.
std::optional<Proposition> ChercheProposition(const EspaceCodes& espace,
                                              std::span<const Essai> essais,
                                              const std::vector<IndiceCode>& possibles,
                                              std::size_t budget, Critere critere);

} // namespace tavrel
