/*
 * Checks that the tutorial hand stays hidden until ShowTap is called, appears with one of its two
 * sprites and vanishes again on Hide.
 */
#include <gtest/gtest.h>

#include "board/HandController.h"
#include "engine/ui/Image.h"
#include "tests/scenes/GameFixture.h"

namespace {

using TutorialHandScene = scenetest::GameFixture;

TEST_F(TutorialHandScene, HandWaitsHiddenAndBlinksBetweenItsTwoFramesWhenShown) {
    Open(game::GameSceneName);
    EXPECT_EQ(Find("Hand"), nullptr) << "nothing in the game shows the hand by itself";

    game::HandController* controller = game::HandController::Instance();
    // The controller sits on TutorialHand, while the object that appears and disappears is Hand.
    ASSERT_EQ(&controller->GetGameObject(), Find("TutorialHand")) << "the scene's own hand, not a new one";
    controller->ShowTap({300, 600});
    engine::GameObject* hand = Find("Hand");
    ASSERT_NE(hand, nullptr);
    const engine::Image* image = hand->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, controller->spriteB);
    // Were both sprites the same, the check above would pass whichever frame was showing.
    EXPECT_NE(controller->spriteA, controller->spriteB);

    controller->Hide();
    EXPECT_EQ(Find("Hand"), nullptr);
}

}  // namespace
