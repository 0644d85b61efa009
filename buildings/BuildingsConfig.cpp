/*
 * Turns the buildings data file into a BuildingsConfig, stopping at the first fault. Load opens
 * the file and hands it to Read, which walks the Kinds table, has ReadBuilding fill each building
 * level by level, and reads the rating hall separately because it has no levels. Every object
 * rejects unknown fields before its values are read, so a misspelt name fails instead of being
 * ignored.
 */
#include "buildings/BuildingsConfig.h"

#include <array>
#include <set>

#include "core/DataChecks.h"

namespace game {
namespace {
constexpr const char* NameField = "name";
constexpr const char* LevelsField = "levels";
constexpr const char* SpriteField = "sprite";
constexpr const char* GivesField = "gives";
constexpr const char* PriceField = "price";
constexpr const char* HoursField = "offlineHours";
constexpr const char* RatingField = "rating";
// Not built and built at least once.
constexpr size_t FewestLevels = 2;
// A month away is more than any storage needs to hold.
constexpr int MaxOfflineHours = 720;

// Ties a field of the file to the member it fills; a building without a row here would have its
// field refused as unknown.
struct Kind {
    const char* field;
    BuildingsConfig::Building BuildingsConfig::*member;
    bool storesHours;
};
constexpr std::array<Kind, 5> Kinds = {{
    {"garage", &BuildingsConfig::garage, false},
    {"storage", &BuildingsConfig::storage, true},
    {"boosts", &BuildingsConfig::boosts, false},
    {"roulette", &BuildingsConfig::roulette, false},
    {"mission", &BuildingsConfig::mission, false},
}};

Number ReadPrice(const engine::DataEntry& entry) {
    return ReadStoredPrice(entry.Field(PriceField), "a price must be above zero");
}

BuildingsConfig::Level ReadLevel(const engine::DataEntry& entry, bool top, bool storage,
                                 const std::vector<LocElement>& texts) {
    // The allowed fields depend on the level's place: in a storage with three levels, entries 0
    // and 1 need a price, while entry 2, the top, is refused if it has one.
    std::set<std::string> known{SpriteField, GivesField};
    if (!top) known.insert(PriceField);
    if (storage) known.insert(HoursField);
    entry.RefuseUnknownFields(known);
    BuildingsConfig::Level level;
    level.sprite = NonEmpty(entry, SpriteField);
    level.gives = TextKey(entry, GivesField, texts);
    if (!top) level.price = ReadPrice(entry);
    // Zero hours pass; for the other buildings the field is refused and offlineHours stays 0.
    if (storage) {
        level.offlineHours = entry.Int(HoursField);
        if (level.offlineHours < 0) entry.Field(HoursField).Fail("hours can't be negative");
        AtMost(entry, HoursField, level.offlineHours, MaxOfflineHours);
    }
    return level;
}

BuildingsConfig::Building ReadBuilding(const engine::DataEntry& entry, bool storage,
                                       const std::vector<LocElement>& texts) {
    entry.RefuseUnknownFields({NameField, LevelsField});
    BuildingsConfig::Building building;
    building.name = TextKey(entry, NameField, texts);
    const std::vector<engine::DataEntry> levels = entry.Items(LevelsField);
    // Checked before any level is read, so a loaded building has a MaxLevel of at least 1.
    if (levels.size() < FewestLevels)
        entry.Field(LevelsField).Fail("needs the unbuilt level and at least one more");
    for (size_t i = 0; i < levels.size(); ++i)
        building.levels.push_back(ReadLevel(levels[i], i + 1 == levels.size(), storage, texts));
    return building;
}

BuildingsConfig::Placeholder ReadPlaceholder(const engine::DataEntry& entry,
                                             const std::vector<LocElement>& texts) {
    entry.RefuseUnknownFields({NameField, SpriteField, GivesField});
    // The values follow the member order of Placeholder; all three are strings, so a swap would
    // still compile.
    return {TextKey(entry, NameField, texts), NonEmpty(entry, SpriteField),
            TextKey(entry, GivesField, texts)};
}
}  // namespace

BuildingsConfig BuildingsConfig::Load(const std::string& dataFolder, const std::vector<LocElement>& texts) {
    return Read(engine::DataFile::Load(dataFolder, FileName), texts);
}

BuildingsConfig BuildingsConfig::Read(const engine::DataFile& file, const std::vector<LocElement>& texts) {
    const engine::DataEntry root = file.Root();
    std::set<std::string> known{RatingField};
    for (const Kind& kind : Kinds) known.insert(kind.field);
    root.RefuseUnknownFields(known);
    BuildingsConfig c;
    for (const Kind& kind : Kinds)
        c.*kind.member = ReadBuilding(root.Field(kind.field).Named(kind.field), kind.storesHours, texts);
    c.rating = ReadPlaceholder(root.Field(RatingField).Named(RatingField), texts);
    return c;
}

}  // namespace game
