#pragma once
// The scoring of one row against the secret code, on plain colours.

#include "Couleurs.h"

#include <array>
#include <string_view>

namespace tavrel {

struct Comptage {
    int bienPlaces = 0;
    int malPlaces = 0;
    friend bool operator==(const Comptage&, const Comptage&) = default;
};

// `rangee` holds the colours of the row's six holes, `code` those of the six code pegs.
// The row's positions past the code's `longueur` are passed over in the misplaced pass.
Comptage CompteCouleurs(const std::array<PegColor, 6>& rangee, const std::array<PegColor, 6>& code,
                        int longueur);
// The same at the level `niveau`, of its row of the forms' table.
Comptage CompteCouleurs(const std::array<PegColor, 6>& rangee, const std::array<PegColor, 6>& code,
                        std::string_view niveau);

} // namespace tavrel
