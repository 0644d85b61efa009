/*
 * Runs daily missions and an achievement in the full game scene, using the lists from data/. Tests
 * raise the managers' events or tap the screens, then compare what the store, the coin balance and
 * the windows show. Anything seeded in the store has to be there before OpenGame(), because
 * today's pair is read as the scene starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "boosters/BoosterController.h"
#include "buildings/BuildMission.h"
#include "buildings/MissionController.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "services/AdsManager.h"
#include "shop/SelectUnit.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"

namespace {
using game::MissionsConfig;

// The real game scene, once its loading overlay has gone, with the missions and achievements from
// data/; the store can be seeded before it opens.
class MissionsInGame : public scenetest::GameFixture {
protected:
    std::shared_ptr<const game::GameData> data = game::GameData::Load(game::DataFolder());

    // The game's keys carry a common prefix in the store, so reads and seeds both have to add it.
    static std::string Key(const std::string& key) { return game::StoreKeyPrefix + key; }
    int Stored(const std::string& key) { return Store().GetInt(Key(key), -1); }
    void Seed(const std::string& key, int value) { Store().SetInt(Key(key), value); }
    int Today() { return engine.GetPlatform().clock->Now().DayOfYear(); }
    // Turns a mission's key into its place in the list, which is the form today's pair is stored
    // in.
    int IndexOf(const std::string& missionKey) {
        for (size_t i = 0; i < data->missions.missions.size(); ++i)
            if (data->missions.missions[i].missionKey == missionKey) return static_cast<int>(i);
        // Records the failure but doesn't end the test; the -1 only gives the caller something to
        // go on with.
        ADD_FAILURE() << missionKey << " is not in the list";
        return -1;
    }
    // Today's pair is the two named missions, with their counts and claim marks.
    void SeedToday(const std::string& first, int firstCount, const std::string& second, int secondCount,
                   int secondClaimed) {
        // Only the day of the year is seeded, without the full date; a matching day number is
        // enough for the pair to be kept.
        Seed(game::keys::MissionDaily, Today());
        Seed(game::keys::MissionDailyFirstMission, IndexOf(first));
        Seed(game::keys::MissionDailySecondMission, IndexOf(second));
        // The first mission is always left unclaimed; only the second takes its mark from the
        // caller.
        for (auto [key, count, claimed] :
             {std::tuple{first, firstCount, 0}, {second, secondCount, secondClaimed}}) {
            Seed(key + game::keys::MissionCurrentDay, Today());
            Seed(key + game::keys::MissionCurrentCount, count);
            Seed(key + game::keys::MissionReward, claimed);
        }
    }
    bool Shown(const char* screen) { return Find(screen)->GetComponent<engine::Canvas>()->IsEnabled(); }
    void TapPath(const std::string& path, const char* screen = "Missions") {
        engine::GameObject* o = Find(screen)->Find(path);
        // A failed ASSERT leaves this helper only, and the calling test goes on after it.
        ASSERT_NE(o, nullptr) << path;
        TapObject(o);
    }
    // Sets the level directly, so no money is needed to open the missions tab.
    void BuildCommandPost() { game::BuildMission::Instance()->level = 1; }
    std::string Toast() { return Find("MessagePanel")->Find("Text")->GetComponent<engine::Text>()->text; }
};

TEST_F(MissionsInGame, EveryKindCountsItsOwnEventAndMissionsOfOneKindCountTheSameEvent) {
    OpenGame();
    // Each kind gets a different number of events. A mission wired to the wrong kind would then
    // show the wrong count, such as 3 instead of 2.
    const std::map<MissionsConfig::Kind, int> raised = {{MissionsConfig::Kind::Ads, 1},
                                                        {MissionsConfig::Kind::Buy, 2},
                                                        {MissionsConfig::Kind::Merge, 3},
                                                        {MissionsConfig::Kind::MaxBoost, 4}};
    for (int i = 0; i < raised.at(MissionsConfig::Kind::Ads); ++i)
        game::AdsManager::Instance()->GetOnRewardEarned().Invoke();
    for (int i = 0; i < raised.at(MissionsConfig::Kind::Buy); ++i)
        game::SelectUnit::Instance()->GetUnitBoughtEvent().Invoke();
    for (int i = 0; i < raised.at(MissionsConfig::Kind::Merge); ++i)
        game::GridController::Instance()->GetMergedEvent().Invoke();
    for (int i = 0; i < raised.at(MissionsConfig::Kind::MaxBoost); ++i)
        game::BoosterController::Instance()->GetOnSpeedBoostMaxed().Invoke();
    int merges = 0;
    for (const MissionsConfig::Mission& m : data->missions.missions) {
        // Checks the whole list, since missions count even when they are not in today's pair.
        EXPECT_EQ(Stored(m.missionKey + game::keys::MissionCurrentCount), raised.at(m.kind)) << m.missionKey;
        // The comparison adds 1 for a merge mission and 0 for the others.
        merges += m.kind == MissionsConfig::Kind::Merge;
    }
    // With fewer than two merge missions, nothing would show that missions of one kind share an
    // event.
    EXPECT_GE(merges, 2);
}

TEST_F(MissionsInGame, TheTabWaitsForTheCommandPostThenShowsTodaysTwoRowsStacked) {
    OpenGame();
    Tap("Tab1");
    EXPECT_FALSE(Shown("Missions"));
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText("Command post not built"));
    BuildCommandPost();
    Tap("Tab1");
    ASSERT_TRUE(Shown("Missions"));
    std::vector<float> heights;
    // The rows of missions outside today's pair are inactive, so only the two drawn ones give a
    // height.
    for (const engine::Ref<game::MissionDaily>& m : game::MissionController::Instance()->missions)
        if (m->GetGameObject().ActiveSelf()) heights.push_back(Centre(m->GetGameObject()).y);
    ASSERT_EQ(heights.size(), 2u);
    // Equal heights would mean that the two rows lie on top of each other.
    EXPECT_NE(heights[0], heights[1]);
    EXPECT_FALSE(Find("Missions")->Find("MissionsWindow/AllDone")->ActiveSelf());
    TapPath("MissionsWindow/OpenAchievements");
    EXPECT_TRUE(Shown("Achievements"));
    TapPath("AchievementsWindow/Back", "Achievements");
    EXPECT_FALSE(Shown("Achievements"));
    TapPath("MissionsWindow/Close");
    EXPECT_FALSE(Shown("Missions"));
}

TEST_F(MissionsInGame, ClaimingACoinsMissionPaysAnHourOfBoardIncomeAndTheLastClaimHidesTheBadge) {
    // The merge mission is already claimed, so claiming the buy mission is the last claim of the
    // day.
    SeedToday("Mission5Buy", 6, "Mission5Merge", 5, 1);
    OpenGame();
    engine::GameObject* badge = Find("NewMissionsBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ActiveSelf());
    // The claim pays from what the board earns, so a unit has to stand on it first.
    game::GridController::Instance()->slots[0]->SetLevel(4);
    Step();
    BuildCommandPost();
    Tap("Tab1");
    game::CoinManager* coins = game::CoinManager::Instance();
    // Income is per second, and 3600 seconds make the hour.
    const game::Number income = coins->GetBoardIncomePerSecond() * 3600;
    // With no income the claim would pay nothing, and the comparison below would pass without
    // proving anything.
    ASSERT_GT(income, game::Number(0, 0));
    const game::Number expected = coins->GetMoney() + income;
    TapPath("MissionsWindow/List/Mission5Buy/Claim");
    EXPECT_EQ(coins->GetMoney(), expected);
    EXPECT_EQ(Stored(std::string("Mission5Buy") + game::keys::MissionReward), 1);
    EXPECT_FALSE(
        game::MissionController::Instance()->missions[IndexOf("Mission5Buy")]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_TRUE(Find("Missions")->Find("MissionsWindow/AllDone")->ActiveSelf());
}

TEST_F(MissionsInGame, ABoxOfTheCountedLevelCountsWhenItLandsAndNotAgainAfterARestart) {
    OpenGame();
    const game::AchievementsConfig::Row& row = data->achievements.rows.front();
    const std::string countKey =
        game::keys::Achievement + std::to_string(row.achievementId) + game::keys::AchievementCurrentCount;
    // A count never stored reads as -1; taking it as 0 makes the first box bring it to 1.
    const int before = std::max(Stored(countKey), 0);
    game::GridController* grid = game::GridController::Instance();
    // Queues one box of exactly the level that the first achievement counts.
    grid->EnqueueBoxes(std::make_shared<game::BoxQueueElement>(row.unitLevel, grid->shopBoxSprite), 1);
    Step(5);
    EXPECT_EQ(Stored(countKey), before + 1);
    // The box is on the saved board now, and putting it back during loading must not count as
    // another landing.
    OpenGame();
    Step(5);
    EXPECT_EQ(Stored(countKey), before + 1);
}

}  // namespace
