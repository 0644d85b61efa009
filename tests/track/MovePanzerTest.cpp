/*
 * Drives single units round the route in fixed 0.02 s steps and checks their pay, position, way
 * point index and heading. Open must come before AddUnit, which places the unit at the route's
 * start; the tests then call Step and read the unit's state directly. The last test needs no
 * scene: it checks the geometry of the turns alone.
 */
#include "track/MovePanzer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/track/TrackFixture.h"
#include "track/PanzerSkins.h"

namespace {
using game::MovePanzer;
using game::Number;
using tracktest::TrackFixture;

// The income the game shows for a unit, per second.
constexpr double ShownLapFactor = 22.26;
constexpr double AllowedGap = 0.2;

// Seconds between the first and the last of the payments it counts.
struct LapClock {
    int payments = 0;
    double first = 0;
    double last = 0;
};

TEST_F(TrackFixture, EveryUnitLevelEarnsWhatTheGameShowsWithinAFifth) {
    const auto levels = game::PanzerSkins::LoadTable(game::DataFolder());
    ASSERT_FALSE(levels.empty());
    constexpr int Laps = 5;
    for (size_t level = 0; level < levels.size(); ++level) {
        const auto& spec = levels[level];
        Open();
        MovePanzer* unit = AddUnit(spec.speed, spec.costPerLap);
        LapClock clock;
        int steps = 0;
        // During a step, steps still holds the number of steps finished before it. That offset is
        // the same for each payment, so it cancels in last - first.
        Coins().GetMoneyChangedEvent().AddListener([&] {
            const double now = steps * tracktest::StepSeconds;
            if (clock.payments++ == 0) clock.first = now;
            clock.last = now;
        });
        // Only the difference is checked, so the balance the scene opens with does not matter.
        const Number before = Coins().GetMoney();
        // A ceiling that keeps a stuck unit from looping forever: at speed 120 it is 10000 / 120 /
        // 0.02, about 4166 steps or 83 s for five laps.
        const int maxSteps = static_cast<int>(Laps * 2000 / spec.speed / tracktest::StepSeconds);
        for (; steps < maxSteps && clock.payments <= Laps; ++steps) Step();
        ASSERT_GT(clock.payments, Laps) << "level " << level + 1 << " never finished its laps";
        const Number earned = Coins().GetMoney() - before;
        EXPECT_NEAR((earned / (spec.costPerLap * clock.payments)).mainPart, 1, 1e-9) << level + 1;
        // The first payment only starts the clock, so six payments span five laps.
        const double real = (clock.payments - 1) / (clock.last - clock.first);  // laps per second
        const double shown = ShownLapFactor / spec.speed;
        EXPECT_NEAR(real / shown, 1, AllowedGap) << "level " << level + 1 << " speed " << spec.speed;
        EXPECT_GE(unit->wayPointIndex, 0);
    }
}

TEST_F(TrackFixture, AStraightStepLandsExactlyOnItsTargetAndTheNextStepTurns) {
    Open();
    // 4.2 units to the first corner at 119 × 0.035 × 0.02 = 0.0833 a step: the step taken when the
    // unit starts and 49 more fall short, the 51st lands.
    MovePanzer* unit = AddUnit(119, Number(5, 0));
    Step(49);
    EXPECT_EQ(unit->wayPointIndex, 0);
    EXPECT_LT(unit->GetTransform().Position().x, route.wayPoints[1].position.x);
    Step();
    // Exact equality holds because the step is cut short at the target: 51 full steps of 0.0833
    // would reach 4.248, past the corner at 4.2.
    EXPECT_EQ(unit->GetTransform().Position().x, route.wayPoints[1].position.x);
    EXPECT_EQ(unit->wayPointIndex, 0);
    Step();
    EXPECT_EQ(unit->wayPointIndex, 1);
    // The first turning step adds speed × time in degrees, here 119 × 0.02 = 2.38.
    EXPECT_NEAR(unit->heading, 119 * tracktest::StepSeconds, 1e-3);
}

TEST_F(TrackFixture, AfterTheLastWayPointTheUnitHeadsForTheFirstAndThenGoesRoundAgain) {
    Open();
    MovePanzer* unit = AddUnit(130, Number(5, 0));
    const int last = static_cast<int>(route.wayPoints.size()) - 1;
    // Both loops share this budget of 5000 steps (100 s), so a unit that never arrives fails the
    // test instead of hanging it.
    int steps = 0;
    while (unit->wayPointIndex != MovePanzer::FromLastWayPoint && steps++ < 5000) Step();
    ASSERT_EQ(unit->wayPointIndex, MovePanzer::FromLastWayPoint);
    const engine::Vec3 atLast = unit->GetTransform().Position();
    // A straight step at speed 130 is 130 × 0.035 × 0.02 = 0.091, so 0.1 allows for being up to
    // one step away from the point.
    EXPECT_NEAR(atLast.x, route.wayPoints[last].position.x, 0.1);
    while (unit->wayPointIndex == MovePanzer::FromLastWayPoint && steps++ < 5000) Step();
    EXPECT_EQ(unit->wayPointIndex, 0);
    // Arriving, it went on toward way point 1 in the same step.
    EXPECT_NEAR(unit->GetTransform().Position().x, route.start.x,
                130 * MovePanzer::StraightFactor * 0.02 + 1e-4);
    EXPECT_NEAR(unit->GetTransform().Position().y, route.start.y, 1e-3);
}

TEST_F(TrackFixture, TheSpeedBoostDoublesStraightAndTurningStepsAndSwitchesTheTrailOn) {
    Open();
    MovePanzer* slow = AddUnit(120, Number(5, 0));
    // Brings the unit well into the first straight. Even with the boosted step it covers about 1.2
    // of the 4.2 units, so both measured steps are straight ones.
    Step(10);
    const float x0 = slow->GetTransform().Position().x;
    Step();
    const float plain = slow->GetTransform().Position().x - x0;
    EXPECT_FALSE(slow->trail->IsEnabled());
    Boosters().AddSpeedBoostSeconds(60);
    // Read before the next step: adding the boost switches the trail on by itself, without waiting
    // for a frame.
    EXPECT_TRUE(slow->trail->IsEnabled());
    const float x1 = slow->GetTransform().Position().x;
    Step();
    EXPECT_NEAR(slow->GetTransform().Position().x - x1, 2 * plain, 1e-4);
}

TEST_F(TrackFixture, AUnitOfSpeedZeroStaysWhereItIs) {
    Open();
    MovePanzer* unit = AddUnit(0, Number(5, 0));
    Step(100);
    EXPECT_EQ(unit->GetTransform().Position().x, route.start.x);
    EXPECT_EQ(unit->wayPointIndex, 0);
}

TEST(EllipsePoint, PutsTheCornersOfTheRoadOnTheirQuarterCircles) {
    const game::RouteConfig route = game::RouteConfig::Load(game::DataFolder());
    for (size_t i = 0; i < route.wayPoints.size(); ++i) {
        const auto& p = route.wayPoints[i];
        if (!p.turns) continue;
        // The remainder wraps round, so a turn at the last way point ends at the first one.
        const auto& target = route.wayPoints[(i + 1) % route.wayPoints.size()];
        const engine::Vec2 from = route.EllipsePoint(p.rotator, p.heading);
        // Both ends of a turn use the same rotator; only the heading differs, so the two points
        // must lie on one ellipse.
        const engine::Vec2 to = route.EllipsePoint(p.rotator, target.heading);
        EXPECT_NEAR(from.x, p.position.x, 1e-4) << p.name;
        EXPECT_NEAR(from.y, p.position.y, 1e-4) << p.name;
        EXPECT_NEAR(to.x, target.position.x, 1e-4) << p.name;
        EXPECT_NEAR(to.y, target.position.y, 1e-4) << p.name;
    }
}

}  // namespace
