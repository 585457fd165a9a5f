// The 48-bit real and the FPU format it computes in, against cases worked by hand and against
// an independent model built on the x87 long double (the very FPU format, 64-bit significand).
#include "GradBtnGeometry.h"
#include "Real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using tavrel::Extended;
using tavrel::Real48;

namespace {

// Hand-worked sums, bit patterns and truncations pin the 40-bit stored form, and integer checks
// pin the 64-bit arithmetic beneath it. The reference side repeats both roundings in long double:
// the processor rounds each operation to 64 bits, then store() rounds to 40. The band-edge tests
// run that model step by step beside the production boxes, so one differing rounding shows up as a
// moved edge. All of this needs a long double with a 64-bit significand, so any other width stops
// compilation.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference model needs the x87 extended format");

// Exact for every value these tests build (at most 40 significant bits).
Real48 r48(long double v) {
    // frexp puts the magnitude in [0.5, 1), so scaling by 2^40 always sets bit 39 of a nonzero
    // significand. The stored form implies that bit: the mask drops it and the other 39 go to bits
    // 8 to 46, between exponent and sign.
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e);
    const long double sig = std::ldexp(m, 40);
    EXPECT_EQ(sig, std::floor(sig)) << "not a 40-bit value";
    // Biased exponent 129 for 1.0 (m = 0.5, e = 1).
    const auto bits = std::uint64_t(e + 128) |
                      ((std::uint64_t(sig) & ((std::uint64_t(1) << 39) - 1)) << 8) |
                      (std::uint64_t(v < 0) << 47);
    // Zero needs its own path: frexp returns exponent 0 for it, which would encode as biased
    // exponent 128 with no fraction, the pattern of 0.5.
    return v == 0 ? Real48{} : Real48::fromBits(bits);
}

// Reference store: an x87 value rounded to 40 significant bits, halves away from zero.
long double store(long double v) {
    // Returns plain zero for a negative zero too.
    if (v == 0)
        return 0;
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e);
    // Working on the magnitude makes halves go away from zero for both signs. A carry needs no
    // special case: 1 - 2^-60 scales to 2^40 - 2^-20, rounds to 2^40, and scales back to exactly
    // 1.
    const long double rounded = std::floor(std::ldexp(m, 40) + 0.5L);
    return std::copysign(std::ldexp(rounded, e - 40), v);
}

// Reference running edges: each step loads, adds in long double, stores.
struct ReferenceEdges {
    // Left edge, right edge and the increment they share, each already rounded to 40 bits.
    long double x1, x2, dx;
    // Rounding after every step matters: the errors accumulate, so start + n × dx would not give
    // the same edges.
    void step() {
        x1 = store(x1 + dx);
        x2 = store(x2 - dx);
    }
};

// Edges start a quarter of W outside the box and close in by 3W/4 over 155 steps, meeting near
// W/2. For W = 5 they start at -1.25 and 6.25. Multiplying by the rounded reciprocal, rather than
// dividing by 155, keeps the same sequence of roundings as the code under test.
ReferenceEdges referenceElliptic(int W) {
    const long double w = W;
    return {store(-(w / 4)), store(w + w / 4), store((w / 2 + w / 4) * (1.0L / 155.0L))};
}

// Edges start on the box itself and meet near W/2 after 255 steps.
ReferenceEdges referenceRectangle(int W) {
    const long double w = W;
    return {0, store(w), store((w / 2) * (1.0L / 255.0L))};
}

} // namespace

// The leading significand bit is implied, so 1.0 has an empty fraction and -1 differs from it only
// in bit 47.
TEST(Real48, StoresOneAsExponent129AndNoFraction) {
    EXPECT_EQ(Real48::fromInt(1).bits(), 0x81u);
    EXPECT_EQ(Real48::fromInt(-1).bits(), 0x800000000081u);
    EXPECT_EQ(Real48::fromInt(0).bits(), 0u);
    // 2^39 + 1: exponent 129 + 39, lowest fraction bit set.
    EXPECT_EQ(Real48::fromInt((std::int64_t(1) << 39) + 1).bits(), 0x1A8u);
    // 0.75 = 1.1b × 2^-1: exponent 128, top fraction bit set.
    EXPECT_EQ(r48(0.75L).bits(), 0x80u | (std::uint64_t(1) << 46));
    EXPECT_EQ(r48(0.75L).toDouble(), 0.75);
}

