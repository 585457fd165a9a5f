#pragma once
// What a game taught, row by row, as "Analyse de la partie" shows it. While the game goes on it
// holds only what the played rows tell anyone who sees the board (their counts, how many codes
// they leave), never the code nor the solver's rows, which would give the code away. Pure
// function of its arguments, safe on a worker thread.

#include "Combinaison.h"
#include "EspaceCodes.h"
#include "Solveur.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavrel {

struct LigneAnalysee {
    Essai essai; // the row played and its counts
    std::size_t possiblesAvant = 0;
    std::size_t possiblesApres = 0;
    bool coherente = false; // it could have been the code, given the rows before it
    // Once the game is over: the solver's row in the same position (empty when no code gave
    // the rows before it their counts).
    std::optional<Proposition> solveur;
};

struct AnalyseDePartie {
    bool finie = false;
    std::optional<std::uint64_t> numero; // the game's number, when it has one
    std::optional<Combinaison> code;     // once the game is over
    std::vector<LigneAnalysee> lignes;
    std::size_t possiblesRestants = 0; // after the last row (all the codes before the first)
};

// The analysis of the rows `essais` of a game whose code is `code`; `finie` when the game is
// over, which alone lets the code and the solver's rows into the result. `numero`: the game's
// number, held as it is.
AnalyseDePartie AnalysePartie(const EspaceCodes& espace, std::span<const Essai> essais,
                              const Combinaison& code, bool finie,
                              std::optional<std::uint64_t> numero = std::nullopt);

} // namespace tavrel
