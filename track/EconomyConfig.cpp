#include "track/EconomyConfig.h"

#include <cmath>

#include "track/CoinManager.h"

namespace game {

EconomyConfig EconomyConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

EconomyConfig EconomyConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    const engine::DataEntry money = root.Field("startMoney");
    const double mainPart = money.Double("mainPart");
    const int powerPart = money.Int("powerPart");
    if (!std::isfinite(mainPart) || mainPart < 0) money.Fail("the start money can't be negative");
    if (powerPart < 0 || powerPart > CoinManager::MaxStoredPower)
        money.Fail("powerPart must lie between 0 and " + std::to_string(CoinManager::MaxStoredPower));
    EconomyConfig c;
    c.startMoney = Number(mainPart, powerPart);
    c.startPremium = root.Int("startPremium");
    if (c.startPremium < 0) root.Field("startPremium").Fail("the start premium can't be negative");
    return c;
}

}  // namespace game
