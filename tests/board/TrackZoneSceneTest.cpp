#include <gtest/gtest.h>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "engine/core/Camera.h"
#include "tests/TestNames.h"
#include "tests/scenes/GameFixture.h"
#include "track/StartController.h"

namespace {
using game::ItemController;

// The real game scene: a unit dragged with the pointer onto any part of the track area drives, and a
// tap on its slot brings it back.
class TrackZoneScene : public scenetest::GameFixture, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    engine::Vec2 Screen(engine::Vec3 world) { return engine::Camera::Main()->WorldToScreenPoint(world); }
    void DragTo(ItemController& slot, engine::Vec2 to) { Drag(Screen(slot.GetTransform().Position()), to); }
};

// World points of the track area: the infield beside the place column, the bottom and top
// straights (the finish line lies across the top one) and a corner.
TEST_P(TrackZoneScene, UnitDroppedOnTheTrackAreaDrivesAndATapRecallsIt) {
    Open("game");
    Step(60 * 3);
    ItemController& slot = *game::GridController::Instance()->slots[0];
    slot.SetLevel(2);
    Step(30);
    const engine::Vec2 at = GetParam();
    DragTo(slot, Screen({at.x, at.y, 0}));
    ASSERT_TRUE(slot.onTrack);
    game::StartController* track = game::StartController::Instance();
    EXPECT_EQ(track->GetUnitsOnTrack(), 1);
    EXPECT_EQ(track->occupancyText->text, "1/3");
    Step(60);
    const engine::Vec2 slotAt = Screen(slot.GetTransform().Position());
    engine.GetInput().PointerDown(1, slotAt);
    engine.GetInput().PointerUp(1, slotAt);
    Step(60);
    EXPECT_FALSE(slot.onTrack);
    EXPECT_EQ(track->GetUnitsOnTrack(), 0);
    EXPECT_EQ(track->occupancyText->text, "0/3");
}
INSTANTIATE_TEST_SUITE_P(Points, TrackZoneScene,
                         ::testing::Values(engine::Vec2{1.2f, 5.6f}, engine::Vec2{0.5f, 3.75f},
                                           engine::Vec2{0, 7.45f}, engine::Vec2{-4.6f, 6.9f}),
                         [](const auto& info) {
                             return "X" + testnames::Number(info.param.x) + "_Y" +
                                    testnames::Number(info.param.y);
                         });

}  // namespace
