#include "boosters/BoostWindowsConfig.h"

#include <cmath>

#include "core/DataChecks.h"

namespace game {
namespace {
constexpr const char* SpeedCostField = "speedBoostPremiumCost";
constexpr const char* GoldCostField = "goldBonusPremiumCost";
constexpr const char* SpawnField = "goldBonusSpawnSeconds";
// More often than this the bonus would hardly leave the screen.
constexpr double MinSpawnSeconds = 10;
// Rarer than this the bonus would hardly ever come.
constexpr double MaxSpawnSeconds = 3600;

// A free boost would make the advert button pointless.
int Price(const engine::DataEntry& root, const char* field) {
    const int price = root.Int(field);
    if (price < 1) root.Field(field).Fail("must be at least 1");
    return AtMost(root, field, price, MaxPremiumAmount);
}
}  // namespace

BoostWindowsConfig BoostWindowsConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

BoostWindowsConfig BoostWindowsConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({SpeedCostField, GoldCostField, SpawnField});
    BoostWindowsConfig c;
    c.speedBoostPremiumCost = Price(root, SpeedCostField);
    c.goldBonusPremiumCost = Price(root, GoldCostField);
    const double spawn = root.Double(SpawnField);
    if (!std::isfinite(spawn) || spawn < MinSpawnSeconds)
        root.Field(SpawnField)
            .Fail("must be at least " + std::to_string(static_cast<int>(MinSpawnSeconds)) + " seconds");
    c.goldBonusSpawnSeconds = static_cast<float>(AtMost(root, SpawnField, spawn, MaxSpawnSeconds));
    return c;
}

}  // namespace game
