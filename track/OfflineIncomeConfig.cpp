#include "track/OfflineIncomeConfig.h"

#include "core/DataChecks.h"

namespace game {
namespace {
// The number ends a stored key; a few places are all a game could have.
constexpr int MaxPlaceId = 999;
}  // namespace

OfflineIncomeConfig OfflineIncomeConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

OfflineIncomeConfig OfflineIncomeConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"placeId"});
    OfflineIncomeConfig c;
    c.placeId = root.Int("placeId");
    if (c.placeId < 0) root.Field("placeId").Fail("the place number can't be negative");
    AtMost(root, "placeId", c.placeId, MaxPlaceId);
    return c;
}

}  // namespace game
