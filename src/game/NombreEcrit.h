#pragma once
// The one way every text of the game writes a number: French digit grouping, "46 656", the
// groups parted by a no-break space (U+00A0). French's own separator is a narrow no-break space,
// which some screen readers spell out; a plain no-break space reads and shows the same.

#include <cstddef>
#include <string>

namespace tavrel {

// The no-break space between two groups of digits, in UTF-8.
inline constexpr const char* SeparateurMilliers = "\u00a0";

// `n` in decimal, in UTF-8, its digits grouped by three from the right from 1 000 on.
std::string nombreEcrit(std::size_t n);

} // namespace tavrel
