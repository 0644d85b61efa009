/*
 * Turns the offers file into a checked list, so the screen never gets a partly read one: the first
 * fault throws out of Read. Load only fetches the file and passes it on, which lets Read work on a
 * file that is already in memory. The number of offers is checked before any single offer.
 */
#include "shop/MoneyOffersConfig.h"

#include "core/DataChecks.h"

namespace game {
namespace {
constexpr const char* OffersField = "offers";
constexpr const char* HoursField = "countHours";
constexpr const char* CostField = "cost";
constexpr const char* CaptionField = "caption";
// A month of income is more than any offer would sell.
constexpr int MaxHours = 720;
}  // namespace

MoneyOffersConfig MoneyOffersConfig::Load(const std::string& dataFolder,
                                          const std::vector<LocElement>& texts) {
    return Read(engine::DataFile::Load(dataFolder, FileName), texts);
}

MoneyOffersConfig MoneyOffersConfig::Read(const engine::DataFile& file,
                                          const std::vector<LocElement>& texts) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({OffersField});
    const std::vector<engine::DataEntry> entries = root.Items(OffersField);
    if (entries.empty()) root.Field(OffersField).Fail("the screen needs at least one offer");
    // Six offers pass and a seventh is refused.
    if (entries.size() > MaxOffers)
        root.Field(OffersField).Fail("the screen has room for " + std::to_string(MaxOffers) + " offers");
    MoneyOffersConfig c;
    for (const engine::DataEntry& entry : entries) {
        entry.RefuseUnknownFields({HoursField, CostField, CaptionField});
        // Braces evaluate their parts from left to right, so a fault in the hours is reported
        // before one in the cost or the caption.
        c.offers.push_back({AtMost(entry, HoursField, Positive(entry, HoursField), MaxHours),
                            AtMost(entry, CostField, Positive(entry, CostField), MaxPremiumAmount),
                            TextKey(entry, CaptionField, texts)});
    }
    return c;
}

}  // namespace game
