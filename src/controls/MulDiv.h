#pragma once
// a × b / c as the platform's MulDiv computes it: a 64-bit intermediate, rounded to the nearest
// integer with halves away from zero. -1 reports a zero divisor or a result beyond 32 bits.

#include <cstdint>
#include <limits>

namespace tavrel {

constexpr int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const std::int64_t p = std::int64_t(a) * b;
    std::int64_t q = p / c;
    const std::int64_t r = p % c;
    const std::int64_t absR = r < 0 ? -r : r;
    const std::int64_t absC = c < 0 ? -std::int64_t(c) : std::int64_t(c);
    if (2 * absR >= absC)
        q += ((p < 0) != (c < 0)) ? -1 : 1;
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min())
        return -1;
    return int(q);
}

} // namespace tavrel
