#pragma once
// Every game has a number, and its secret code follows from that number alone: the same number
// gives the same code at a level on every machine and with every build. The generator and its
// reduction to a range are written down here, not taken from the standard library, whose
// distributions may draw differently from one version to the next.

#include "Combinaison.h"
#include "FormesDePartie.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel {

// The numbers a new game draws: 1 to NumeroMax (nine digits at most).
inline constexpr std::uint64_t NumeroMin = 1;
inline constexpr std::uint64_t NumeroMax = 999'999'999;

// SplitMix64: one 64-bit state, stepped by a constant, each output a mix of the state.
class TirageNumero {
public:
    explicit TirageNumero(std::uint64_t numero) : etat_(numero) {}
    std::uint64_t suivant();
    // A whole number from 0 to n - 1, each equally likely (draws that would favour the low
    // numbers are thrown away and drawn again); n is at least 1.
    std::uint64_t dans(std::uint64_t n);

private:
    std::uint64_t etat_;
};

// The code of game `numero` of `longueur` pegs drawn from the first `couleurs` colours: its pegs
// one after another from the generator started on the number, so a longer code of the same
// number begins with the shorter one's pegs. Without repeats each peg is drawn among the colours
// not used yet. It must hold: 1..6 pegs, at least one colour, and without repeats no more pegs
// than colours.
Combinaison CodeDuNumero(std::uint64_t numero, int longueur, int couleurs, bool repetitions);
// The same for a game of form `forme`.
Combinaison CodeDuNumero(std::uint64_t numero, const FormePartie& forme);

// A new game's number from the system's entropy source (std::random_device), NumeroMin to
// NumeroMax. Where there is none, the clock stands in.
std::uint64_t NumeroAuHasard();

// The number written as `texte` in decimal digits alone (any 64-bit number: a game keeps the
// number its source gave it); none otherwise.
std::optional<std::uint64_t> LitNumero(std::string_view texte);

} // namespace tavrel
