#include "Real48.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace tavrel {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr int Real48Bias = 129;
constexpr int Real48Fraction = 39; // stored fraction bits below the implicit top bit

int bitLength(U128 v) {
    const auto hi = std::uint64_t(v >> 64);
    if (hi != 0)
        return 64 + std::bit_width(hi);
    return std::bit_width(std::uint64_t(v));
}

// Rounds magnitude × 2^exponent to 64 significant bits, to nearest with ties to even. The
// lowest bit of magnitude may be a sticky bit standing for discarded non-zero bits below it.
Extended roundToExtended(bool negative, U128 magnitude, int exponent) {
    if (magnitude == 0)
        return Extended{};
    const int len = bitLength(magnitude);
    if (len <= 64) {
        const int shift = 64 - len;
        return Extended::fromParts(negative, std::uint64_t(magnitude) << shift, exponent - shift);
    }
    const int shift = len - 64;
    U128 q = magnitude >> shift;
    const U128 rest = magnitude & ((U128(1) << shift) - 1);
    const U128 half = U128(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0))
        ++q;
    int exp = exponent + shift;
    if (bitLength(q) > 64) { // carried into a new top bit
        q >>= 1;
        ++exp;
    }
    return Extended::fromParts(negative, std::uint64_t(q), exp);
}

} // namespace

Extended Extended::fromParts(bool negative, std::uint64_t significand, int exponent) {
    Extended x;
    if (significand == 0)
        return x;
    const int shift = std::countl_zero(significand);
    x.neg_ = negative;
    x.sig_ = significand << shift;
    x.exp_ = exponent - shift;
    return x;
}

Extended Extended::fromInt(std::int64_t v) {
    const bool negative = v < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(v) : std::uint64_t(v);
    return fromParts(negative, magnitude, 0);
}

Extended Extended::reciprocal(std::uint32_t n) {
    if (n == 0)
        throw std::domain_error("reciprocal of zero");
    // 2^126 / n keeps at least 94 quotient bits; the remainder becomes the sticky bit.
    const U128 num = U128(1) << 126;
    const U128 q = num / n;
    const bool inexact = num % n != 0;
    return roundToExtended(false, q | U128(inexact ? 1 : 0), -126);
}

Extended Extended::scaled(int k) const {
    Extended x = *this;
    if (!x.isZero())
        x.exp_ += k;
    return x;
}

Extended Extended::operator-() const {
    Extended x = *this;
    if (!x.isZero())
        x.neg_ = !x.neg_;
    return x;
}

Extended operator+(const Extended& a, const Extended& b) {
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    // Order by magnitude; both significands are normalised, so the exponents order them first.
    const bool aLarger = a.exp_ > b.exp_ || (a.exp_ == b.exp_ && a.sig_ >= b.sig_);
    const Extended& big = aLarger ? a : b;
    const Extended& small = aLarger ? b : a;
    // 62 guard bits under the larger significand; the smaller one keeps a sticky bit for
    // whatever it loses to the right, which cannot sit on a rounding boundary.
    constexpr int Guard = 62;
    const U128 A = U128(big.sig_) << Guard;
    const U128 full = U128(small.sig_) << Guard;
    const long long d = (long long)big.exp_ - small.exp_;
    U128 B;
    if (d >= 127) {
        B = 1;
    } else {
        B = full >> d;
        if ((B << d) != full)
            B |= 1;
    }
    const bool sameSign = big.neg_ == small.neg_;
    const U128 S = sameSign ? A + B : A - B;
    if (S == 0)
        return Extended{}; // exact cancellation gives +0 when rounding to nearest
    return roundToExtended(big.neg_, S, big.exp_ - Guard);
}

Extended operator-(const Extended& a, const Extended& b) {
    return a + (-b);
}

Extended operator*(const Extended& a, const Extended& b) {
    if (a.isZero() || b.isZero())
        return Extended{};
    const U128 p = U128(a.sig_) * b.sig_;
    return roundToExtended(a.neg_ != b.neg_, p, a.exp_ + b.exp_);
}

Real48 Real48::fromExtended(const Extended& x) {
    Real48 r;
    if (x.isZero())
        return r;
    // 64 → 40 significant bits, halves away from zero on the magnitude.
    U128 m = (U128(x.significand()) + (U128(1) << 23)) >> 24;
    int exp = x.exponent() + 24;
    if (bitLength(m) > 40) {
        m >>= 1;
        ++exp;
    }
    // value = m × 2^exp = (m / 2^39) × 2^(biased − Bias)
    const long long biased = (long long)exp + Real48Fraction + Real48Bias;
    if (biased < 1)
        return r; // below the smallest Real48: stored as 0
    if (biased > 255)
        throw std::overflow_error("floating point overflow");
    r.neg_ = x.negative();
    r.biasedExp_ = int(biased);
    r.sig_ = std::uint64_t(m);
    return r;
}

Real48 Real48::fromBits(std::uint64_t bits) {
    Real48 r;
    const int biased = int(bits & 0xFF);
    if (biased == 0)
        return r;
    r.biasedExp_ = biased;
    r.neg_ = ((bits >> 47) & 1) != 0;
    const std::uint64_t fraction = (bits >> 8) & ((std::uint64_t(1) << Real48Fraction) - 1);
    r.sig_ = fraction | (std::uint64_t(1) << Real48Fraction);
    return r;
}

std::uint64_t Real48::bits() const {
    if (isZero())
        return 0;
    const std::uint64_t fraction = sig_ & ((std::uint64_t(1) << Real48Fraction) - 1);
    return std::uint64_t(biasedExp_) | (fraction << 8) | (std::uint64_t(neg_ ? 1 : 0) << 47);
}

Extended Real48::toExtended() const {
    if (isZero())
        return Extended{};
    return Extended::fromParts(neg_, sig_, biasedExp_ - Real48Bias - Real48Fraction);
}

Real48 operator+(const Real48& a, const Real48& b) {
    return Real48::fromExtended(a.toExtended() + b.toExtended());
}

Real48 operator-(const Real48& a, const Real48& b) {
    return Real48::fromExtended(a.toExtended() - b.toExtended());
}

std::int64_t Real48::trunc() const {
    if (isZero())
        return 0;
    const int exp = biasedExp_ - Real48Bias - Real48Fraction;
    std::uint64_t magnitude;
    if (exp >= 0) {
        if (exp > 23) // beyond 63 bits: Trunc fails on such a value
            throw std::overflow_error("invalid floating point operation");
        magnitude = sig_ << exp;
    } else {
        magnitude = exp <= -40 ? 0 : sig_ >> -exp;
    }
    return neg_ ? -std::int64_t(magnitude) : std::int64_t(magnitude);
}

double Real48::toDouble() const {
    if (isZero())
        return 0.0;
    const double m = std::ldexp(double(sig_), biasedExp_ - Real48Bias - Real48Fraction);
    return neg_ ? -m : m;
}

} // namespace tavrel
