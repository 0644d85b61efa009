#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "boosters/BoosterController.h"
#include "buildings/MissionController.h"
#include "core/LevelManager.h"
#include "engine/core/Camera.h"
#include "engine/storage/MemoryStore.h"
#include "scenes/GameScenes.h"
#include "shop/DonateManager.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"

namespace {

// The saved format as players' stores hold it: every key the game keeps, spelled out here rather than
// taken from the game's constants, with its type and a value a game in progress could have. A key
// renamed or stored as another type in the game loses that value for every existing player.
enum class Type { Int, Float, String };
struct StoredValue {
    const char* key;
    std::variant<int, float, const char*> value;
    // Read only as "is it there?", so any type serves.
    bool presenceOnly = false;
};
const std::vector<StoredValue> Save = {
    {"CurrentLevel", 4},
    {"CurrentPointPerLevel", 3},
    {"Sound", 0},
    {"Music", 0},
    {"Push", 0},
    {"GameScreen", 0},
    {"IsView", 0},
    {"PrivacyPolicyOnStart", 1},
    {"OpenPanzer1", 1, true},
    {"OpenPanzer2", 1, true},
    {"MaxSpec", 2},
    {"ItemControllerNumSpec0", 2},
    {"ItemControllerIsLoot0", 0},
    {"ItemControllerField0", 1},
    {"ItemControllerNumSpec1", -1},
    {"ItemControllerIsLoot1", 1},
    {"ItemControllerLootSpec1", 1},
    {"ItemControllerField1", 0},
    {"LayerState1", 2},
    {"BoxQueue", "0:1"},
    {"PlayerCoinMain", 512.5f},
    {"PlayerCoinPower", 3},
    {"TimeLastVisitPlace0", "06/15/2026 11:00:00"},
    {"PlayerDonate", 23},
    {"CostShopItemMain0", 150.0f},
    {"CostShopItemPower0", 0},
    {"NumberAddUnit", 1},
    {"Discont", 0.02f},
    {"LevelOff", 1},
    {"LevelIncrease", 1},
    {"CoinBoosterEndlessScale", 0.1f},
    {"CoinBoosterEndlessIsActive", 0},
    {"SpeedBoosterEndTime", "06/15/2026 12:01:00"},
    {"CoinBoosterEndTime", "06/15/2026 12:02:00"},
    {"RouletteCountAttempts", 2},
    {"BuildGarageLevel", 1},
    {"BuildStorageLevel", 1},
    {"BuildMissionLevel", 1},
    {"BuildRouletteLevel", 1},
    {"BuildBoostsLevel", 1},
    {"MissionDailyDate", "06/15/2026"},
    {"MissionDailyFirstMission", 2},
    {"MissionDailySecondMission", 4},
    {"Mission3AdsCurrentDay", 166},
    {"Mission3AdsCurrentCount", 3},
    {"Mission3AdsReward", 0},
    {"Achievement1CurrentRewardIndex", 1},
    {"Achievement1CurrentCount", 12},
};
constexpr const char* Prefix = "Brastelmoor.";

Type TypeOf(const StoredValue& v) {
    return static_cast<Type>(v.value.index());
}

// Notes which keys the game reads, and with which type.
class ReadRecordingStore : public engine::MemoryStore {
public:
    mutable std::map<std::string, std::set<Type>> reads;
    mutable std::set<std::string> tested;

    int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        reads[key].insert(Type::Int);
        return MemoryStore::GetInt(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        reads[key].insert(Type::Float);
        return MemoryStore::GetFloat(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        reads[key].insert(Type::String);
        return MemoryStore::GetString(key, defaultValue);
    }
    bool HasKey(const std::string& key) const override {
        tested.insert(key);
        return MemoryStore::HasKey(key);
    }
};

// The real game, started over that save as a returning player's device holds it.
class StoredFormat : public scenetest::GameFixture {
protected:
    StoredFormat() {
        auto owned = std::make_unique<ReadRecordingStore>();
        store = owned.get();
        for (const StoredValue& v : Save) {
            const std::string key = std::string(Prefix) + v.key;
            if (const int* i = std::get_if<int>(&v.value)) store->SetInt(key, *i);
            if (const float* f = std::get_if<float>(&v.value)) store->SetFloat(key, *f);
            if (const char* const* t = std::get_if<const char*>(&v.value)) store->SetString(key, *t);
        }
        engine.GetPlatform().store = std::move(owned);
    }
    // Plays what reads the keys that wait for their screen or their moment: the upgrades shop, then a
    // merge to a new top level.
    void PlayEveryReader() {
        Open(game::StartSceneName);
        OpenGame();
        Tap("Collect");
        Step(60);
        Tap("OpenShop");
        Step(60);
        Tap("ImprovementsTab");
        Step(60);
        Tap("Close");
        Step(60);
        game::GridController* grid = game::GridController::Instance();
        game::ItemController& a = *grid->slots[2];
        game::ItemController& b = *grid->slots[6];
        a.SetLevel(2);
        b.SetLevel(2);
        Step(30);
        Drag(engine::Camera::Main()->WorldToScreenPoint(a.GetTransform().Position()),
             engine::Camera::Main()->WorldToScreenPoint(b.GetTransform().Position()), 40);
    }

    void ExpectEveryKeyRead() {
        for (const StoredValue& v : Save) {
            const std::string key = std::string(Prefix) + v.key;
            const auto read = store->reads.find(key);
            if (v.presenceOnly && read == store->reads.end()) {
                EXPECT_TRUE(store->tested.count(key)) << v.key << " is never looked for";
                continue;
            }
            if (read == store->reads.end()) {
                ADD_FAILURE() << v.key << " is never read";
                continue;
            }
            EXPECT_EQ(read->second, std::set<Type>{TypeOf(v)}) << v.key << " is read as another type";
        }
    }

    ReadRecordingStore* store = nullptr;
};

TEST_F(StoredFormat, TheGameReadsEveryStoredKeyByItsNameAndType) {
    PlayEveryReader();
    ExpectEveryKeyRead();
}

// Saves from before the full date of the missions was kept go by the day of the year.
TEST_F(StoredFormat, AnOlderSaveIsReadByItsDayOfTheYear) {
    store->DeleteKey(std::string(Prefix) + "MissionDailyDate");
    store->SetInt(std::string(Prefix) + "MissionDaily", 166);
    Open(game::GameSceneName);
    EXPECT_EQ(store->reads[std::string(Prefix) + "MissionDaily"], std::set<Type>{Type::Int});
}

TEST_F(StoredFormat, AReturningPlayersProgressComesBack) {
    OpenGame();
    EXPECT_EQ(game::LevelManager::Instance()->level, 4);
    EXPECT_EQ(game::LevelManager::Instance()->points, 3);
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), 23);
    EXPECT_GE(game::CoinManager::Instance()->money, game::Number(512.5, 3));
    EXPECT_EQ(game::GridController::Instance()->slots[1]->isBox, true);
    EXPECT_EQ(game::BoosterController::Instance()->endlessCoinBoost.multiplier, 0.1f);
    EXPECT_EQ(game::MissionController::Instance()->missions[2]->isActiveToday, true);
}

}  // namespace
