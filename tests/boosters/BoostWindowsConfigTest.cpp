/*
 * Checks how the boost prices and the golden bonus interval are read from JSON, with text built in
 * the test and with the game's own data file. Good values must arrive unchanged, and bad ones must
 * raise a DataError that names the file and tells what is wrong.
 */
#include "boosters/BoostWindowsConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/GameData.h"

namespace {
using game::BoostWindowsConfig;

constexpr const char* FileName = "data/boosts.json";

// The values are pasted in as raw text so that a case can hold a number of the wrong kind, such as
// 2.5 for a whole price. What is passed as extra must bring its own leading comma.
std::string File(const std::string& speed, const std::string& gold, const std::string& spawn,
                 const std::string& extra = "") {
    return R"({"speedBoostPremiumCost": )" + speed + R"(, "goldBonusPremiumCost": )" + gold +
           R"(, "goldBonusSpawnSeconds": )" + spawn + extra + "}";
}

TEST(BoostWindowsConfig, ReadsThePricesAndTheInterval) {
    const BoostWindowsConfig c =
        BoostWindowsConfig::Read(engine::DataFile::Parse(FileName, File("5", "7", "90.5")));
    EXPECT_EQ(c.speedBoostPremiumCost, 5);
    EXPECT_EQ(c.goldBonusPremiumCost, 7);
    EXPECT_FLOAT_EQ(c.goldBonusSpawnSeconds, 90.5f);
    // These numbers pin the data file itself, so a change of price or interval there has to be
    // repeated here.
    const BoostWindowsConfig shipped = BoostWindowsConfig::Load(game::DataFolder());
    EXPECT_EQ(shipped.speedBoostPremiumCost, 5);
    EXPECT_EQ(shipped.goldBonusPremiumCost, 5);
    EXPECT_EQ(shipped.goldBonusSpawnSeconds, 120);
}

TEST(BoostWindowsConfig, FaultsNameTheFieldAndTheFault) {
    struct Case {
        std::string text;
        const char* entry;
        const char* fault;
    };
    // The lowest price is 1 and the shortest interval 10 seconds. A misspelt extra key is refused
    // rather than ignored, and so is a file with a field left out.
    const Case cases[] = {
        {File("0", "5", "120"), "speedBoostPremiumCost", "at least 1"},
        {File("5", "2.5", "120"), "goldBonusPremiumCost", "whole number"},
        {File("5", "5", "3"), "goldBonusSpawnSeconds", "at least 10"},
        {File("5", "5", "120", R"(, "goldBonusSpawnSecs": 60)"), "", "goldBonusSpawnSecs"},
        {R"({"speedBoostPremiumCost": 5})", "", "goldBonusPremiumCost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            BoostWindowsConfig::Read(engine::DataFile::Parse(FileName, c.text));
            // Reached only if Read() took the bad text; it records the failure without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), FileName);
            EXPECT_NE(std::string(e.what()).find(c.entry), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
