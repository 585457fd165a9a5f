#pragma once
// How the solver fares against every code of a set: the rows it needs, on average and at worst.
// The solver is deterministic, so games that start alike go alike: the games are walked as one
// tree, each position asked of ProposeLigne once for all the codes that reach it, with the very
// result that playing them one by one would give.

#include "EspaceCodes.h"

#include <array>
#include <cstddef>
#include <span>

namespace tavrel {

struct BilanSolveur {
    std::size_t parties = 0;
    std::size_t lignesJouees = 0;                 // over the games won
    std::array<std::size_t, 13> gagneesEnLigne{}; // [r]: games won in row r (1..12)
    std::size_t perdues = 0;                      // not found in twelve rows
    int pire = 0;                                 // the longest game won, in rows
    double moyenne() const {
        return parties ? static_cast<double>(lignesJouees) / static_cast<double>(parties) : 0.0;
    }
};

// The solver against each code of `codes` (every code of the space if empty).
BilanSolveur BilanDuSolveur(const EspaceCodes& espace, std::span<const IndiceCode> codes = {});

} // namespace tavrel
