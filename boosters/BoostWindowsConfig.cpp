#include "boosters/BoostWindowsConfig.h"

#include <cmath>
#include <set>

namespace game {
namespace {
constexpr const char* SpeedCostField = "speedBoostPremiumCost";
constexpr const char* GoldCostField = "goldBonusPremiumCost";
constexpr const char* SpawnField = "goldBonusSpawnSeconds";
// More often than this the bonus would hardly leave the screen.
constexpr double MinSpawnSeconds = 10;

void RefuseUnknownFields(const engine::DataEntry& entry, const std::set<std::string>& known) {
    if (!entry.Json().is_object()) entry.Fail("must be an object");
    for (const auto& [field, value] : entry.Json().items())
        if (!known.count(field)) entry.Fail("unknown field '" + field + "'");
}

// A free boost would make the advert button pointless.
int Price(const engine::DataEntry& root, const char* field) {
    const int price = root.Int(field);
    if (price < 1) root.Field(field).Fail("must be at least 1");
    return price;
}
}  // namespace

BoostWindowsConfig BoostWindowsConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

BoostWindowsConfig BoostWindowsConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    RefuseUnknownFields(root, {SpeedCostField, GoldCostField, SpawnField});
    BoostWindowsConfig c;
    c.speedBoostPremiumCost = Price(root, SpeedCostField);
    c.goldBonusPremiumCost = Price(root, GoldCostField);
    const double spawn = root.Double(SpawnField);
    if (!std::isfinite(spawn) || spawn < MinSpawnSeconds)
        root.Field(SpawnField)
            .Fail("must be at least " + std::to_string(static_cast<int>(MinSpawnSeconds)) + " seconds");
    c.goldBonusSpawnSeconds = static_cast<float>(spawn);
    return c;
}

}  // namespace game
