/*
 * Checks that the cloud layer copies the x and z of the object found by GodName in every frame
 * tested, keeps its own y, and stays where it is when no such object exists.
 */
#include "shell/SurroundClouds.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using engine::Vec3;
using enginetest::EngineFixture;

class Clouds : public EngineFixture {};

TEST_F(Clouds, FollowGodAcrossTheGroundAtTheirOwnHeight) {
    engine::GameObject* god = nullptr;
    game::SurroundClouds* clouds = nullptr;
    Load([&](engine::Scene& s) {
        god = s.CreateObject(game::SurroundClouds::GodName);
        god->GetTransform().SetPosition({1, 2, 3});
        engine::GameObject* layer = s.CreateObject("Clouds");
        layer->GetTransform().SetPosition({-4, 8, -5});
        clouds = layer->AddComponent<game::SurroundClouds>();
    });
    Step();
    // x and z come from god at (1, 2, 3), while y stays the layer's own 8.
    EXPECT_EQ(clouds->GetTransform().Position(), (Vec3{1, 8, 3}));
    // A second move shows that the position is followed and not just taken once at the start.
    god->GetTransform().SetPosition({-2, -6, 0.5f});
    Step();
    EXPECT_EQ(clouds->GetTransform().Position(), (Vec3{-2, 8, 0.5f}));
}

TEST_F(Clouds, StayPutWithoutGod) {
    game::SurroundClouds* clouds = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject* layer = s.CreateObject("Clouds");
        layer->GetTransform().SetPosition({-4, 8, -5});
        clouds = layer->AddComponent<game::SurroundClouds>();
    });
    Step(3);
    EXPECT_EQ(clouds->GetTransform().Position(), (Vec3{-4, 8, -5}));
}

}  // namespace
