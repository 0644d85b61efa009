/*
 * Reads the starting balances and refuses a file with unknown fields or negative amounts.
 */
#include "track/EconomyConfig.h"

#include "core/DataChecks.h"

namespace game {

EconomyConfig EconomyConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

EconomyConfig EconomyConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"startMoney", "startPremium"});
    EconomyConfig c;
    // Zero is allowed, so a new game may start without money; the premium test below lets 0
    // through too.
    c.startMoney =
        ReadStoredPrice(root.Field("startMoney"), "the start money can't be negative", ZeroAmount::Allowed);
    c.startPremium = root.Int("startPremium");
    if (c.startPremium < 0) root.Field("startPremium").Fail("the start premium can't be negative");
    AtMost(root, "startPremium", c.startPremium, MaxPremiumAmount);
    return c;
}

}  // namespace game
