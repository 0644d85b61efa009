/*
 * Plays the complete game scene with the shipped data and checks that money, premium and boosts
 * reach the screen and outlive a reopening. A unit sent by SendUnit drives by itself while frames
 * pass, and its laps pay into the CoinManager, whose balance the top bar repeats. The fixture
 * loads its own copy of the data to get the expected values.
 */
#include <gtest/gtest.h>

#include "boosters/BoosterController.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"
#include "shop/DonateManager.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"
#include "track/MovePanzer.h"
#include "track/TrackUnitTemplate.h"

namespace {
using game::Number;

// The real game scene with a unit put on the track the way the send step will put it there.
class TrackScene : public scenetest::GameFixture {
protected:
    TrackScene() : data(game::GameData::Load(game::DataFolder())) {}

    // Here level is an index into the unit table, starting at 0 for the first level, and must lie
    // within it. Speed and pay are set right after the unit is made, before a further frame can
    // move it.
    game::MovePanzer* SendUnit(int level) {
        const auto& route = data->route;
        engine::GameObject* unit = engine.Instantiate(game::TrackUnitTemplate::Make(route), "TrackUnit",
                                                      {route.start.x, route.start.y, 0});
        auto* move = unit->GetComponent<game::MovePanzer>();
        move->speed = data->units[level].speed;
        move->costPerLap = data->units[level].costPerLap;
        return move;
    }
    std::string TextOf(const std::string& name) { return Find(name)->GetComponent<engine::Text>()->text; }

    std::shared_ptr<const game::GameData> data;
};

TEST_F(TrackScene, LapsPayIntoTheTopBarAndMoneyPremiumAndBoostsSurviveARestart) {
    Open(game::GameSceneName);
    Step(3);
    const Number start = data->economy.startMoney;
    EXPECT_EQ(game::CoinManager::Instance()->GetMoney(), start);
    EXPECT_EQ(TextOf("PremiumText"), std::to_string(data->economy.startPremium));
    SendUnit(0);
    Step(60 * 30);
    const Number earned = game::CoinManager::Instance()->GetMoney() - start;
    // Dividing by the pay for one lap turns the money into a lap count, small enough to be read
    // from mainPart alone.
    const double laps = (earned / data->units[0].costPerLap).mainPart;
    // About 6 s a lap at level 1: four or five laps in half a minute.
    EXPECT_GE(laps, 4);
    EXPECT_LE(laps, 6);
    EXPECT_EQ(TextOf("MoneyText"), game::CoinManager::Instance()->GetMoney().ToString());

    game::BoosterController::Instance()->AddSpeedBoostSeconds(120);
    game::DonateManager::Instance()->AddPremium(3, false);
    // 61 frames at 60 a second take just over one second, leaving about 118.98 s; the indicator
    // drops the fraction and shows 01:58.
    Step(61);
    EXPECT_TRUE(Find("SpeedBoostIndicator")->ActiveSelf());
    EXPECT_EQ(Find("SpeedBoostIndicator")->Find("Text")->GetComponent<engine::Text>()->text, "01:58");
    // Read after the last frame, since the unit may still have been paid during the 61 frames
    // above.
    const Number money = game::CoinManager::Instance()->GetMoney();

    // Opening the scene again stands for the restart. No unit is sent this time, so no new lap
    // adds to the balance.
    Open(game::GameSceneName);
    EXPECT_EQ(game::CoinManager::Instance()->GetMoney().powerPart, money.powerPart);
    EXPECT_NEAR(game::CoinManager::Instance()->GetMoney().mainPart, money.mainPart, 1e-3);
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), data->economy.startPremium + 3);
    EXPECT_TRUE(game::BoosterController::Instance()->speedBoost.isActive);
    // About 119 s were left before the restart; the limit of 110 proves that the remaining time
    // was kept without tying the test to the exact frame.
    EXPECT_GT(game::BoosterController::Instance()->speedBoost.secondsLeft, 110);
}

TEST_F(TrackScene, AnAnimatedGrantFliesCoinsUpToTheCounterAndPutsThemAway) {
    Open(game::GameSceneName);
    Step(3);
    engine::GameObject* effect = Find("MoneyEffect");
    ASSERT_NE(effect, nullptr);
    engine::GameObject* flyer = effect->Find("Flyer0");
    ASSERT_NE(flyer, nullptr);
    EXPECT_FALSE(flyer->ActiveSelf());
    game::CoinManager::Instance()->AddMoney(Number(50, 0), true);
    // A fifth of a second in, the first coin is on its way; after 60 more frames, 1.2 s in all,
    // the first and the fifth must both be hidden again.
    Step(12);
    EXPECT_TRUE(flyer->ActiveSelf());
    Step(60);
    EXPECT_FALSE(flyer->ActiveSelf());
    EXPECT_FALSE(effect->Find("Flyer4")->ActiveSelf());
}
}  // namespace
