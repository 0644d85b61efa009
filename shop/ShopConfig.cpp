/*
 * Reads the two upgrade ladders from the shop's data file and checks them on the way in, so a
 * returned ShopConfig holds non-empty ladders whose values rise within their limits. Load opens
 * the file and hands it to Read, which runs both ladders through ReadLadder.
 */
#include "shop/ShopConfig.h"

#include "core/DataChecks.h"

namespace game {
namespace {

// Each step holds the ladder's total, so the values must rise step by step.
std::vector<Improvement> ReadLadder(const engine::DataEntry& root, const std::string& field, int maxPercent) {
    const std::vector<engine::DataEntry> entries = root.Items(field);
    if (entries.empty()) root.Field(field).Fail("a ladder needs at least one step");
    std::vector<Improvement> steps;
    for (const engine::DataEntry& entry : entries) {
        entry.RefuseUnknownFields({"value", "price"});
        Improvement step{entry.Int("value"),
                         ReadStoredPrice(entry.Field("price"), "the price must be above zero")};
        // With a limit of 90, the values 10, 20, 35 pass; 0 or 95 fails here, and a second 10
        // fails the next check.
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
    // A misspelled field name is refused instead of being passed over.
    root.RefuseUnknownFields({"incomeLevels", "discountLevels"});
    ShopConfig c;
    c.incomeLevels = ReadLadder(root, "incomeLevels", MaxIncomePercent);
    c.discountLevels = ReadLadder(root, "discountLevels", MaxDiscountPercent);
    return c;
}

}  // namespace game
