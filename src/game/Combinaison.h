#pragma once
// A code or a played row as palette numbers (0..7, the complete palette's order), one per position
// of the level, and the played rows that the possible codes and the solver work from.

#include "Comptage.h"
#include "Couleurs.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tavrel {

inline constexpr int NbCouleurs = 6;    // the colours of the three levels
inline constexpr int NbCouleursMax = 8; // the most a form draws from
inline constexpr int LongueurMax = 6;

struct Combinaison {
    int longueur = 4;                    // 1..6; the level's code length
    std::array<std::uint8_t, 6> pions{}; // palette numbers; positions beyond `longueur` are 0
    friend bool operator==(const Combinaison&, const Combinaison&) = default;
};

// A played row and the counts it was given.
struct Essai {
    Combinaison rangee;
    Comptage comptage;
    friend bool operator==(const Essai&, const Essai&) = default;
};

// The row of holes `couleurs` read on the first `longueur` positions; empty when one of them
// is not a colour of the complete palette (an empty hole) or `longueur` is not 1..6.
std::optional<Combinaison> CombinaisonDeCouleurs(const std::array<PegColor, 6>& couleurs,
                                                 int longueur);

// The colours of `c` as a row of six holes: its pegs, then clSilver (empty holes) beyond its
// length. A palette number above 7 gives clSilver as well.
std::array<PegColor, 6> CouleursDe(const Combinaison& c);

} // namespace tavrel
