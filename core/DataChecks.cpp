/*
 * Checks fields of designer data and hands the value back when it passes; a failed check ends in
 * Fail on the data entry at fault. Some integer checks read the field themselves and others take a
 * value already read, so a lower and an upper bound can be chained. Text keys, screen positions
 * and stored prices get checks of their own built on the same pattern.
 */
#include "core/DataChecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "track/CoinManager.h"

namespace game {
namespace {
// Shortest form: 5.4 and 60, not 5.400000 and 60.000000.
std::string Text(double value) {
    // A stream keeps six significant digits by default, so 1234567 would read as 1.23457e+06.
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string BetweenFault(double lowest, double highest) {
    return "must lie between " + Text(lowest) + " and " + Text(highest);
}
}  // namespace

std::string NonEmpty(const engine::DataEntry& entry, const char* field) {
    std::string text = entry.String(field);
    if (text.empty()) entry.Field(field).Fail("can't be empty");
    return text;
}

int AtLeast(const engine::DataEntry& entry, const char* field, int lowest) {
    return AtLeast(entry, field, entry.Int(field), lowest);
}

int AtLeast(const engine::DataEntry& entry, const char* field, int value, int lowest) {
    if (value < lowest) entry.Field(field).Fail("must be at least " + std::to_string(lowest));
    return value;
}

int Positive(const engine::DataEntry& entry, const char* field) {
    const int value = entry.Int(field);
    if (value <= 0) entry.Field(field).Fail(std::string(field) + " must be at least 1");
    return value;
}

int AtMost(const engine::DataEntry& entry, const char* field, int value, int highest) {
    if (value > highest) entry.Field(field).Fail("must be at most " + std::to_string(highest));
    return value;
}

double AtMost(const engine::DataEntry& entry, const char* field, double value, double highest) {
    // Written as a negated comparison because NaN compares false with everything: value > highest
    // would let it pass.
    if (!(value <= highest)) entry.Field(field).Fail("must be at most " + Text(highest));
    return value;
}

int Between(const engine::DataEntry& entry, const char* field, int lowest, int highest) {
    const int value = entry.Int(field);
    if (value < lowest || value > highest) entry.Field(field).Fail(BetweenFault(lowest, highest));
    return value;
}

float FloatBetween(const engine::DataEntry& entry, const char* field, double lowest, double highest) {
    const double value = entry.Double(field);
    // Negated for the same reason, so NaN is refused along with numbers outside the range.
    if (!(value >= lowest && value <= highest)) entry.Field(field).Fail(BetweenFault(lowest, highest));
    return static_cast<float>(value);
}

engine::Vec2 PairBetween(const engine::DataEntry& entry, const std::string& field, engine::Vec2 lowest,
                         engine::Vec2 highest) {
    const engine::DataEntry value = entry.Field(field);
    const auto& json = value.Json();
    // The order matters: the size and the elements are looked at only once the value is known to
    // be an array, and the reads below need both elements to be numbers.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        value.Fail("must be a pair of numbers [x, y]");
    const double x = json[0].get<double>(), y = json[1].get<double>();
    if (!(x >= lowest.x && x <= highest.x)) value.Fail("x " + BetweenFault(lowest.x, highest.x));
    if (!(y >= lowest.y && y <= highest.y)) value.Fail("y " + BetweenFault(lowest.y, highest.y));
    return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Vec2 ScreenHalfSize() {
    const float halfHeight = engine::Camera::DefaultOrthographicSize;
    // Multiplying by the float first keeps the division out of whole numbers. A half height of 5
    // on a 1080 by 1920 screen would give a half width of 5 * 1080 / 1920 = 2.8125.
    return {halfHeight * engine::Screen::Width / engine::Screen::Height, halfHeight};
}

engine::Vec2 ScreenPoint(const engine::DataEntry& entry, const std::string& field) {
    const engine::Vec2 half = ScreenHalfSize();
    // The origin lies mid-screen, so each axis runs from minus its half size to plus its half
    // size.
    return PairBetween(entry, field, {-half.x, -half.y}, half);
}

std::string TextKey(const engine::DataEntry& entry, const char* field, const std::vector<LocElement>& texts) {
    const std::string key = entry.String(field);
    // Only the key is compared, exactly and with case; the texts of the row play no part.
    const bool known =
        std::any_of(texts.begin(), texts.end(), [&](const LocElement& e) { return e.key == key; });
    if (!known) entry.Field(field).Fail("'" + key + "' is no key of the text table");
    return key;
}

Number ReadStoredPrice(const engine::DataEntry& price, const std::string& notPositiveFault, ZeroAmount zero) {
    price.RefuseUnknownFields({"mainPart", "powerPart"});
    const double mainPart = price.Double("mainPart");
    const int powerPart = price.Int("powerPart");
    // With Refused, 0 is too small as well as any negative; with Allowed, exactly 0 passes.
    const bool tooSmall = zero == ZeroAmount::Allowed ? mainPart < 0 : mainPart <= 0;
    // NaN slips through both comparisons above, so it needs the isfinite test, which also stops
    // infinity.
    if (!std::isfinite(mainPart) || tooSmall) price.Fail(notPositiveFault);
    if (powerPart < 0 || powerPart > CoinManager::MaxStoredPower)
        price.Fail("powerPart must lie between 0 and " + std::to_string(CoinManager::MaxStoredPower));
    const Number value(mainPart, powerPart);
    // Tests the power of the built Number, not the one in the file: a powerPart that passed above
    // does not settle how large the whole amount is once built.
    if (value.powerPart > CoinManager::MaxStoredPower)
        price.Fail("the amount lies beyond the largest power, " +
                   std::to_string(CoinManager::MaxStoredPower));
    return value;
}

}  // namespace game
