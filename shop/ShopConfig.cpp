#include "shop/ShopConfig.h"

#include <cmath>

#include "track/CoinManager.h"

namespace game {
namespace {

Number ReadPrice(const engine::DataEntry& step) {
    const engine::DataEntry price = step.Field("price");
    const double mainPart = price.Double("mainPart");
    const int powerPart = price.Int("powerPart");
    if (!std::isfinite(mainPart) || mainPart <= 0) price.Fail("the price must be above zero");
    if (powerPart < 0 || powerPart > CoinManager::MaxStoredPower)
        price.Fail("powerPart must lie between 0 and " + std::to_string(CoinManager::MaxStoredPower));
    return Number(mainPart, powerPart);
}

// Each step holds the ladder's total, so the values must rise step by step.
std::vector<Improvement> ReadLadder(const engine::DataEntry& root, const std::string& field, int maxPercent) {
    const std::vector<engine::DataEntry> entries = root.Items(field);
    if (entries.empty()) root.Field(field).Fail("a ladder needs at least one step");
    std::vector<Improvement> steps;
    for (const engine::DataEntry& entry : entries) {
        Improvement step{entry.Int("value"), ReadPrice(entry)};
        if (step.value <= 0 || step.value > maxPercent)
            entry.Field("value").Fail("value must lie between 1 and " + std::to_string(maxPercent));
        if (!steps.empty() && step.value <= steps.back().value)
            entry.Field("value").Fail("value must be above the previous step's");
        steps.push_back(step);
    }
    return steps;
}

}  // namespace

ShopConfig ShopConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

ShopConfig ShopConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    ShopConfig c;
    c.incomeLevels = ReadLadder(root, "incomeLevels", MaxIncomePercent);
    c.discountLevels = ReadLadder(root, "discountLevels", MaxDiscountPercent);
    return c;
}

}  // namespace game
