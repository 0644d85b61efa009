/*
 * Checks that named animation events hide and show an object, both from a playing clip and by
 * direct calls.
 */
#include "shell/FuncAnim.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using game::FuncAnim;

class FuncAnims : public PresentationTest {
protected:
    engine::GameObject* bird = nullptr;
    FuncAnim* func = nullptr;

    void SetUp() override {
        auto fly = std::make_shared<engine::AnimationClip>("fly");
        fly->LocalPosition("", {{0, {0, 0, 0}}, {0.5f, {5, 0, 0}}});
        fly->Event(0.5f, FuncAnim::HideSelfName);
        Build([&](engine::Scene& s) {
            bird = s.CreateObject("Bird");
            bird->AddComponent<engine::Animator>()->AddState("fly", fly);
            func = bird->AddComponent<FuncAnim>();
        });
    }
};

TEST_F(FuncAnims, AnAnimationEventHidesTheObjectAtItsTime) {
    // At 1/60 s a frame, 20 frames reach about 0.33 s, before the event at 0.5 s; 20 more reach
    // about 0.67 s, past it.
    Step(20);
    EXPECT_TRUE(bird->ActiveSelf());
    Step(20);
    EXPECT_FALSE(bird->ActiveSelf());
}

TEST_F(FuncAnims, ShowAndHideByNameAndOtherNamesAreNotTaken) {
    EXPECT_TRUE(func->OnAnimationEvent(FuncAnim::HideSelfName));
    EXPECT_FALSE(bird->ActiveSelf());
    EXPECT_TRUE(func->OnAnimationEvent(FuncAnim::ShowSelfName));
    EXPECT_TRUE(bird->ActiveSelf());
    // The lower-case name is refused and must leave the object as it was.
    EXPECT_FALSE(func->OnAnimationEvent("hideself"));
    EXPECT_TRUE(bird->ActiveSelf());
}

}  // namespace
