#include "core/Number.h"

#include <bit>
#include <charconv>
#include <ostream>
#include <string_view>

namespace game {

namespace {

// Texts of mantissas that no game operation produces, printed instead of looping forever.
constexpr const char* UndefinedText = "NaN";
constexpr const char* InfinityText = "Infinity";
constexpr const char* NegativeInfinityText = "-Infinity";

constexpr int ExactPowerLimit = static_cast<int>(Number::ExactPowersOfTen.size()) - 1;

// Suffixes of the thousands groups; from the sixth group on the text is "N" and the group number.
constexpr std::array<const char*, 6> GroupSuffixes = {"", "K", "M", "B", "T", "Q"};
constexpr const char* CountedSuffix = "N";
constexpr int CountedSuffixOffset = 5;
constexpr int GroupDigits = 3;
constexpr int LargestDigit = 9;

constexpr std::int32_t HashFactor = 1521134295;
constexpr std::int32_t HashOffset = 400960540;

int Sign(double value) {
    return (value > 0) - (value < 0);
}

// high.powerPart >= low.powerPart; compares |high| with |low|.
std::partial_ordering CompareMagnitudes(const Number& high, const Number& low) {
    const double h = std::abs(high.mainPart);
    const double l = std::abs(low.mainPart);
    if (std::isinf(h) || std::isinf(l)) return std::isinf(h) <=> std::isinf(l);
    const std::int64_t gap = std::int64_t{high.powerPart} - low.powerPart;
    // Beyond the exact powers the two values can never be equal, so their logarithms order them.
    if (gap > ExactPowerLimit) return std::log10(h) + static_cast<double>(gap) <=> std::log10(l);
    const double scale = Number::ExactPowersOfTen[gap];
    const double product = h * scale;
    if (product != l) return product <=> l;
    // The rounded product matches exactly; the rounding error decides.
    return std::fma(h, scale, -product) <=> 0.0;
}

// Rounds to tenths, an exact half to the even neighbour.
long long RoundToTenths(double digits) {
    const double tenths = digits * 10;
    if (std::abs(tenths - std::trunc(tenths)) == 0.5) {
        const double below = std::floor(tenths);
        return static_cast<long long>(std::fmod(below, 2) == 0 ? below : below + 1);
    }
    return static_cast<long long>(digits >= 0 ? std::floor(tenths + 0.5) : std::ceil(tenths - 0.5));
}

// The tenths are a whole number of at most five digits, so placing the point by hand gives the
// shortest general form (2.0 prints 2), whatever the locale.
char* WriteTenths(char* out, char* end, long long tenths) {
    if (tenths < 0) *out++ = '-';
    const unsigned long long magnitude = tenths < 0 ? 0ULL - tenths : tenths;
    out = std::to_chars(out, end, magnitude / 10).ptr;
    if (magnitude % 10 == 0) return out;
    *out++ = '.';
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

char* WriteSuffix(char* out, char* end, std::int64_t exponent) {
    const std::int64_t group = exponent < 0 ? 0 : exponent / GroupDigits;
    if (group < static_cast<std::int64_t>(GroupSuffixes.size())) {
        for (const char* c = GroupSuffixes[group]; *c != '\0'; ++c) *out++ = *c;
        return out;
    }
    *out++ = *CountedSuffix;
    return std::to_chars(out, end, group - CountedSuffixOffset).ptr;
}

}  // namespace

void Number::ShrinkHugeMantissa() {
    if (mainPart == std::numeric_limits<double>::infinity()) return;
    // Only absurd quotients get here; they step down to where the powers of ten are exact.
    while (mainPart > ExactPowersOfTen.back() && powerPart < std::numeric_limits<int>::max()) {
        mainPart /= 10;
        ++powerPart;
    }
    if (mainPart <= ExactPowersOfTen.back()) ShrinkMantissa();
}

void Number::GrowMantissa() {
    while (powerPart > 0 && mainPart < BandLow) {
        // Zero, and a negative mantissa that has run to infinity, stay as they are: skip the steps.
        if (mainPart == 0 || std::isinf(mainPart)) {
            powerPart = 0;
            return;
        }
        mainPart *= 10;
        --powerPart;
    }
}

std::partial_ordering Number::CompareValues(const Number& x, const Number& y) {
    if (std::isnan(x.mainPart) || std::isnan(y.mainPart)) return std::partial_ordering::unordered;
    const int sign = Sign(x.mainPart);
    if (sign != Sign(y.mainPart) || sign == 0) return sign <=> Sign(y.mainPart);
    const std::partial_ordering magnitude =
        x.powerPart >= y.powerPart ? CompareMagnitudes(x, y) : 0 <=> CompareMagnitudes(y, x);
    return sign > 0 ? magnitude : 0 <=> magnitude;
}

std::int32_t Number::GetHashCode() const {
    const auto bits = std::bit_cast<std::uint64_t>(mainPart);
    const auto mainHash = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
    const std::uint32_t hash = static_cast<std::uint32_t>(powerPart) -
                               static_cast<std::uint32_t>(HashFactor) * mainHash -
                               static_cast<std::uint32_t>(HashOffset);
    return static_cast<std::int32_t>(hash);
}

std::string Number::ToString() const {
    if (std::isnan(mainPart)) return UndefinedText;
    if (std::isinf(mainPart)) return mainPart > 0 ? InfinityText : NegativeInfinityText;
    double digits = mainPart;
    std::int64_t exponent = powerPart;
    while (std::trunc(std::abs(digits)) > LargestDigit) {
        digits /= 10;
        ++exponent;
    }
    for (std::int64_t i = 0; i < exponent % GroupDigits; ++i) digits *= 10;
    char text[32];
    char* const end = text + sizeof text;
    char* out = WriteTenths(text, end, RoundToTenths(digits));
    out = WriteSuffix(out, end, exponent);
    return std::string(text, out);
}

std::ostream& operator<<(std::ostream& out, const Number& number) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, number.mainPart).ptr;
    return out << '(' << std::string_view(text, end) << ", " << number.powerPart << ')';
}

}  // namespace game
