/*
 * Checks the building table twice over: as the game ships it, and as small JSON texts written
 * here. The RealBuildings fixture loads the game's data and compares levels, prices, texts and
 * sprite files across it. The other tests build their text with Table() and pass it through
 * DataFile::Parse and BuildingsConfig::Read. The good table is read back field by field, while
 * each bad one must end in a DataError that names the file and holds the words listed beside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "board/ItemDropHandler.h"
#include "buildings/BuildingsConfig.h"
#include "core/LocalizationBase.h"
#include "scenes/GameData.h"
#include "tests/TestNames.h"

namespace {
using game::BuildingsConfig;

class RealBuildings : public ::testing::Test {
protected:
    // Declared first because members are initialised in order: config refers into this object and
    // all points into config, so both need it loaded and kept alive.
    std::shared_ptr<const game::GameData> data = game::GameData::Load(game::DataFolder());
    const BuildingsConfig& config = data->buildings;
    // The rating entry is left out because it has one name, sprite and text and no list of levels;
    // tests that need it check it on its own.
    const BuildingsConfig::Building* all[5] = {&config.garage, &config.storage, &config.boosts,
                                               &config.roulette, &config.mission};
};

TEST_F(RealBuildings, TheGaragesTopLevelLetsTheLastUnitBeMerged) {
    // Unit levels count from 0 and the top unit has nothing above it to merge into. With 30 units
    // the top is level 29, so the last level that can merge is 28.
    const int lastMerged = static_cast<int>(data->units.size()) - 2;
    // The limit itself is excluded: a unit merges only while its level is below it. The second
    // check asks that one garage level less is not enough, so the top garage level is really
    // needed.
    EXPECT_LT(lastMerged, game::ItemDropHandler::MergeLimit(config.garage.MaxLevel()));
    EXPECT_GE(lastMerged, game::ItemDropHandler::MergeLimit(config.garage.MaxLevel() - 1));
}

TEST_F(RealBuildings, EveryStepCostsMoreThanTheOneBeforeAndTheStorageHoursGrow) {
    // The top level carries no price, so the loop stops before it. With MaxLevel() 3 the prices
    // compared are 1 with 0 and 2 with 1.
    for (const auto* building : all)
        for (int i = 1; i < building->MaxLevel(); ++i)
            EXPECT_GT(building->levels[i].price, building->levels[i - 1].price) << building->name << " " << i;
    // Unlike prices, hours are compared up to and including the top level. The loop starts at 2
    // because level 1 has its own check below against zero.
    for (int i = 2; i <= config.storage.MaxLevel(); ++i)
        EXPECT_GT(config.storage.levels[i].offlineHours, config.storage.levels[i - 1].offlineHours) << i;
    EXPECT_GT(config.storage.levels[1].offlineHours, 0);
}

TEST_F(RealBuildings, EveryTextHasBothLanguagesAndEverySpriteIsThere) {
    std::set<std::string> keys;
    // A key goes in only when both languages have text, so a missing translation shows up below
    // just like a missing key.
    for (const game::LocElement& e : data->texts)
        if (!e.rusText.empty() && !e.engText.empty()) keys.insert(e.key);
    const std::string assets = std::string(BRASTELMOOR_SOURCE_DIR) + "/assets/";
    // Uses EXPECT rather than ASSERT, so one run lists every missing text and sprite instead of
    // stopping at the first.
    auto check = [&](const std::string& key, const std::string& sprite) {
        EXPECT_TRUE(keys.count(key)) << key;
        EXPECT_TRUE(std::filesystem::exists(assets + sprite)) << sprite;
    };
    for (const auto* building : all)
        for (const auto& level : building->levels) check(level.gives, level.sprite);
    for (const auto* building : all) EXPECT_TRUE(keys.count(building->name)) << building->name;
    check(config.rating.gives, config.rating.sprite);
    EXPECT_TRUE(keys.count(config.rating.name));
}

// A building table the start must refuse, and words its message must hold.
struct BadTable {
    // Serves the failure message and, turned into words, the name of the test case.
    const char* what;
    // The whole JSON text of the table, not just its garage part; the test parses it as the
    // complete file.
    const char* garage;
    // A part of the message is enough, since the test searches for it inside what().
    const char* expected;
};
class BadBuildings : public ::testing::TestWithParam<BadTable> {};

// The text keys the tables below use.
const std::vector<game::LocElement> Texts = {{"n", "н", "n"}, {"k", "к", "k"}};

// A level that can be improved, so it has a price.
constexpr const char* Level0 =
    R"({"sprite": "a.svg", "gives": "k", "price": {"mainPart": 100, "powerPart": 0}})";
// The last level of a building: there is nothing further to buy, so it has no price.
constexpr const char* Top = R"({"sprite": "b.svg", "gives": "k"})";

// Only the garage's levels and the hours of the storage's level 0 vary; everything else is well
// formed. A refusal can therefore come only from the part the caller passed in.
std::string Table(const std::string& garageLevels, const std::string& storageHours = "0") {
    const std::string plain = std::string(R"({"name": "n", "levels": [)") + Level0 + ", " + Top + "]}";
    // The storage needs its own text because its levels also carry offlineHours, which the plain
    // buildings leave out.
    const std::string storage = std::string(R"({"name": "n", "levels": [)") +
                                R"({"sprite": "a.svg", "gives": "k", "offlineHours": )" + storageHours +
                                R"(, "price": {"mainPart": 1, "powerPart": 0}}, )" +
                                R"({"sprite": "b.svg", "gives": "k", "offlineHours": 2}]})";
    return R"({"garage": {"name": "n", "levels": [)" + garageLevels + "]}, \"storage\": " + storage +
           ", \"boosts\": " + plain + ", \"roulette\": " + plain + ", \"mission\": " + plain +
           R"(, "rating": {"name": "n", "sprite": "r.svg", "gives": "k"}})";
}

TEST(GoodBuildings, AWellFormedTableReadsItsLevelsAndPrices) {
    const auto file = engine::DataFile::Parse("data/buildings.json", Table(std::string(Level0) + ", " + Top));
    const BuildingsConfig c = BuildingsConfig::Read(file, Texts);
    // Two levels in the list give 1, because MaxLevel() is the highest index and level 0 is the
    // unbuilt state.
    EXPECT_EQ(c.garage.MaxLevel(), 1);
    EXPECT_EQ(c.garage.levels[0].price, game::Number(100, 0));
    EXPECT_EQ(c.storage.levels[1].offlineHours, 2);
    EXPECT_EQ(c.rating.sprite, "r.svg");
}

TEST_P(BadBuildings, TheStartStopsWithAMessageNamingTheFault) {
    // Parsed outside the try block, so each bad table must still be valid JSON; the refusal under
    // test has to come from Read.
    const auto file = engine::DataFile::Parse("data/buildings.json", GetParam().garage);
    try {
        BuildingsConfig::Read(file, Texts);
        // Reached only when Read returns normally, which means the bad table was accepted.
        FAIL() << GetParam().what << " was read";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "data/buildings.json");
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// BadTable keeps bare pointers from c_str(), so these texts are constants that live as long as the
// program; a temporary string would leave the pointer dangling.
const std::string OnlyUnbuilt = Table(Top);
// The second Level0 stands at the top, where a price is not a known field.
const std::string PricedTop = Table(std::string(Level0) + ", " + Level0);
// The first of two Top entries is no longer the last level, so its price is missed.
const std::string UnpricedStep = Table(std::string(Top) + ", " + Top);
// Here the price is present but both its parts are 0.
const std::string FreeStep = Table(
    R"({"sprite": "a.svg", "gives": "k", "price": {"mainPart": 0, "powerPart": 0}}, )" + std::string(Top));
const std::string Misspelt = Table(
    R"({"sprit": "a.svg", "gives": "k", "price": {"mainPart": 1, "powerPart": 0}}, )" + std::string(Top));
// Texts knows only the keys n and k, so this one can't be found.
const std::string UnknownText = Table(
    R"({"sprite": "a.svg", "gives": "Buildings.Garage.Givse1", "price": {"mainPart": 1, "powerPart": 0}}, )" +
    std::string(Top));
// The accepted maximum is 720 hours, which is 30 days.
const std::string YearsOfHours = Table(std::string(Level0) + ", " + Top, "100000");
const std::string NegativeHours = Table(std::string(Level0) + ", " + Top, "-1");
// Written by hand because Table() always puts a storage in.
const std::string NoStorage =
    std::string(R"({"garage": {"name": "n", "levels": [)") + Level0 + ", " + Top + "]}}";

// The texts must be defined above this list. The last argument makes the case names, since gtest
// doesn't accept the spaces in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadBuildings,
    ::testing::Values(BadTable{"a building with only the unbuilt level", OnlyUnbuilt.c_str(),
                               "at least one more"},
                      BadTable{"a price on the top level", PricedTop.c_str(), "unknown field 'price'"},
                      BadTable{"a step without a price", UnpricedStep.c_str(), "missing field 'price'"},
                      BadTable{"a free step", FreeStep.c_str(), "above zero"},
                      BadTable{"a misspelt field", Misspelt.c_str(), "unknown field 'sprit'"},
                      BadTable{"a text that is not in the table", UnknownText.c_str(),
                               "'Buildings.Garage.Givse1' is no key of the text table"},
                      BadTable{"years of storage hours", YearsOfHours.c_str(), "must be at most 720"},
                      BadTable{"negative storage hours", NegativeHours.c_str(), "negative"},
                      BadTable{"a missing building", NoStorage.c_str(), "missing field 'storage'"}),
    [](const auto& info) { return testnames::Words(info.param.what); });

}  // namespace
