#include "track/PanzerSkins.h"

#include <gtest/gtest.h>

#include <string>

#include "board/BoardLayout.h"
#include "board/ItemDropHandler.h"
#include "scenes/GameData.h"

namespace {
using game::PanzerSkins;

constexpr const char* Level = R"({"spriteIdle1": "a.svg", "spriteIdle2": "b.svg", "spriteChange": "c.svg",
    "spritePanzer": "d.svg", "costPerLap": {"mainPart": 5, "powerPart": 0},
    "costPanzer": {"mainPart": 100, "powerPart": 0}, "speed": 120})";

std::string Table(const std::string& level) {
    return std::string(R"({"levels": [)") + Level + "," + level + "]}";
}

struct BadTable {
    std::string text;
    const char* entry;
    const char* fault;
};
class BadUnits : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadUnits, NameTheFileTheEntryAndTheFault) {
    try {
        PanzerSkins::ReadTable(engine::DataFile::Parse("data/units.json", GetParam().text));
        FAIL() << "accepted";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "data/units.json");
        EXPECT_NE(e.Entry().find(GetParam().entry), std::string::npos) << e.what();
        EXPECT_NE(e.Fault().find(GetParam().fault), std::string::npos) << e.what();
    }
}
INSTANTIATE_TEST_SUITE_P(
    Tables, BadUnits,
    ::testing::Values(BadTable{R"({"levels": []})", "levels", "no levels"},
                      BadTable{Table(R"({"spriteIdle1": "a.svg"})"), "/levels/1", "spriteIdle2"},
                      BadTable{Table(std::string(Level).replace(std::string(Level).find("120"), 3, "-1")),
                               "/levels/1/speed", "negative"},
                      BadTable{Table(std::string(Level).replace(std::string(Level).find("5,"), 1, "0")),
                               "/levels/1/costPerLap", "positive"}));

// The real table: every level reachable, prices and incomes rising, and the income per second the
// game shows within a fifth of what the unit earns on the suggested route.
class RealUnits : public ::testing::Test {
protected:
    std::vector<game::panzerSpecifications> table = PanzerSkins::LoadTable(game::DataFolder());
    // The suggested route: 12.2 units of straights at speed × 0.035 per second, four quarter turns at
    // speed degrees per second.
    static double LapSeconds(float speed) { return 12.2 / (speed * 0.035) + 4 * 90.0 / speed; }
    static double Value(const game::Number& n) { return n.mainPart * std::pow(10.0, n.powerPart); }
};

TEST_F(RealUnits, ThirtyLevelsGrowingInIncomeAndPrice) {
    ASSERT_EQ(table.size(), 30u);
    for (size_t k = 1; k < table.size(); ++k) {
        EXPECT_GT(Value(table[k].costPerLap), 2 * Value(table[k - 1].costPerLap)) << k;
        EXPECT_GT(Value(table[k].costPanzer), Value(table[k - 1].costPanzer)) << k;
        EXPECT_GE(table[k].speed, table[k - 1].speed) << k;
    }
}

TEST_F(RealUnits, ShownIncomeAgreesWithTheTrackWithinAFifth) {
    for (size_t k = 0; k < table.size(); ++k) {
        const double shown = Value(table[k].costPerLap) * 22.26 / table[k].speed;
        const double earned = Value(table[k].costPerLap) / LapSeconds(table[k].speed);
        EXPECT_NEAR(shown / earned, 1.0, 0.2) << "level " << k + 1;
    }
}

TEST_F(RealUnits, TheGaragesTopLevelLetsEveryLevelBeReached) {
    constexpr int GarageTopLevel = 7;
    const int lastMergeable = static_cast<int>(table.size()) - 2;
    EXPECT_LT(lastMergeable, game::ItemDropHandler::MergeLimit(GarageTopLevel));
    EXPECT_GE(lastMergeable, game::ItemDropHandler::MergeLimit(GarageTopLevel - 1));
}

}  // namespace
