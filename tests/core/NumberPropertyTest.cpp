#include "core/Number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace game {
namespace {

// Random operations against a long double reference over the powers money reaches in play.
constexpr int MaxPower = 120;
constexpr int OperationsPerTest = 200'000;  // draws per test; five tests make over a million operations
constexpr int FailuresShown = 10;
constexpr std::uint64_t Seed = 20240611;

// A dropped operand is at most 1000 × 10^k against at least 100 × 10^(k + 9).
constexpr long double DroppedRelativeError = 1e-8L * (1 + 1e-9L);
// Rounding of the mantissas and the steps of normalising.
constexpr long double RoundingRelativeError = 1e-14L;
// Division scales by ten one power at a time, each step rounding.
constexpr long double QuotientRelativeError = 1e-12L;

long double ValueOf(const Number& n) {
    return static_cast<long double>(n.mainPart) * std::pow(10.0L, n.powerPart);
}

// The state normalisation leaves: nothing above the band, nothing below it but at power 0.
bool IsNormalised(const Number& n) {
    const bool aboveBand = n.mainPart > Number::BandHigh;
    const bool belowBand = std::abs(n.mainPart) < Number::BandLow && n.powerPart > 0;
    return std::isfinite(n.mainPart) && n.powerPart >= 0 && !aboveBand && !belowBand;
}

struct Operand {
    Number value;
    int power;  // the power of its normalised form
};

class NumberPropertyTest : public ::testing::Test {
protected:
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); }
    int Power(int low) { return std::uniform_int_distribution<int>(low, MaxPower)(rng); }

    // Money in the band, small amounts at power 0, differences below zero, designer fields.
    Operand Next() {
        switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
            case 0:
                return {Number(Uniform(0, Number::BandHigh), 0), 0};
            case 1:
                return {Number(0, 0), 0};
            case 2:
                return {Number(Uniform(-Number::BandHigh, 0), 0), 0};
            case 3: {
                const int power = Power(1);
                return {Number(Uniform(-Number::BandHigh, -Number::BandLow), power), power};
            }
            case 4:
                return Designer();
            default: {
                const int power = Power(1);
                return {Number(Uniform(Number::BandLow, Number::BandHigh), power), power};
            }
        }
    }

    // Fields set directly, a power or two below the normalised form.
    Operand Designer() {
        const int power = Power(2);
        const int shift = std::uniform_int_distribution<int>(1, 2)(rng);
        Number raw;
        raw.mainPart = Uniform(Number::BandLow, Number::BandHigh - 1) * std::pow(10.0, shift);
        raw.powerPart = power - shift;
        return {raw, power};
    }

    Operand NextNonZero() {
        for (;;) {
            Operand o = Next();
            if (o.value.mainPart != 0) return o;
        }
    }

    // Records a failure with its operands; the first few are shown.
    void Check(bool ok, const char* what, const Number& a, const Number& b, const Number& result) {
        if (ok || ++failures > FailuresShown) return;
        ADD_FAILURE() << what << ": " << a << " and " << b << " gave " << result << " = " << ValueOf(result);
    }

    void CheckSum(const Operand& a, const Operand& b, bool subtract) {
        const Number result = subtract ? a.value - b.value : a.value + b.value;
        const long double va = ValueOf(a.value);
        const long double vb = ValueOf(b.value);
        const long double expected = subtract ? va - vb : va + vb;
        const bool dropped = std::abs(a.power - b.power) >= Number::DroppedPowerGap;
        const long double bound = dropped ? DroppedRelativeError : RoundingRelativeError;
        const long double scale = std::max(std::abs(va), std::abs(vb));
        const char* what = subtract ? "subtract" : "add";
        Check(std::abs(ValueOf(result) - expected) <= bound * scale, what, a.value, b.value, result);
        Check(IsNormalised(result), what, a.value, b.value, result);
    }

    void CheckRelative(const Number& result, long double expected, long double bound, const char* what,
                       const Number& a, const Number& b) {
        Check(std::abs(ValueOf(result) - expected) <= bound * std::abs(expected), what, a, b, result);
        Check(IsNormalised(result), what, a, b, result);
    }

    // Pairs of one value in two forms (as arithmetic and designer data hold it), and unrelated pairs.
    struct Pair {
        Number a;
        Number b;
        bool sameValue;
    };
    Pair NextPair() {
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0: {
                const int power = Power(0);
                const double sign = power % 2 == 0 ? 1 : -1;
                Number designer;
                designer.mainPart = sign * Number::BandLow;
                designer.powerPart = power + 1;
                return {Number(sign * Number::BandHigh, power), designer, true};
            }
            case 1: {
                const Number a = Next().value;
                return {a, a, true};
            }
            default:
                return {Next().value, Next().value, false};
        }
    }

    void CheckOrder(const Number& a, const Number& b, int order) {
        const bool ok = (a == b) == (order == 0) && (a != b) == (order != 0) && (a < b) == (order < 0) &&
                        (a > b) == (order > 0) && (a <= b) == (order <= 0) && (a >= b) == (order >= 0);
        Check(ok, "compare", a, b, Number());
    }

    std::mt19937_64 rng{Seed};
    int failures = 0;
};

