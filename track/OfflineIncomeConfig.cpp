#include "track/OfflineIncomeConfig.h"

namespace game {

OfflineIncomeConfig OfflineIncomeConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

OfflineIncomeConfig OfflineIncomeConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    OfflineIncomeConfig c;
    c.placeId = root.Int("placeId");
    if (c.placeId < 0) root.Field("placeId").Fail("the place number can't be negative");
    return c;
}

}  // namespace game
