#pragma once
// Every game has a number, and its secret code follows from that number alone: the same number
// gives the same code at a level on every machine and with every build. The generator and its
// reduction to a range are written down here, not taken from the standard library, whose
// distributions may draw differently from one version to the next.

#include "Combinaison.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel {

// The numbers a new game draws: 1 to NumeroMax (nine digits at most).
inline constexpr std::uint64_t NumeroMin = 1;
inline constexpr std::uint64_t NumeroMax = 999'999'999;

// What the code of a game is made of: its length, the colours it is drawn from (the first
// `couleurs` of the palette) and whether a colour may come more than once.
struct FormeCode {
    int longueur = 4;
    int couleurs = NbCouleurs;
    bool repetitions = true;
    friend bool operator==(const FormeCode&, const FormeCode&) = default;
};

// The code's make-up at level `niveau`, as the rules have it: 4, 5 or 6 pegs (6 for any text
// other than "FACILE" and "NORMAL"), the six colours, repeats allowed.
FormeCode FormeDuNiveau(std::string_view niveau);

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

// The code of game `numero` of form `forme`: its pegs one after another from the generator
// started on the number, so a longer code of the same number begins with the shorter one's
// pegs. Without repeats each peg is drawn among the colours not used yet. The form must hold:
// 1..6 pegs, at least one colour, and without repeats no more pegs than colours.
Combinaison CodeDuNumero(std::uint64_t numero, const FormeCode& forme);

// A new game's number from the system's entropy source (std::random_device), NumeroMin to
// NumeroMax. Where there is none, the clock stands in.
std::uint64_t NumeroAuHasard();

// The number written as `texte` in decimal digits alone (any 64-bit number: a game keeps the
// number its source gave it); none otherwise.
std::optional<std::uint64_t> LitNumero(std::string_view texte);

} // namespace tavrel
