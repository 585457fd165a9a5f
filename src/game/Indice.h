#pragma once
// The hint key's two steps. The first request in a row tells how many codes are still possible
// and whether the row filled so far can still be the code; a request again in the same row asks
// for the solver's row, which the window computes away from the board and the rules place in the
// row's empty holes. A game in which a proposal was placed sets no record.

#include "Combinaison.h"
#include "FormesDePartie.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

// Where a hint was asked: the game (numbered by each new game) and its open row.
struct RepereIndice {
    std::uint64_t partie = 0;
    int ligne = 0;
    friend bool operator==(const RepereIndice&, const RepereIndice&) = default;
};

// What the solver needs, read from the board when the proposal is asked for.
struct PositionIndice {
    RepereIndice repere;
    const FormePartie* forme = nullptr; // the game's form, never null; it outlives the game
    std::vector<Essai> essais;
};

// The first step's message: the codes still possible, whether the row so far can still be the
// code (said only once it holds a peg), and what the next request does; that it costs the
// record is said only while the game can still set one (`peutEtablirRecord`).
std::string MessageIndice(std::size_t possibles, bool rangeeCommencee, bool rangeeCoherente,
                          bool peutEtablirRecord);

// What a request says once the game is over.
inline constexpr const char* MessagePartieTerminee = "La partie est termin\u00e9e.";

} // namespace tavrel
