#pragma once
// The two real formats the gradient button's elliptic and rectangle fills compute with, done in
// integers so the band edges come out exactly as the original arithmetic puts them:
//  - Extended: the FPU's working format, a 64-bit significand; every result is rounded to
//    nearest, ties to even;
//  - Real48: the 6-byte storage real, sign, 8-bit exponent (bias 129, 0 for zero) and a 40-bit
//    significand of which 39 fraction bits are stored; a value is stored rounded to 40
//    significant bits with halves away from zero.
// An operation on two Real48 values loads both exactly, computes in Extended and stores back.

#include <cstdint>

namespace tavrel {

class Extended {
public:
    constexpr Extended() = default; // +0

    static Extended fromInt(std::int64_t v);
    // 1 / n rounded to 64 significant bits, as a folded constant of the compiler; n > 0.
    static Extended reciprocal(std::uint32_t n);
    // sign × significand × 2^exponent, the significand normalised and rounded to 64 bits.
    static Extended fromParts(bool negative, std::uint64_t significand, int exponent);

    // Exact: multiplication by 2^k (W/4 is a real division that the FPU does exactly).
    Extended scaled(int k) const;

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    Extended operator-() const;

    bool isZero() const { return sig_ == 0; }
    bool negative() const { return neg_; }
    // value = significand × 2^exponent; the significand has its top bit set unless zero.
    std::uint64_t significand() const { return sig_; }
    int exponent() const { return exp_; }

    friend bool operator==(const Extended&, const Extended&) = default;

private:
    bool neg_ = false;
    int exp_ = 0;
    std::uint64_t sig_ = 0;
};

class Real48 {
public:
    constexpr Real48() = default; // 0

    // Stores an FPU value: rounded to 40 significant bits, halves away from zero. A value below
    // the format's range becomes 0; one above it throws std::overflow_error.
    static Real48 fromExtended(const Extended& x);
    static Real48 fromInt(std::int64_t v) { return fromExtended(Extended::fromInt(v)); }
    // The 48-bit pattern: byte 0 the biased exponent, bytes 1 to 5 the fraction, the sign in the
    // top bit of byte 5.
    static Real48 fromBits(std::uint64_t bits);
    std::uint64_t bits() const;

    Extended toExtended() const; // exact

    friend Real48 operator+(const Real48& a, const Real48& b);
    friend Real48 operator-(const Real48& a, const Real48& b);
    Real48& operator+=(const Real48& b) { return *this = *this + b; }
    Real48& operator-=(const Real48& b) { return *this = *this - b; }

    // Truncation toward zero, as Trunc does.
    std::int64_t trunc() const;
    double toDouble() const; // exact: 40 bits fit in a double

    bool isZero() const { return biasedExp_ == 0; }
    bool negative() const { return neg_; }
    int biasedExponent() const { return biasedExp_; }
    // 40 bits, the top one (not stored) set unless zero.
    std::uint64_t significand() const { return sig_; }

    friend bool operator==(const Real48&, const Real48&) = default;

private:
    bool neg_ = false;
    int biasedExp_ = 0;
    std::uint64_t sig_ = 0;
};

} // namespace tavrel
