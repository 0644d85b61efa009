/*
 * Checks that faulty data tables stop the game's loading with a message that leads to the mistake.
 * Each case copies the real data folder to a temporary place, changes one value in one file and
 * loads the whole folder. The load must throw a DataError naming the file and containing the
 * expected text. One further test loads the untouched copy, which shows that the failures come
 * from the planted mistakes and not from the tables or the copying.
 */
#include "scenes/GameData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {
namespace fs = std::filesystem;

// One designer mistake: a value put at a place of a real file, and the message that must name it.
struct Mistake {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    // Relative to the data folder. The error must name the same file with "data/" in front.
    const char* file;
    // JSON pointer of the value; a pointer to a field the file lacks adds it, as a typo would.
    const char* at;
    // JSON text, not a bare value: a string has to bring its own quotes, as in R"("gmae")", or
    // parsing it fails.
    const char* value;
    // Only a part of the message is needed, as the test searches for it. A longer text with the
    // entry's path pins down the place as well.
    const char* message;
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name in its
// output instead of the raw bytes of the struct. It has to stay in the same namespace as Mistake.
void PrintTo(const Mistake& m, std::ostream* out) {
    *out << m.name;
}

// A copy of the game's data folder, so that each case breaks one value of the real tables.
class DesignerMistakes : public ::testing::TestWithParam<Mistake> {
protected:
    // The process id keeps test processes that run at the same time out of each other's files. The
    // last folder is called data like the real one, matching the "data/" expected in the error.
    fs::path folder =
        fs::temp_directory_path() / ("designer-mistakes-" + std::to_string(::getpid())) / "data";
    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left; a folder that
        // does not exist is no error here.
        fs::remove_all(folder.parent_path());
        fs::create_directories(folder);
        fs::copy(fs::path(BRASTELMOOR_SOURCE_DIR) / "data", folder, fs::copy_options::recursive);
    }
    // Removes the parent, so the folder named after the process goes too and not just data inside
    // it.
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    void Put(const Mistake& m) {
        nlohmann::json table;
        // The stream is a temporary that closes at the end of this statement, before the same file
        // is opened again for writing.
        std::ifstream(folder / m.file) >> table;
        // Indexing by pointer replaces a value that exists and adds a member that does not.
        // "/loadingDuration" therefore overwrites the real setting, while "/loadingDurration" puts
        // an unknown field beside it.
        table[nlohmann::json::json_pointer(m.at)] = nlohmann::json::parse(m.value);
        // Opening for writing empties the file first, and the temporary stream flushes and closes
        // here, so the load that follows reads the complete table.
        std::ofstream(folder / m.file) << table.dump(2);
    }
};

TEST_P(DesignerMistakes, StopTheStartNamingFileEntryAndFault) {
    // Stands outside the try block: a wrong pointer or unreadable JSON in a case fails the test as
    // an unexpected exception and cannot pass for the loader's refusal.
    Put(GetParam());
    try {
        game::GameData::Load(folder.string());
        // Reached only if the load accepted the mistake. Exceptions of other types are not caught
        // below and fail the test too.
        FAIL() << "the start went on";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), std::string("data/") + GetParam().file);
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Runs without a parameter although the fixture is made for them, so nothing it uses may call
// GetParam.
TEST_F(DesignerMistakes, TheGamesOwnTablesAreRead) {
    EXPECT_NO_THROW(game::GameData::Load(folder.string()));
}

