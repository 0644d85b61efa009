/*
 * Checks that a rotating object turns about the vertical at a steady speed, keeps its tilt and
 * stops when the time scale is zero.
 */
#include "shell/Rotate.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using engine::Vec3;
using enginetest::EngineFixture;

class Turning : public EngineFixture {};

TEST_F(Turning, TurnsAboutTheVerticalAtAHundredDegreesASecondKeepingItsTilt) {
    game::Rotate* rotate = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject* parent = s.CreateObject("Stand");
        parent->GetTransform().SetLocalEulerAngles({0, 10, 0});
        engine::GameObject* o = parent->CreateChild("Mill");
        o->GetTransform().SetLocalEulerAngles({20, 0, 0});
        rotate = o->AddComponent<game::Rotate>();
    });
    Step();
    // Read in world angles: the parent's turn is part of the start.
    const float startY = rotate->angles.y;
    // One frame of 1/64 s at 100 degrees a second adds 1.5625 to the parent's 10, giving 11.5625.
    EXPECT_NEAR(startY, 10 + 100.0f / 64, 1e-3);
    Step(32);
    Vec3 e = rotate->GetTransform().EulerAngles();
    EXPECT_NEAR(e.x, 20, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
    // 32 frames are half a second, so 50 degrees more: 61.5625 in world angles.
    EXPECT_NEAR(e.y, startY + 50, 1e-3);
}

TEST_F(Turning, StandsStillWhileTheGameIsPaused) {
    game::Rotate* rotate = nullptr;
    Load([&](engine::Scene& s) { rotate = s.CreateObject("Mill")->AddComponent<game::Rotate>(); });
    Step();
    const float y = rotate->angles.y;
    // Frames still run at scale 0 but bring no game time, so the angle must not move.
    engine.SetTimeScale(0);
    Step(10);
    EXPECT_FLOAT_EQ(rotate->angles.y, y);
}

}  // namespace
