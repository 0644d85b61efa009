/*
 * Runs the flyer's scene frame by frame and checks when the gold bonus takes off for a given
 * building level, and how a reset returns it to rest. A test opens the scene through OpenBuilt,
 * then counts take-offs over stretches of time.
 */
#include "track/GoldBoostSpawn.h"

#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "engine/core/Time.h"
#include "tests/boosters/BoostWindowFixture.h"

namespace {
using boosttest::FlyState;
using boosttest::IdleState;

class GoldBonusFlyer : public boosttest::BoostWindowFixture {
protected:
    // The time scale is engine-wide, so a scale of 0 left by one test would carry over into the
    // next.
    void TearDown() override { engine::Time::SetTimeScale(1); }
    void OpenBuilt(int boostLevel) {
        // Stored before the scene opens, so that the level is already there when the first flight
        // is decided.
        StoreInt(game::keys::BuildBoostsLevel, boostLevel);
        OpenWithAdvert(false);
    }
    // Counts the flights that start while the seconds pass.
    int FlightsDuring(double seconds) {
        int flights = 0;
        // Starting from the current state leaves out a flight already under way: the one begun at
        // scene start does not count in the first 119.5 s.
        std::string was = flyer->CurrentState();
        for (int frame = 0; frame < static_cast<int>(seconds / boardtest::FrameSeconds); ++frame) {
            Step();
            if (flyer->CurrentState() == FlyState && was != FlyState) ++flights;
            was = flyer->CurrentState();
        }
        return flights;
    }
    game::BuildBoosts& Building() { return *game::BuildBoosts::Instance(); }
};

TEST_F(GoldBonusFlyer, ABuiltBoostBuildingSendsItAtOnceThenEveryHundredTwentySecondsOfRealTime) {
    OpenBuilt(1);
    EXPECT_EQ(flyer->CurrentState(), FlyState) << "no flight when the scene started";
    // The game's own clock stopped: the flights keep to real time.
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(FlightsDuring(119.5), 0);
    EXPECT_EQ(FlightsDuring(1), 1);
    EXPECT_EQ(FlightsDuring(360), 3);
}

TEST_F(GoldBonusFlyer, WithoutTheBuildingItNeverFliesAndBuildingItWaitsForTheNextTest) {
    OpenBuilt(0);
    EXPECT_EQ(FlightsDuring(250), 0);
    Building().level = 1;
    // The tests come at 0, 120, 240, 360 s: the next one is about 110 s away.
    EXPECT_EQ(FlightsDuring(109.5), 0);
    EXPECT_EQ(FlightsDuring(1), 1);
}

TEST_F(GoldBonusFlyer, ResetPutsTheFlyerBackWhetherOrNotItFlies) {
    OpenBuilt(1);
    auto* rect = flyer->GetGameObject().GetComponent<engine::RectTransform>();
    for (bool flying : {true, false}) {
        SCOPED_TRACE(flying);
        if (flying) flyer->Play(FlyState);
        // Moved off its start so that the position checks fail unless the reset puts it back.
        rect->anchoredPosition = {500, 900};
        game::GoldBoostSpawn::Instance()->ResetFlyer();
        EXPECT_TRUE(flyer->IsTriggerSet(game::GoldBoostSpawn::ResetTrigger));
        EXPECT_EQ(rect->anchoredPosition.x, boosttest::FlyerStart.x);
        EXPECT_EQ(rect->anchoredPosition.y, boosttest::FlyerStart.y);
        Step();
        EXPECT_EQ(flyer->CurrentState(), IdleState);
    }
}

}  // namespace