// One row makes one test, named for example
// Tables/DesignerMistakes.StopTheStartNamingFileEntryAndFault/EndlessLoading. The entry in a
// message is not always the pointer of the changed value. A bad coordinate is reported for its
// whole pair: changing "/wayPoints/1/rotator/1" to -40 is reported at '/wayPoints/1/rotator' as a
// fault of y. An unknown field is reported at the object that holds it, so "/layers/0/defaultStat"
// gives the entry '/layers/0'. Pointers with indices rely on the real tables having that many
// entries.
INSTANTIATE_TEST_SUITE_P(
    Tables, DesignerMistakes,
    ::testing::Values(
        // Values of the right type that break the game.
        Mistake{"EndlessLoading", "start.json", "/loadingDuration", "1e300",
                "data/start.json: entry '/loadingDuration': must be at most 60"},
        Mistake{"NoGameScene", "start.json", "/gameSceneName", R"("")", "'' is no scene of the game"},
        Mistake{"MisspeltGameScene", "start.json", "/gameSceneName", R"("gmae")",
                "'gmae' is no scene of the game"},
        Mistake{"UnitFasterThanTheTrack", "units.json", "/levels/0/speed", "1e300",
                "entry '/levels/0/speed': must be at most 1000"},
        Mistake{"UnitPriceBeyondEveryPower", "units.json", "/levels/3/costPanzer",
                R"({"mainPart": 1e5, "powerPart": 299})",
                "entry '/levels/3/costPanzer': the amount lies beyond the largest power"},
        Mistake{"WayPointOffTheScreen", "route.json", "/wayPoints/2/position", "[1e300, 5.25]",
                "entry '/wayPoints/2/position': x must lie between -5.4 and 5.4"},
        Mistake{"RotatorOffTheScreen", "route.json", "/wayPoints/1/rotator/1", "-40",
                "entry '/wayPoints/1/rotator': y must lie between -9.6 and 9.6"},
        Mistake{"InvisibleUnits", "route.json", "/unit/scale", "0",
                "entry '/unit/scale': must lie between 0.01 and 10"},
        Mistake{"HeadingOfAllTime", "route.json", "/wayPoints/0/heading", "1e300",
                "must lie between -360 and 360"},
        Mistake{"FinishNoOneCrosses", "route.json", "/finish/size/0", "0",
                "entry '/finish/size': x must lie between"},
        Mistake{"SlotOffTheScreen", "board.json", "/layers/0/parts/0/slots/0/x", "1e300",
                "entry '/layers/0/parts/0/slots/0/x': must lie between -5.4 and 5.4"},
        Mistake{"BoxOnceAYear", "board.json", "/boxSpawnInterval", "3e7", "must be at most 600"},
        Mistake{"RowNumberPastTheKeys", "board.json", "/layers/1/layerIndex", "100000",
                "must lie between 0 and 99"},
        Mistake{"StartPremiumOfMillions", "economy.json", "/startPremium", "2000000000",
                "must be at most 100000"},
        Mistake{"StorageForYears", "buildings.json", "/storage/levels/1/offlineHours", "1000000",
                "must be at most 720"},
        Mistake{"MissionNoOneFinishes", "missions.json", "/missions/0/targetCount", "2000000000",
                "entry '/missions/0/targetCount': must be at most 100000"},
        Mistake{"AchievementPaysMillions", "achievements.json", "/achievements/0/tiers/0/rewardDonate",
                "2000000000", "must be at most 100000"},
        Mistake{"InstantWheel", "wheel.json", "/spinSpeed", "1e300",
                "entry '/spinSpeed': must be at most 100"},
        Mistake{"MillionBoxesPrize", "wheel.json", "/grades/0/prizes/0/amount", "1000000",
                "must be at most 100"},
        Mistake{"OfferOfYears", "money_offers.json", "/offers/0/countHours", "1000000",
                "must be at most 720"},
        Mistake{"GoldBonusNever", "boosts.json", "/goldBonusSpawnSeconds", "1e300", "must be at most 3600"},
        Mistake{"InterstitialNever", "adverts.json", "/interstitialIntervalSeconds", "1e300",
                "must be at most 3600"},
        // Fields the loader does not know: a typo would silently use the default.
        Mistake{"MisspeltStartField", "start.json", "/loadingDurration", "2",
                "unknown field 'loadingDurration'"},
        Mistake{"MisspeltBoardRowField", "board.json", "/layers/0/defaultStat", "3",
                "data/board.json: entry '/layers/0': unknown field 'defaultStat'"},
        Mistake{"MisspeltBoardField", "board.json", "/boxSpawnIntervall", "15",
                "unknown field 'boxSpawnIntervall'"},
        Mistake{"MisspeltSlotField", "board.json", "/layers/0/parts/1/slots/0/slotID", "2",
                "unknown field 'slotID'"},
        Mistake{"MisspeltOpeningField", "board.json", "/layerOpenings/0/sate", "2", "unknown field 'sate'"},
        Mistake{"MisspeltWayPointField", "route.json", "/wayPoints/1/rotater", "[2.7, 5.25]",
                "unknown field 'rotater'"},
        Mistake{"MisspeltRouteUnitField", "route.json", "/unit/turnRadiusZ", "1",
                "unknown field 'turnRadiusZ'"},
        Mistake{"MisspeltFinishField", "route.json", "/finish/sizes", "[1, 1]", "unknown field 'sizes'"},
        Mistake{"MisspeltEconomyField", "economy.json", "/startPremum", "10", "unknown field 'startPremum'"},
        Mistake{"MisspeltMoneyField", "economy.json", "/startMoney/mainpart", "300",
                "unknown field 'mainpart'"},
        Mistake{"MisspeltShopField", "shop.json", "/incomeLevels/0/vaule", "10", "unknown field 'vaule'"},
        Mistake{"MisspeltShopPriceField", "shop.json", "/discountLevels/0/price/powerpart", "3",
                "unknown field 'powerpart'"},
        Mistake{"MisspeltShopLadder", "shop.json", "/discountLevel", "[]", "unknown field 'discountLevel'"},
        Mistake{"MisspeltTextField", "texts.json", "/entries/0/engTxt", R"("x")", "unknown field 'engTxt'"},
        Mistake{"MisspeltUnitField", "units.json", "/levels/2/sped", "120", "unknown field 'sped'"},
        Mistake{"MisspeltUnitPriceField", "units.json", "/levels/2/costPerLap/power", "0",
                "unknown field 'power'"},
        Mistake{"MisspeltOfflineField", "offline.json", "/placeID", "0", "unknown field 'placeID'"},
        // Text keys that the text table lacks.
        Mistake{"BuildingNameNotInTexts", "buildings.json", "/garage/name", R"("Buildings.Garge")",
                "'Buildings.Garge' is no key of the text table"},
        Mistake{"BuildingStepNotInTexts", "buildings.json", "/mission/levels/1/gives", R"("Nothing.Here")",
                "'Nothing.Here' is no key of the text table"},
        Mistake{"RatingNotInTexts", "buildings.json", "/rating/gives", R"("Rating.Soon")",
                "'Rating.Soon' is no key of the text table"},
        Mistake{"MissionTitleNotInTexts", "missions.json", "/missions/1/title", R"("Missions.Bye")",
                "entry '/missions/1/title': 'Missions.Bye' is no key of the text table"}),
    [](const ::testing::TestParamInfo<Mistake>& info) { return std::string(info.param.name); });

}  // namespace
