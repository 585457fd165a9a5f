#pragma once
// How the solver fares against every code of a set: the rows it needs, on average and at worst.
// The solver is deterministic, so games that start alike go alike: the games are walked as one
// tree, each position asked of ProposeLigne once for all the codes that reach it, with the very
// result that playing them one by one would give. Any other deterministic rule of play can be
// walked the same way, to be measured beside it.

#include "Combinaison.h"
#include "EspaceCodes.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace tavrel {

struct FormePartie;

struct BilanSolveur {
    std::size_t parties = 0;
    std::size_t lignesJouees = 0;                 // over the games won
    std::array<std::size_t, 13> gagneesEnLigne{}; // [r]: games won in row r (1..12)
    std::size_t perdues = 0;                      // not found within the game's rows
    int pire = 0;                                 // the longest game won, in rows
    double moyenne() const {
        return parties ? static_cast<double>(lignesJouees) / static_cast<double>(parties) : 0.0;
    }
};

// A rule of play: the row to play after `essais`, given the codes `possibles` (sorted, never
// empty) they leave.
using RegleDeJeu =
    std::function<IndiceCode(const EspaceCodes& espace, std::span<const Essai> essais,
                             const std::vector<IndiceCode>& possibles)>;

// The rule `regle` against each code of `codes` (every code of the space if empty), in games of
// `lignes` rows (1..12): a code not found within them is a game lost.
BilanSolveur BilanDeLaRegle(const EspaceCodes& espace, const RegleDeJeu& regle,
                            std::span<const IndiceCode> codes = {}, int lignes = 12);

// The solver against each code of `codes` (every code of the space if empty), in games of
// twelve rows.
BilanSolveur BilanDuSolveur(const EspaceCodes& espace, std::span<const IndiceCode> codes = {});
// The same at the form `forme`: its codes, in games of its rows.
BilanSolveur BilanDuSolveur(const FormePartie& forme, std::span<const IndiceCode> codes = {});

} // namespace tavrel
