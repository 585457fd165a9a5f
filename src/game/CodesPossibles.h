#pragma once
// The codes still possible after the rows played so far: those that would give every played row
// the counts it was given. Pure functions of their arguments, safe on any thread.

#include "Combinaison.h"
#include "EspaceCodes.h"

#include <array>
#include <span>
#include <vector>

namespace tavrel {

// The codes of `codes` (in their order) that give `essai` its counts. A row that is not a code
// of the space (other length, a number above 5) is given its counts by no code.
std::vector<IndiceCode> Filtre(const EspaceCodes& espace, const std::vector<IndiceCode>& codes,
                               const Essai& essai);

// Every code of the space that gives each row of `essais` its counts, in increasing order.
std::vector<IndiceCode> CodesPossibles(const EspaceCodes& espace, std::span<const Essai> essais);

// Whether the row being filled can still be completed into a possible code: some code that gives
// every row of `essais` its counts has the colour of each filled hole of `trous` (an empty hole,
// clSilver or any colour outside the palette, takes any colour). Holes beyond the space's length
// play no part.
bool RangeeCoherente(const EspaceCodes& espace, std::span<const Essai> essais,
                     const std::array<PegColor, 6>& trous);

// What one played row taught: the codes possible before it and after it, and whether it could
// itself have been the code given the rows before it.
struct SuiviLigne {
    std::size_t possiblesAvant = 0;
    std::size_t possiblesApres = 0;
    bool coherente = false;
    friend bool operator==(const SuiviLigne&, const SuiviLigne&) = default;
};

// One entry per row of `essais`, in their order.
std::vector<SuiviLigne> SuiviDesLignes(const EspaceCodes& espace, std::span<const Essai> essais);

} // namespace tavrel
