// MulDiv: a 64-bit product, rounded to nearest with halves away from zero, -1 for c = 0.
#include "MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
    int a, b, c;
    int expected;
};

class MulDivRounding : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivRounding, RoundsToNearestWithHalvesAwayFromZero) {
    const MulDivCase& m = GetParam();
    EXPECT_EQ(tavrel::MulDiv(m.a, m.b, m.c), m.expected) << m.a << " * " << m.b << " / " << m.c;
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivRounding,
                         ::testing::Values(MulDivCase{6, 4, 3, 8},         // exact
                                           MulDivCase{1, 1, 2, 1},         // 0.5 up
                                           MulDivCase{3, 1, 2, 2},         // 1.5 away, not to even
                                           MulDivCase{5, 1, 2, 3},         // 2.5 away, not to even
                                           MulDivCase{-1, 1, 2, -1},       // -0.5 away from zero
                                           MulDivCase{1, -5, 2, -3},       // -2.5
                                           MulDivCase{5, 1, -2, -3},       // negative divisor
                                           MulDivCase{-5, 1, -2, 3},       // two negatives
                                           MulDivCase{1, 1, 3, 0},         // 0.33 down
                                           MulDivCase{2, 1, 3, 1},         // 0.67 up
                                           MulDivCase{-2, 1, 3, -1},       // -0.67
                                           MulDivCase{25, -127, 255, -12}, // -12.45
                                           MulDivCase{5, 25, 256, 0}, // 0.49: row 0 still step 5
                                           MulDivCase{6, 25, 256, 1}, // 0.59
                                           MulDivCase{7, 0, 0, -1},   // c = 0
                                           MulDivCase{0, 0, 0, -1}, // c = 0 even for a zero product
                                           MulDivCase{0, 9, 4, 0},  // zero product
                                           MulDivCase{2000000000, 2000000000, 2000000000,
                                                      2000000000},        // 64-bit middle
                                           MulDivCase{INT_MAX, 2, 1, -1}, // a result beyond 32 bits
                                           MulDivCase{INT_MIN, 1, 1, INT_MIN}));

static_assert(tavrel::MulDiv(3, 1, 2) == 2, "usable in constant expressions");

} // namespace
