#pragma once
// Text to integer the way stored scores have always been read.

#include <cstdint>
#include <string>

namespace tavrel {

// Optional leading blanks, an optional sign, then decimal digits, or hexadecimal ones after
// "$" or "0x"; nothing may follow. Decimal values must fit a signed 32-bit integer; hexadecimal
// ones may use all 32 bits and are read as two's complement ("$FFFFFFFF" is -1).
// Anything else throws ErreurConversion (declared in Records.h).
std::int32_t StrToInt(const std::string& texte);

} // namespace tavrel
