/*
 * Builds the unit catalogue from its data file: ReadTable walks the levels and ReadLevel checks
 * and converts one record. The static readers only return the table and leave the specifications
 * member alone, so the caller has to store the result there.
 */
#include "track/PanzerSkins.h"

#include <cmath>
#include <set>

#include "core/DataChecks.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"

namespace game {
namespace {
struct SpriteField {
    const char* field;
    std::shared_ptr<const engine::Sprite> panzerSpecifications::*member;
};
// Both the known-field check and the loading loop run over this table, so a new sprite needs its
// member and one row here.
constexpr SpriteField SpriteFields[] = {
    {"spriteIdle1", &panzerSpecifications::spriteIdle1},
    {"spriteIdle2", &panzerSpecifications::spriteIdle2},
    {"spriteChange", &panzerSpecifications::spriteChange},
    {"spritePanzer", &panzerSpecifications::spritePanzer},
};

// Ten times the designer's fastest units: a lap in well under a second.
constexpr double MaxSpeed = 1000;

Number ReadMoney(const engine::DataEntry& entry, const std::string& field) {
    return ReadStoredPrice(entry.Field(field), "an amount must be a positive number");
}

panzerSpecifications ReadLevel(const engine::DataEntry& item) {
    std::set<std::string> known{"costPerLap", "costPanzer", "speed"};
    for (const SpriteField& sprite : SpriteFields) known.insert(sprite.field);
    item.RefuseUnknownFields(known);
    panzerSpecifications spec;
    for (const SpriteField& sprite : SpriteFields) {
        const std::string path = item.String(sprite.field);
        if (path.empty()) item.Field(sprite.field).Fail("no sprite given");
        spec.*sprite.member = engine::Sprite::Load(path);
    }
    spec.costPerLap = ReadMoney(item, "costPerLap");
    spec.costPanzer = ReadMoney(item, "costPanzer");
    const double speed = item.Double("speed");
    // NaN would pass the sign test, since its comparisons are false, so finiteness is tested
    // first; a speed of 0 is accepted.
    if (!std::isfinite(speed) || speed < 0) item.Field("speed").Fail("a speed can't be negative");
    spec.speed = static_cast<float>(AtMost(item, "speed", speed, MaxSpeed));
    return spec;
}
}  // namespace

void PanzerSkins::Start() {
    // Written on each start with the same value, so repeating it changes nothing.
    SaveManager::Save(keys::OpenPanzer + std::string("0"), 1);
}

std::vector<panzerSpecifications> PanzerSkins::LoadTable(const std::string& dataFolder) {
    return ReadTable(engine::DataFile::Load(dataFolder, TableFileName));
}

std::vector<panzerSpecifications> PanzerSkins::ReadTable(const engine::DataFile& file) {
    std::vector<panzerSpecifications> table;
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"levels"});
    // The order in the file is the level number: the first record becomes level 0, so inserting
    // one shifts those after it.
    for (const engine::DataEntry& item : root.Items("levels")) table.push_back(ReadLevel(item));
    if (table.empty()) root.Field("levels").Fail("the unit table has no levels");
    return table;
}

}  // namespace game
