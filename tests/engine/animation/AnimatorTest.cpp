/*
 * Drives an Animator frame by frame and checks its state, its clip time and what its clips do to a
 * child panel. SetUp builds one window that holds the animator and an event receiver, then adds
 * the clips and transitions that the tests trigger. A trigger is taken during a frame, and that
 * frame shows the new clip at time 0, so most tests call Step once to enter a state and count clip
 * time from there.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::AnimationClip;
using engine::Animator;
using engine::Vec2;

// Stands on the same object as the animator and records the events it is given. It accepts one
// operation name and returns false for others, which the test of unknown events relies on.
class Receiver : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<double> heardAt;
    // Counts outside the receiver, for when its object goes away.
    int* heardOutside = nullptr;
    bool OnAnimationEvent(const std::string& function) override {
        if (function != "MiddleOfAnimation") return false;
        if (heardOutside) ++*heardOutside;
        heardAt.push_back(engine::Engine::Current().GetTime().time);
        return true;
    }
};

class Animators : public PresentationTest {
protected:
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* panelImage = nullptr;

    // Build loads the scene at once, so the pointers set in the lambda are ready when the states
    // are added below it. Clips name their target as a child of the animator's object, here Panel
    // under Window.
    void SetUp() override {
        Build([&](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* window = canvas->CreateChild("Window");
            window->AddComponent<engine::RectTransform>()->Stretch();
            auto* p = window->CreateChild("Panel");
            panel = p->AddComponent<engine::RectTransform>();
            panelImage = p->AddComponent<engine::Image>();
            receiver = window->AddComponent<Receiver>();
            animator = window->AddComponent<Animator>();
        });
        auto show = std::make_shared<AnimationClip>("show");
        // Both curves end at 0.5 s and the event lies halfway, at 0.25 s; the waits in the tests
        // are chosen around these two times.
        show->AnchoredPosition("Panel", {{0, {0, -1000}}, {0.5f, {0, 0}}})
            .Alpha("Panel", {{0, 0}, {0.5f, 1}})
            .Event(0.25f, "MiddleOfAnimation");
        auto hide = std::make_shared<AnimationClip>("hide");
        hide->Active("Panel", {{0, true}, {0.1f, false}});
        animator->AddState("Idle", std::make_shared<AnimationClip>("idle"))
            .AddState("Show", show)
            .AddState("Hide", hide)
            .AddTransition("", "show", "Show")
            .AddTransition("Show", "hide", "Hide");
    }
    // Turns seconds into whole frames at 60 per second. Adding a half rounds to the nearest frame,
    // since the cast alone would drop one when the product falls just below a whole number; 0.25 s
    // gives 15 frames.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(Animators, TriggersAreCaseSensitiveAndTakenOnce) {
    animator->SetTrigger("Show");
    animator->SetTrigger("hide");  // no transition from Idle takes it
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("Show"));
    animator->SetTrigger("show");
    animator->SetTrigger("show");
    // Both show and hide are set now, yet this frame takes one transition and stops in Show; the
    // next frame goes on to Hide.
    Step();
    EXPECT_EQ(animator->CurrentState(), "Show");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Hide");  // "hide" waited, still set, for a transition that takes it
    animator->Play("Idle");
    // Had the second set of show been queued, one of these frames would have moved the animator to
    // Show again.
    Step(3);
    EXPECT_EQ(animator->CurrentState(), "Idle");  // the two sets of "show" counted once
    EXPECT_FALSE(animator->IsTriggerSet("show"));
}

TEST_F(Animators, AnInactiveAnimatorIgnoresTriggersWithAWarning) {
    engine::LogCapture log;
    animator->GetGameObject().SetActive(false);
    EXPECT_FALSE(animator->IsActiveAndEnabled());
    animator->SetTrigger("show");
    // The trigger was dropped when it was set, not kept until the object came back, so the two
    // frames that follow stay in Idle.
    animator->GetGameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(log.Contains("trigger 'show' ignored"));
    animator->SetTrigger("show");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Show");
}

TEST_F(Animators, ClipsBlendLinearlyAndHoldTheirLastFrame) {
    // Starts the panel at a place that is not on the curve, so the position checked after the
    // first frame must come from the clip.
    panel->anchoredPosition = {7, 7};
    animator->SetTrigger("show");
    Step();
    EXPECT_EQ(panel->anchoredPosition, Vec2(0, -1000));  // the first frame shows at once
    EXPECT_EQ(panelImage->color.a, 0);
    // 15 frames reach 0.25 s, half of the 0.5 s curve: y is halfway from -1000 to 0, and alpha
    // halfway from 0 to 1.
    Seconds(0.25);
    EXPECT_NEAR(panel->anchoredPosition.y, -500, 1);
    EXPECT_NEAR(panelImage->color.a, 0.5f, 1e-3);
    // Runs well past the last key at 0.5 s; the values must stay at that key and the state must
    // not change by itself.
    Seconds(1);
    EXPECT_EQ(panel->anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(panelImage->color.a, 1);
    EXPECT_EQ(animator->CurrentState(), "Show");
}

TEST_F(Animators, SpeedParameterScalesPlayback) {
    animator->SetFloat(Animator::SpeedParameter, 0.5f);
    animator->SetTrigger("show");
    Step();
    // 30 frames at half speed move the clip by 0.25 s, so the panel stands at -500 as it would
    // after 15 frames at full speed.
    Seconds(0.5);
    EXPECT_NEAR(animator->StateTime(), 0.25f, 1e-3);
    EXPECT_NEAR(panel->anchoredPosition.y, -500, 1);
}

TEST_F(Animators, PlaysOnScaledTimeUnlessToldOtherwise) {
    animator->SetTrigger("show");
    Step();
    // With the time scale at 0 a whole second of frames leaves the clip at its start. Switching to
    // unscaled time then takes effect in the running state, and 15 frames give 0.25 s.
    engine.SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(animator->StateTime(), 0);
    animator->unscaledTime = true;
    Seconds(0.25);
    EXPECT_NEAR(animator->StateTime(), 0.25f, 1e-3);
}

TEST_F(Animators, EventsCallTheirOperationOnceWhenPassed) {
    animator->SetTrigger("show");
    Step();
    // 12 frames stop at 0.2 s, short of the event at 0.25 s; the 6 after them reach 0.3 s and pass
    // it. The last second runs beyond the end of the clip, which does not loop, so the count stays
    // at one.
    Seconds(0.2);
    EXPECT_TRUE(receiver->heardAt.empty());
    Seconds(0.1);
    ASSERT_EQ(receiver->heardAt.size(), 1u);
    Seconds(1);
    EXPECT_EQ(receiver->heardAt.size(), 1u);
}

TEST_F(Animators, AnAnimatorWhoseObjectIsBeingDestroyedStopsAtOnce) {
    // The count lives in the test because the receiver sits on the object being destroyed and must
    // not be read afterwards.
    int heard = 0;
    receiver->heardOutside = &heard;
    animator->SetTrigger("show");
    Step();
    Seconds(0.2);
    // Destroyed at 0.2 s of the clip; without the stop, the event at 0.25 s would fall within the
    // 6 frames that follow.
    engine.Destroy(&animator->GetGameObject());
    Seconds(0.1);
    EXPECT_EQ(heard, 0);
}

TEST_F(Animators, LoopingClipsWrapAndRepeatTheirEvents) {
    auto spin = std::make_shared<AnimationClip>("spin", true);
    spin->RotationZ("Panel", {{0, 0}, {1, 360}}).Event(0.5f, "MiddleOfAnimation");
    animator->AddState("Spin", spin).AddTransition("", "spin", "Spin");
    animator->SetTrigger("spin");
    Step();
    // 75 frames make 1.25 s, which wraps in the one-second clip to 0.25 s, a quarter turn of 90
    // degrees. After one more second the total is 2.25 s, so the event was passed at 0.5 s and at
    // 1.5 s.
    Seconds(1.25);
    EXPECT_NEAR(animator->StateTime(), 0.25f, 1e-3);
    EXPECT_NEAR(panel->GetTransform().LocalEulerAngles().z, 90, 0.5);
    Seconds(1);
    EXPECT_EQ(receiver->heardAt.size(), 2u);
}

TEST_F(Animators, UnknownEventsAreReportedOnce) {
    engine::LogCapture log;
    auto clip = std::make_shared<AnimationClip>("x");
    clip->Event(0, "HideWindow");
    animator->AddState("X", clip).AddTransition("", "x", "X");
    // The receiver declines this name, and the trigger is set on two frames in a row, yet the log
    // may mention the operation just once.
    for (int i = 0; i < 2; ++i) {
        animator->SetTrigger("x");
        Step();
    }
    EXPECT_EQ(log.Count("HideWindow"), 1u);
}

TEST_F(Animators, ClipsSwitchObjectsOnAndOff) {
    animator->SetTrigger("show");
    Step();
    animator->SetTrigger("hide");
    Step();
    // On and off do not blend: the panel keeps the value of the key at 0 until the key at 0.1 s,
    // six frames later, switches it off.
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(Animators, AnEmptyTriggerLeavesAFinishedClip) {
    animator->AddState("Shown", std::make_shared<AnimationClip>("shown")).AddTransition("Show", "", "Shown");
    animator->SetTrigger("show");
    Step();
    // 24 frames end at 0.4 s, before the clip's last key at 0.5 s, so the transition has to wait;
    // 12 more bring it to 0.6 s and it is taken.
    Seconds(0.4);
    EXPECT_EQ(animator->CurrentState(), "Show");
    Seconds(0.2);
    EXPECT_EQ(animator->CurrentState(), "Shown");
}

TEST_F(Animators, DisablingForgetsTriggersAndEnablingStartsOver) {
    animator->SetTrigger("show");
    Step();
    animator->SetTrigger("hide");
    // No frame runs between the two calls, so the lost trigger and the return from Show to Idle
    // come from the switching itself and not from an update in between.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->IsTriggerSet("hide"));
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

// Animators are visited from a list kept as they are enabled: each must advance once a frame, and
// only with the engine whose scene holds it.
TEST_F(Animators, EachAnimatorAdvancesOnceAFrameAndOnlyInItsOwnEngine) {
    animator->SetTrigger("show");
    Step();
    // Enabling again by both routes, the component and its object, gives the list two chances to
    // hold the animator twice.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->GetGameObject().SetActive(false);
    animator->GetGameObject().SetActive(true);
    animator->SetTrigger("show");
    Step();
    Step(6);
    // The frame that entered the state does not count, so six frames give six frame lengths; an
    // animator listed twice would show twelve.
    EXPECT_NEAR(animator->StateTime(), 6 * Frame, 1e-4);

    engine::Engine other(engine::MakeHeadlessPlatform());
    engine::Presentation::Attach(other);
    Animator* elsewhere = nullptr;
    other.RegisterScene("other", [&](engine::Scene& scene) {
        engine::GameObject* window = scene.CreateObject("Window");
        window->CreateChild("Panel");
        auto blink = std::make_shared<AnimationClip>("blink");
        blink->Active("Panel", {{0, true}, {1, true}});
        elsewhere = window->AddComponent<Animator>();
        elsewhere->AddState("Blink", blink);
    });
    other.LoadSceneNow("other");
    other.Frame(Frame);
    // The other engine's clip time is compared with this value, so the test does not depend on
    // what its first frame added.
    const float before = elsewhere->StateTime();
    // Steps the fixture's engine alone: its own animator goes from 6 to 12 frame lengths while the
    // one in the other engine stands still.
    Step(6);
    EXPECT_EQ(elsewhere->StateTime(), before);
    EXPECT_NEAR(animator->StateTime(), 12 * Frame, 1e-4);
    other.Frame(Frame);
    EXPECT_NEAR(elsewhere->StateTime(), before + Frame, 1e-4);
}

}  // namespace
