/*
 * Flies an ArcSin object from A to B in a small scene and checks which side the arc bulges to, its
 * height, its end point and the push near an obstacle; the line projection is checked on plain
 * numbers with no scene. Open builds the scene and has to run before arc is used, as the pointer
 * is null until then.
 */
#include "track/ArcSin.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using game::ArcSin;

class ArcFlight : public enginetest::EngineFixture {
protected:
    void Open(engine::Vec3 obstaclePosition) {
        Load([=, this](engine::Scene& s) {
            auto place = [&](const char* name, engine::Vec3 p) {
                engine::GameObject* o = s.CreateObject(name);
                o->GetTransform().SetPosition(p);
                return o;
            };
            arc = place("Flyer", {0, 0, 0})->AddComponent<ArcSin>();
            arc->pointA = place("A", {0, 0, 0});
            arc->pointB = place("B", {8, 0, 0});
            arc->obstacle = place("Obstacle", obstaclePosition);
        });
    }
    engine::Vec3 At() { return arc->GetTransform().Position(); }
    ArcSin* arc = nullptr;
};

TEST_F(ArcFlight, TheSpaceKeyFliesAnArcAwayFromAFarObstacleAndStopsAtB) {
    // The obstacle lies below the middle of the path, so the arc rises towards positive y.
    Open({4, -10, 0});
    Step(10);
    EXPECT_FALSE(arc->flying);
    engine.GetInput().KeyDown(engine::Key::Space);
    Step();
    EXPECT_TRUE(arc->flying);
    Step(255);  // 4 s at 1 unit per second: half way over a path of 8
    EXPECT_NEAR(At().x, 4, 0.05);
    EXPECT_NEAR(At().y, 4, 0.05);
    // With the 256 steps before it this passes the 8 s the whole path takes, so the flight has
    // ended by itself.
    Step(300);
    EXPECT_FALSE(arc->flying);
    EXPECT_NEAR(At().x, 8, 1e-3);
    EXPECT_NEAR(At().y, 0, 1e-3);
}

TEST_F(ArcFlight, PassingCloseToTheObstacleItIsPushedAwayFromIt) {
    Open({1, 0.5f, 0});  // beside the start: the arc bulges downwards, away from it
    arc->StartFlight();
    EXPECT_NEAR(arc->arcDirection.y, -1, 1e-5);
    float largestPush = 0;
    // The cap of 700 steps ends the loop even if the flight does not; the last check then fails.
    for (int i = 0; i < 700 && arc->flying; ++i) {
        Step();
        const engine::Vec3 away = At() - arc->obstacle->GetTransform().Position();
        // A positive dot product means the offset points away from the obstacle. The largest value
        // is kept, as the push need not be there on every step.
        largestPush = std::max(largestPush, engine::Vec3::Dot(arc->dodgeOffset, away.Normalized()));
    }
    EXPECT_GT(largestPush, 0.1f);
    EXPECT_FALSE(arc->flying);
}

TEST(ArcProjection, FindsTheFootOnTheLineAndFlattensOnRequest) {
    const engine::Vec3 foot = ArcSin::ProjectOnLine({0, 0, 0}, {4, 0, 0}, {1, 3, 2}, false);
    EXPECT_NEAR(foot.x, 1, 1e-6);
    EXPECT_NEAR(foot.y, 0, 1e-6);
    EXPECT_NEAR(foot.z, 0, 1e-6);
    // Flattened, the foot takes the point's own height, 3, instead of the line's 0.
    const engine::Vec3 flat = ArcSin::ProjectOnLine({0, 0, 0}, {4, 0, 0}, {1, 3, 2}, true);
    EXPECT_NEAR(flat.y, 3, 1e-6);
}

}  // namespace