// Both operands must fit in 40 bits, or r48 reports a failure.
struct SumCase {
    const char* what;
    long double a, b;
    long double expected;
};

class Real48Sum : public ::testing::TestWithParam<SumCase> {};

TEST_P(Real48Sum, RoundsTo64BitsThenStoresHalvesAwayFromZero) {
    const SumCase& c = GetParam();
    const Real48 sum = r48(c.a) + r48(c.b);
    // Comparing as double loses nothing, since 40 significant bits fit in its 53.
    EXPECT_EQ(sum.toDouble(), double(c.expected)) << c.what;
    // The long double addition supplies the 64-bit rounding and store() the 40-bit one, so this
    // also confirms the hand-worked value.
    EXPECT_EQ(sum.toDouble(), double(store(c.a + c.b))) << c.what << " (reference model)";
}

constexpr long double P39 = 549755813888.0L; // 2^39: the 40-bit significand's unit is 1

// Near 2^39 the stored unit is 1, so 0.5 is a tie. Near 1.0 the unit is 2^-39, so adding 2^-40 is
// a tie and gives 1 + 2^-39.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, Real48Sum,
    ::testing::Values(SumCase{"exact", 1.5L, 2.25L, 3.75L},
                      SumCase{"half of the last place goes away from zero", P39, 0.5L, P39 + 1},
                      SumCase{"also for a negative sum", -P39, -0.5L, -P39 - 1},
                      SumCase{"below half is dropped", P39, 0.5L - 0x1p-24L, P39},
                      // 2^39 + 0.5 - 2^-25 needs 65 bits: the FPU's tie goes to the even 2^39 +
                      // 0.5, which the store then rounds away; rounding once would have given 2^39.
                      SumCase{"double rounding through the FPU", P39, 0.5L - 0x1p-25L, P39 + 1},
                      SumCase{"a tie at 40 bits from one", 1.0L, 0x1p-40L, 1.0L + 0x1p-39L},
                      SumCase{"a borrow below one rounds back up", 1.0L, -0x1p-60L, 1.0L},
                      SumCase{"opposite values cancel", 3.0L, -3.0L, 0.0L},
                      SumCase{"a far smaller term vanishes", 1.0L, 0x1p-100L, 1.0L}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The second case checks that a difference rounds by magnitude as well: -2^39 - 0.5 becomes -2^39
// - 1.
TEST(Real48, SubtractionIsAdditionOfTheNegation) {
    EXPECT_EQ((r48(5.0L) - r48(0.5L)).toDouble(), 4.5);
    EXPECT_EQ((r48(-P39) - r48(0.5L)).toDouble(), double(-P39 - 1));
    EXPECT_TRUE((r48(7.0L) - r48(7.0L)).isZero());
}

struct TruncCase {
    long double value;
    std::int64_t expected;
};

class Real48Trunc : public ::testing::TestWithParam<TruncCase> {};

// Negative fractions tell truncation from floor: -12.5 must give -12, not -13. The value 2^39 + 1
// uses all 40 bits, so losing the lowest would show.
TEST_P(Real48Trunc, TruncatesTowardZero) {
    EXPECT_EQ(r48(GetParam().value).trunc(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Real48Trunc,
                         ::testing::Values(TruncCase{0.0L, 0}, TruncCase{0.75L, 0},
                                           TruncCase{-0.75L, 0}, TruncCase{12.5L, 12},
                                           TruncCase{-12.5L, -12}, TruncCase{P39 + 1, 549755813889},
                                           TruncCase{0x1p-20L, 0}, TruncCase{-1.0L, -1}));

TEST(ExtendedReal, ReciprocalsAreTheNearest64BitValues) {
    for (const std::uint32_t n : {3u, 155u, 255u, 1000u}) {
        const Extended r = Extended::reciprocal(n);
        // A set top bit proves the full 64 bits are in use; a shorter significand could pass the
        // distance check and still be less precise.
        ASSERT_GE(r.significand(), std::uint64_t(1) << 63);
        // r = s × 2^e with s × n within n/2 of 2^-e: the nearest 64-bit significand.
        __extension__ typedef unsigned __int128 U128;
        // For these divisors the exponent runs from -65 to -73, so both the power of two and s × n
        // overflow 64 bits.
        const U128 target = U128(1) << -r.exponent();
        const U128 product = U128(r.significand()) * n;
        const U128 distance = product > target ? product - target : target - product;
        // Doubling the distance keeps the half-unit bound in integers.
        EXPECT_LE(distance * 2, U128(n)) << n;
        EXPECT_EQ(double(r.significand()) * std::ldexp(1.0, r.exponent()), 1.0 / n) << n;
    }
    // A power of two has an exact reciprocal, so equality is required here.
    EXPECT_EQ(Extended::reciprocal(4), Extended::fromInt(1).scaled(-2));
}

TEST(ExtendedReal, SumsRoundToNearestWithTiesToEven) {
    constexpr std::uint64_t P63 = std::uint64_t(1) << 63; // the 64-bit significand's unit is 1
    struct Case {
        const char* what;
        std::uint64_t a;
        bool bNegative;
        std::uint64_t bSignificand;
        int bExponent;
        std::uint64_t expected;
    };
    // Each a has its top bit set and exponent 0, so b only decides the rounding. For instance,
    // 2^63 + 1 plus 0.5 lies midway between an odd and an even neighbour and goes to 2^63 + 2.
    for (const Case& c : {
             Case{"a tie stays on even", P63, false, 1, -1, P63},
             Case{"a tie moves up to even", P63 + 1, false, 1, -1, P63 + 2},
             Case{"a tie below stays on even", P63 + 2, true, 1, -1, P63 + 2},
             Case{"a tie below moves down to even", P63 + 3, true, 1, -1, P63 + 2},
             // 0.5 + 2^-64: the bit beyond the guard bits still makes it more than a tie.
             Case{"just above a tie", P63, false, P63 + 1, -64, P63 + 1},
             Case{"just below a tie", P63 + 1, true, P63 + 1, -64, P63},
         }) {
        const Extended sum = Extended::fromParts(false, c.a, 0) +
                             Extended::fromParts(c.bNegative, c.bSignificand, c.bExponent);
        EXPECT_EQ(sum, Extended::fromParts(false, c.expected, 0)) << c.what;
        const long double b = std::ldexp((long double)c.bSignificand, c.bExponent);
        const long double reference = (long double)c.a + (c.bNegative ? -b : b);
        // The significand alone is the value here, because the check above requires exponent 0.
        EXPECT_EQ((long double)sum.significand(), reference) << c.what << " (x87)";
    }
    // Ties go to the even magnitude whatever the sign.
    const Extended negative =
        Extended::fromParts(true, P63 + 1, 0) + Extended::fromParts(true, 1, -1); // -(2^63 + 1.5)
    EXPECT_EQ(negative, Extended::fromParts(true, P63 + 2, 0));
}

TEST(ExtendedReal, ProductMatchesTheX87) {
    // (W/2 + W/4) × (1/155) and (W/2) × (1/255), then stored, as the fills compute them.
    for (const int W : {1, 2, 3, 25, 75, 201, 640, 1023}) {
        const Extended w = Extended::fromInt(W);
        const long double lw = W;
        // The sum 3W/4 is exact, leaving three roundings to match: the reciprocal, the product and
        // the store.
        const Real48 ell =
            Real48::fromExtended((w.scaled(-1) + w.scaled(-2)) * Extended::reciprocal(155));
        const Real48 rect = Real48::fromExtended(w.scaled(-1) * Extended::reciprocal(255));
        EXPECT_EQ(ell.toDouble(), double(store((lw / 2 + lw / 4) * (1.0L / 155.0L)))) << W;
        EXPECT_EQ(rect.toDouble(), double(store((lw / 2) * (1.0L / 255.0L)))) << W;
    }
}

// The exponent field has 8 bits with 129 standing for 1.0, so 2^-200 would need -71 and 2^200
// would need 329.
TEST(Real48, StoreOutsideTheRangeUnderflowsToZeroOrFails) {
    EXPECT_TRUE(Real48::fromExtended(Extended::fromInt(1).scaled(-200)).isZero());
    EXPECT_THROW(Real48::fromExtended(Extended::fromInt(1).scaled(200)), std::overflow_error);
}

TEST(RunningEdges, EllipticAndRectangleEdgesMatchTheX87ModelForEverySize) {
    // Equal width and height let the vertical edges be checked against the horizontal ones.
    for (int W = 0; W <= 1024; ++W) {
        const auto ell = tavrel::ellipticBoxes(W, W);
        const auto rect = tavrel::rectangleBoxes(W, W);
        ReferenceEdges e = referenceElliptic(W), r = referenceRectangle(W);
        for (std::size_t i = 0; i < ell.size(); ++i) {
            // Stepping comes before comparing: box i holds the edges after i + 1 steps.
            e.step();
            // The cast drops the fraction toward zero, so an ellipse edge at -0.75 becomes 0.
            ASSERT_EQ(ell[i].Left, std::int64_t(e.x1)) << "W " << W << " step " << i;
            ASSERT_EQ(ell[i].Right, std::int64_t(e.x2)) << "W " << W << " step " << i;
            ASSERT_EQ(ell[i].Top, ell[i].Left);
            ASSERT_EQ(ell[i].Bottom, ell[i].Right);
        }
        for (std::size_t i = 0; i < rect.size(); ++i) {
            r.step();
            ASSERT_EQ(rect[i].Left, std::int64_t(r.x1)) << "W " << W << " step " << i;
            ASSERT_EQ(rect[i].Right, std::int64_t(r.x2)) << "W " << W << " step " << i;
        }
    }
}

struct DoubleCase {
    const char* what;
    bool elliptic;
    int W;
    // Zero-based box index, so step 92 means 93 additions.
    std::size_t step;
    int left48, right48;         // the 48-bit rule
    int leftDouble, rightDouble; // doubles in its place
};

class DoubleArithmetic : public ::testing::TestWithParam<DoubleCase> {};

// Repeats the edge sums in double and requires the different result, showing that these cases
// really depend on the 48-bit roundings.
TEST_P(DoubleArithmetic, WouldMoveABandEdge) {
    const DoubleCase& c = GetParam();
    double x1 = c.elliptic ? -c.W / 4.0 : 0.0;
    double x2 = c.elliptic ? c.W + c.W / 4.0 : c.W;
    const double dx =
        c.elliptic ? (c.W / 2.0 + c.W / 4.0) * (1.0 / 155) : (c.W / 2.0) * (1.0 / 255);
    for (std::size_t i = 0; i <= c.step; ++i) {
        x1 += dx;
        x2 -= dx;
    }
    EXPECT_EQ(int(std::trunc(x1)), c.leftDouble) << c.what;
    EXPECT_EQ(int(std::trunc(x2)), c.rightDouble) << c.what;
    // The height of 1 has no part in the check, as only Left and Right are read.
    const tavrel::TRect box =
        c.elliptic ? tavrel::ellipticBoxes(c.W, 1)[c.step] : tavrel::rectangleBoxes(c.W, 1)[c.step];
    EXPECT_EQ(box.Left, c.left48) << c.what;
    EXPECT_EQ(box.Right, c.right48) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleArithmetic,
                         ::testing::Values(
                             // -1.25 + 93 × 3.75/155 is exactly 1 and 6.25 - 93 × 3.75/155 exactly
                             // 4: the 48-bit sums land on them, the double sums fall just short.
                             DoubleCase{"ellipse, W 5, step 92", true, 5, 92, 1, 4, 0, 3},
                             // 170 × (1.5/255) is exactly 1.
                             DoubleCase{"rectangle, W 3, step 169", false, 3, 169, 1, 2, 0, 2}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
