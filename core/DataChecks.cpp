#include "core/DataChecks.h"

#include <algorithm>
#include <cmath>

#include "track/CoinManager.h"

namespace game {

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

std::string TextKey(const engine::DataEntry& entry, const char* field, const std::vector<LocElement>& texts) {
    const std::string key = entry.String(field);
    const bool known =
        std::any_of(texts.begin(), texts.end(), [&](const LocElement& e) { return e.key == key; });
    if (!known) entry.Field(field).Fail("'" + key + "' is no key of the text table");
    return key;
}

Number ReadStoredPrice(const engine::DataEntry& price, const std::string& notPositiveFault) {
    const double mainPart = price.Double("mainPart");
    const int powerPart = price.Int("powerPart");
    if (!std::isfinite(mainPart) || mainPart <= 0) price.Fail(notPositiveFault);
    if (powerPart < 0 || powerPart > CoinManager::MaxStoredPower)
        price.Fail("powerPart must lie between 0 and " + std::to_string(CoinManager::MaxStoredPower));
    return Number(mainPart, powerPart);
}

}  // namespace game
