#pragma once
// The initials of blanc, jaune, vert, rouge, bleu marine, noir, indigo and bleu ciel, in the
// complete palette's order: the letters drawn on the pegs, said by the palette's names, and the
// keys that place the colours. "Bleu ciel" takes the letter of its second word, as "bleu
// marine" does.

#include "Combinaison.h"

#include <array>
#include <cstddef>

namespace tavrel {

inline constexpr std::array<char, NbCouleursMax> InitialesCompletes{'B', 'J', 'V', 'R',
                                                                    'M', 'N', 'I', 'C'};

// Those of the three levels' six colours.
inline constexpr std::array<char, NbCouleurs> Initiales = [] {
    std::array<char, NbCouleurs> i{};
    for (std::size_t k = 0; k < i.size(); ++k)
        i[k] = InitialesCompletes[k];
    return i;
}();

} // namespace tavrel
