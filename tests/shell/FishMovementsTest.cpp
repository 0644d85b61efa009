/*
 * Checks that a fish picks targets around the place where it started, swims to them at a limited
 * speed, turns to face them and takes a new target on contact. Spawn places it before the first
 * frame, and the first Step lets it record its home and choose a target. Tests that need a known
 * path overwrite the target after that step.
 */
#include "shell/FishMovements.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/CollisionWorld.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::Vec3;
using enginetest::EngineFixture;
using enginetest::FrameSeconds;
using game::FishMovements;

// Away from the origin on each axis, so that a target measured from the origin differs from one
// measured from home.
constexpr Vec3 Home{5, 2, 7};

float GroundDistance(Vec3 a, Vec3 b) {
    return Vec3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

class Fish : public EngineFixture {
protected:
    FishMovements* fish = nullptr;

    void Spawn(float radius) {
        Load([&](engine::Scene& s) {
            engine::GameObject* o = s.CreateObject("Fish");
            o->GetTransform().SetPosition(Home);
            fish = o->AddComponent<FishMovements>();
            fish->wanderRadius = radius;
        });
    }
    Vec3 Position() const { return fish->GetTransform().Position(); }
};

TEST_F(Fish, WandersWithinItsRadiusAtItsOwnHeight) {
    // A fixed seed makes the run repeatable, as the count of targets below depends on the draws.
    engine::Random::InitState(7);
    constexpr float Radius = 1.5f;
    Spawn(Radius);
    Step();
    EXPECT_EQ(fish->home, Home);
    int targets = 0;
    Vec3 lastTarget = fish->target;
    for (int i = 0; i < 64 * 30; ++i) {
        Vec3 before = Position();
        Step();
        // One frame may cover at most speed times frame time; the small margin absorbs float
        // rounding.
        EXPECT_LE(Vec3::Distance(before, Position()), FrameSeconds * FishMovements::UnitsPerSecond + 1e-4);
        EXPECT_LE(GroundDistance(Position(), Home), Radius + 1e-4);
        EXPECT_FLOAT_EQ(fish->target.y, Home.y);
        if (!(fish->target == lastTarget)) ++targets, lastTarget = fish->target;
    }
    EXPECT_GT(targets, 3);
    EXPECT_FLOAT_EQ(Position().y, Home.y);
}

TEST_F(Fish, ATargetWithinReachIsReplacedWithoutMoving) {
    Spawn(2);
    Step();
    // The first step may have moved the fish, so it is put back to make the distance to the target
    // exactly known.
    fish->GetTransform().SetPosition(Home);
    fish->target = Home + Vec3{0.05f, 0, 0};
    Step();
    EXPECT_EQ(Position(), Home);
    EXPECT_FALSE(fish->target == (Home + Vec3{0.05f, 0, 0}));
    EXPECT_LE(GroundDistance(fish->target, Home), 2.0f);
}

TEST_F(Fish, WithNoRadiusItStaysHome) {
    Spawn(0);
    Step(64);
    EXPECT_EQ(Position(), Home);
    // A zero radius leaves home as the sole possible target.
    EXPECT_EQ(fish->target, Home);
}

TEST_F(Fish, TurnsTowardsWhereItSwims) {
    Spawn(0);
    Step();
    // With no radius the fish is still at Home here, so the target lies straight along +x.
    fish->target = Home + Vec3{3, 0, 0};
    Step(64 * 2);
    Vec3 facing = fish->GetTransform().Rotation() * Vec3{0, 0, 1};
    // A dot product above 0.7 means the fish faces within about 46 degrees of +x.
    EXPECT_GT(Vec3::Dot(facing, {1, 0, 0}), 0.7f);
    EXPECT_NEAR(facing.y, 0, 1e-4);
}

TEST_F(Fish, ABumpSendsItAlongTheContactNormalFromTheOriginAndTheLastContactDecides) {
    engine::LogCapture log;
    Spawn(3);
    Step();
    fish->OnCollisionEnter({nullptr, {{{}, {0, 0, 1}}, {{}, {1, 0, 0}}}});
    // The last normal, (1, 0, 0), times the radius 3 gives x 3 and z 0, with the home height kept.
    // Measured from Home, x would be 8.
    EXPECT_EQ(fish->target, (Vec3{3, Home.y, 0}));
    // Bumps come several times a second: the line is for debugging, not for a normal run's console.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, FishMovements::CollisionMessage), 1u);
}

// The same through the physics: a body touching the fish from its -x side.
TEST_F(Fish, AContactFromThePhysicsSteersIt) {
    Load([&](engine::Scene& s) {
        s.CreateObject("Physics")->AddComponent<engine::CollisionWorld>();
        engine::GameObject* o = s.CreateObject("Fish");
        o->GetTransform().SetPosition(Home);
        o->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        fish = o->AddComponent<FishMovements>();
        fish->wanderRadius = 3;
        engine::GameObject* rock = s.CreateObject("Rock");
        // The centres are 0.5 apart and the radii add up to 0.6, so the two spheres overlap from
        // the start.
        rock->GetTransform().SetPosition(Home - Vec3{0.5f, 0, 0});
        rock->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    });
    // A frame as long as the fixed step: the contact comes before the fish first moves.
    Step(1, engine.GetSettings().fixedDeltaTime);
    EXPECT_NEAR(fish->target.x, 3, 1e-5);
    EXPECT_NEAR(fish->target.z, 0, 1e-5);
    EXPECT_FLOAT_EQ(fish->target.y, Home.y);
}

}  // namespace