TEST_F(NumberPropertyTest, SumsAndDifferencesAgreeWithinTheDroppedOperand) {
    for (int i = 0; i < OperationsPerTest; ++i) {
        const Operand a = Next();
        const Operand b = Next();
        CheckSum(a, b, i % 2 == 1);
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(NumberPropertyTest, ProductsAndQuotientsAgreeToRounding) {
    for (int i = 0; i < OperationsPerTest; ++i) {
        const Operand a = Next();
        const Operand b = NextNonZero();
        const double factor = static_cast<float>(Uniform(-10, Number::BandHigh));
        const float divisor = static_cast<float>(Uniform(0.5, Number::BandHigh));
        const long double va = ValueOf(a.value);
        CheckRelative(a.value * factor, va * factor, RoundingRelativeError, "multiply", a.value,
                      Number(factor, 0));
        CheckRelative(factor * a.value, va * factor, RoundingRelativeError, "multiply", a.value,
                      Number(factor, 0));
        CheckRelative(a.value / b.value, va / ValueOf(b.value), QuotientRelativeError, "divide", a.value,
                      b.value);
        CheckRelative(a.value / divisor, va / divisor, QuotientRelativeError, "divide by float", a.value,
                      Number(divisor, 0));
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(NumberPropertyTest, ComparisonsOrderTheValues) {
    for (int i = 0; i < OperationsPerTest; ++i) {
        const Pair pair = NextPair();
        const long double va = ValueOf(pair.a);
        const long double vb = ValueOf(pair.b);
        // Values closer than the reference's own rounding are left out.
        const bool distinct =
            std::abs(va - vb) > RoundingRelativeError * std::max(std::abs(va), std::abs(vb));
        if (pair.sameValue)
            CheckOrder(pair.a, pair.b, 0);
        else if (distinct)
            CheckOrder(pair.a, pair.b, va < vb ? -1 : 1);
    }
    EXPECT_EQ(failures, 0);
}

// The oracle for the fast normalisation: above the band, the least power of ten that brings the
// mantissa to 1000 or below, found in long double (exact to 10^27), and one division by it; past
// 10^22 steps of one power first. Below the band, one step of ×10 at a time.
Number NormaliseByRule(double mainPart, int powerPart) {
    constexpr double LargestExactPower = 1e22;
    Number n;
    n.mainPart = mainPart;
    n.powerPart = powerPart;
    if (std::isinf(n.mainPart)) return n;
    if (n.mainPart > Number::BandHigh) {
        for (; n.mainPart > LargestExactPower; ++n.powerPart) n.mainPart /= 10;
        int steps = 0;
        while (static_cast<long double>(n.mainPart) > Number::BandHigh * std::pow(10.0L, steps)) ++steps;
        n.mainPart /= std::pow(10.0, steps);
        n.powerPart += steps;
    } else if (std::abs(n.mainPart) < Number::BandLow) {
        for (; n.powerPart > 0 && n.mainPart < Number::BandLow; --n.powerPart) n.mainPart *= 10;
    }
    return n;
}

bool SameFields(const Number& a, const Number& b) {
    return std::bit_cast<std::uint64_t>(a.mainPart) == std::bit_cast<std::uint64_t>(b.mainPart) &&
           a.powerPart == b.powerPart;
}

// Mantissas of every magnitude, and those a few steps of rounding either side of a power of ten.
TEST_F(NumberPropertyTest, NormalisationMatchesItsRule) {
    constexpr int HighestPower = 30;
    constexpr int UlpsAround = 4;
    std::vector<double> mantissas;
    for (int k = 0; k <= HighestPower; ++k) {
        double above = std::pow(10.0, k);
        double below = above;
        for (int ulp = 0; ulp <= UlpsAround; ++ulp) {
            mantissas.push_back(above);
            mantissas.push_back(below);
            above = std::nextafter(above, HUGE_VAL);
            below = std::nextafter(below, 0.0);
        }
    }
    for (int i = 0; i < OperationsPerTest; ++i)
        mantissas.push_back(std::pow(10.0, Uniform(-6, HighestPower)));
    for (double m : mantissas) {
        for (double sign : {1.0, -1.0}) {
            const int power = Power(0) % 4;
            Number input;
            input.mainPart = sign * m;
            input.powerPart = power;
            const Number expected = NormaliseByRule(input.mainPart, input.powerPart);
            Check(SameFields(input.Normalized(), expected), "normalise, against the rule's", input, expected,
                  input.Normalized());
        }
    }
    EXPECT_EQ(failures, 0);
}

// The quotient itself is scaled one power at a time.
TEST_F(NumberPropertyTest, QuotientsMatchTheStepwiseRule) {
    for (int i = 0; i < OperationsPerTest; ++i) {
        const Number a = Next().value.Normalized();
        const Number b = NextNonZero().value.Normalized();
        double quotient = a.mainPart / b.mainPart;
        for (int step = 0; step < a.powerPart - b.powerPart; ++step) quotient *= 10;
        for (int step = 0; step < b.powerPart - a.powerPart; ++step) quotient /= 10;
        Check(SameFields(a / b, NormaliseByRule(quotient, 0)), "divide step by step", a, b, a / b);
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace game
