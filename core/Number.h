#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>

namespace game {

// Money and every amount that grows without bound: mainPart × 10^powerPart. After each operation
// the mantissa sits in [100, 1000] (or below 100 at power 0). Designer data may set the fields
// directly; operations work on normalised copies, only ToString reads the raw fields.
//
// Copying is a plain field copy, as when a designer value is passed around; Normalized() is the
// normalising copy.
class Number {
public:
    double mainPart = 0;
    int powerPart = 0;

    Number() = default;
    Number(double mainPart, int powerPart) : mainPart(mainPart), powerPart(powerPart) { Normalize(); }

    // Infinite and undefined mantissas are left as they are.
    void Normalize() {
        if (mainPart > BandHigh)
            ShrinkMantissa();
        else if (mainPart < BandLow && mainPart > -BandLow && powerPart > 0)
            GrowMantissa();
    }

    Number Normalized() const {
        Number copy = *this;
        copy.Normalize();
        return copy;
    }

    friend Number operator+(const Number& a, const Number& b) { return Combine(a, b, 1.0); }
    friend Number operator-(const Number& a, const Number& b) { return Combine(a, b, -1.0); }
    friend Number operator*(const Number& a, double factor) {
        const Number x = a.Normalized();
        return Number(x.mainPart * factor, x.powerPart);
    }
    friend Number operator*(double factor, const Number& a) { return a * factor; }
    friend Number operator/(const Number& a, const Number& b) {
        const Number x = a.Normalized();
        const Number y = b.Normalized();
        return Number(ScaleByTens(x.mainPart / y.mainPart, std::int64_t{x.powerPart} - y.powerPart), 0);
    }
    friend Number operator/(const Number& a, float divisor) { return a / Number(divisor, 0); }

    Number& operator+=(const Number& other) { return *this = *this + other; }
    Number& operator-=(const Number& other) { return *this = *this - other; }
    Number& operator*=(double factor) { return *this = *this * factor; }
    Number& operator/=(const Number& other) { return *this = *this / other; }

    // Compares the values: (1000, k) equals (100, k + 1). An undefined mantissa is unordered.
    friend std::partial_ordering operator<=>(const Number& a, const Number& b) {
        const Number x = a.Normalized();
        const Number y = b.Normalized();
        if (x.powerPart == y.powerPart) return x.mainPart <=> y.mainPart;
        // Two positive band values whose powers differ by 2 or more are ordered by the power alone; an
        // infinite mantissa is above every band.
        const bool positive =
            x.mainPart > 0 && y.mainPart > 0 && std::isfinite(x.mainPart) && std::isfinite(y.mainPart);
        const std::int64_t gap = std::int64_t{x.powerPart} - y.powerPart;
        if (positive && x.powerPart >= 0 && y.powerPart >= 0 && (gap >= 2 || gap <= -2)) return gap <=> 0;
        return CompareValues(x, y);
    }
    friend bool operator==(const Number& a, const Number& b) { return (a <=> b) == 0; }

    // Field for field, without normalising; an undefined mantissa equals an undefined one.
    bool Equals(const Number& other) const {
        const bool sameMain =
            mainPart == other.mainPart || (std::isnan(mainPart) && std::isnan(other.mainPart));
        return sameMain && powerPart == other.powerPart;
    }
    bool Equals(const Number* other) const { return other != nullptr && Equals(*other); }
    std::int32_t GetHashCode() const;

    // The short text with a thousands suffix: 1.2K, 45.3M, 1N1. Always "." as decimal point.
    std::string ToString() const;

    static constexpr double BandLow = 100;
    static constexpr double BandHigh = 1000;
    // An operand this many powers below the other is too small to matter and is dropped.
    static constexpr int DroppedPowerGap = 9;
    // Every power of ten up to 10^22 is a double without rounding.
    static constexpr std::array<double, 23> ExactPowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr int BandHighDigits = 3;
    // Past this many steps of ×10 or ÷10 any double has become 0 or infinite.
    static constexpr int MaxPowerGap = 700;

private:
    static Number Combine(const Number& a, const Number& b, double sign) {
        const Number x = a.Normalized();
        const Number y = b.Normalized();
        const std::int64_t gap = std::int64_t{x.powerPart} - y.powerPart;
        if (gap >= DroppedPowerGap) return x;
        if (gap <= -DroppedPowerGap) return Number(sign * y.mainPart, y.powerPart);
        if (gap >= 0) return Number(x.mainPart * ExactPowersOfTen[gap] + sign * y.mainPart, y.powerPart);
        return Number(x.mainPart + sign * y.mainPart * ExactPowersOfTen[-gap], x.powerPart);
    }

    // One step per power, as the quotient's rounding depends on it. Past MaxPowerGap steps any
    // quotient has become 0 or infinite, so further steps would not change it.
    static double ScaleByTens(double quotient, std::int64_t gap) {
        const std::int64_t steps = std::clamp<std::int64_t>(gap, -MaxPowerGap, MaxPowerGap);
        for (std::int64_t step = 0; step < steps; ++step) quotient *= 10;
        for (std::int64_t step = 0; step > steps; --step) quotient /= 10;
        return quotient;
    }

    // One division by the power of ten that brings the mantissa into the band, so the result is
    // rounded once: 10000000100 becomes exactly 100.000001, as the step-by-step rule would give
    // without its roundings. At the int limit of the power the mantissa stays above the band, so the
    // value is kept instead of wrapping round.
    void ShrinkMantissa() {
        if (mainPart > ExactPowersOfTen.back()) return ShrinkHugeMantissa();
        const int steps = static_cast<int>(
            std::min<std::int64_t>(PowerAtOrAbove(mainPart) - BandHighDigits,
                                   std::int64_t{std::numeric_limits<int>::max()} - powerPart));
        mainPart /= ExactPowersOfTen[steps];
        powerPart += steps;
    }

    // The least j with value <= 10^j, for 1000 < value <= 10^22.
    static int PowerAtOrAbove(double value) {
        constexpr int ExponentBias = 1023;
        constexpr int MantissaBits = 52;
        // floor(e × log10 2) for the binary exponent e, in fixed point.
        constexpr int Log10Of2Scaled = 1233;
        constexpr int Log10Of2Shift = 12;
        const int exponent =
            static_cast<int>(std::bit_cast<std::uint64_t>(value) >> MantissaBits) - ExponentBias;
        const int below = (exponent * Log10Of2Scaled) >> Log10Of2Shift;
        return below + (value > ExactPowersOfTen[below]) + (value > ExactPowersOfTen[below + 1]);
    }

    void ShrinkHugeMantissa();
    void GrowMantissa();
    static std::partial_ordering CompareValues(const Number& x, const Number& y);
};

// Writes the raw fields, "(mainPart, powerPart)", for logs and test messages.
std::ostream& operator<<(std::ostream& out, const Number& number);

}  // namespace game
