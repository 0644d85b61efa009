/*
 * Puts a hand image and its controller into an empty scene and checks the two pointer hints it can
 * play, a tap that swaps two sprites and a slide between two points. Both move the same
 * RectTransform, so starting one has to end the other. SetUp wires the controller's fields and
 * runs one frame before each test.
 */
#include "board/HandController.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using game::HandController;

class Hand : public EngineFixture {
protected:
    void SetUp() override {
        Load([this](engine::Scene& s) {
            engine::GameObject* handObject = s.CreateObject("Hand");
            hand = handObject->AddComponent<engine::RectTransform>();
            image = handObject->AddComponent<engine::Image>();
            auto* controller = s.CreateObject("HandController")->AddComponent<HandController>();
            controller->hand = hand;
            controller->spriteA = engine::Sprite::Load("ui/hand.svg");
            controller->spriteB = engine::Sprite::Load("ui/icon_star.svg");
        });
        Step();
    }
    HandController& Controller() { return *HandController::Instance(); }
    engine::RectTransform* hand = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(Hand, TapShowsTheOppositeFrameAtOnceAndSwapsEveryThreeTenths) {
    // Starting from spriteB makes the expected spriteA a real change.
    image->sprite = Controller().spriteB;
    Controller().ShowTap({100, 200});
    EXPECT_EQ(image->sprite, Controller().spriteA);
    EXPECT_EQ(hand->anchoredPosition, engine::Vec2(100, 200));
    engine.SetTimeScale(0);
    // The swap is due after 0.3 s of real time, since the time scale is 0: 19/64 is about 0.297 s,
    // 20/64 about 0.313 s.
    Step(19);
    EXPECT_EQ(image->sprite, Controller().spriteA);
    Step(1);
    EXPECT_EQ(image->sprite, Controller().spriteB);
}

TEST_F(Hand, SlideRestartsFromTheStartOnArrival) {
    Controller().ShowSlide({0, 0}, {1, 0});
    EXPECT_EQ(image->sprite, Controller().spriteA);
    for (int f = 0; f < 20; ++f) {
        Step();
        // The end point itself must not show: on arrival the hand is back at the start within the
        // same frame.
        EXPECT_LT(hand->anchoredPosition.x, 1.0f);
    }
}

TEST_F(Hand, SlideOntoItsOwnStartStandsStill) {
    // A path of length zero has no direction; a division by that length would give a NaN position,
    // which compares unequal to (5, 5).
    Controller().ShowSlide({5, 5}, {5, 5});
    Step(3);
    EXPECT_EQ(hand->anchoredPosition, engine::Vec2(5, 5));
}

TEST_F(Hand, TapDuringASlideStopsTheSlide) {
    Controller().ShowSlide({0, 0}, {100, 0});
    Step(4);
    Controller().ShowTap({50, 50});
    Step(4);
    // Four more frames have passed, so a slide still running would have moved the hand away.
    EXPECT_EQ(hand->anchoredPosition, engine::Vec2(50, 50));
    Controller().Hide();
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
}

}  // namespace
