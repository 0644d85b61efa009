/*
 * Checks the shell that switches between the main screen, list windows and extra screens behind an
 * animated overlay. A request moves the open flag and the transition counter at once and starts
 * the wipe; the screens themselves switch when the clip's middle event fires. Tests therefore look
 * at the flag and counter right after a call, and at the active objects after stepping past the
 * middle. Queued windows wait for the next closing, and the fixture's real animator and clip carry
 * the event from request to switch.
 */
#include "shell/SecondaryWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "shell/ComplexAnimationFunc.h"
#include "tests/engine/EngineFixture.h"

namespace {
using game::SecondaryWindows;

constexpr float WipeSeconds = 0.5f;
// Frames of the fixture's 1/64 s that pass the wipe's middle, and the whole wipe.
constexpr int PastMiddle = 20;
// At 1/64 s a frame, the middle at 0.25 s falls on frame 16 and the end at 0.5 s on frame 32, so
// 20 and 40 frames leave a margin past each.
constexpr int WholeWipe = 40;

// A shell over two list windows (A with its buttons, B), one extra screen and a reward window that
// is only passed by its object, as the reward windows are.
class Shell : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        Load([&](engine::Scene& s) {
            engine::GameObject* overlay = s.CreateObject("Overlay");
            overlay->AddComponent<game::ComplexAnimationFunc>();
            animator = overlay->AddComponent<engine::Animator>();
            animator->unscaledTime = true;
            auto wipe = std::make_shared<engine::AnimationClip>("wipe");
            // Both keys hold the same scale, so the curve moves nothing; it spans the half second
            // in whose middle the event sits.
            wipe->Add("", engine::AnimatedProperty::LocalScaleZ, {{0, 1}, {WipeSeconds, 1}});
            wipe->Event(WipeSeconds * 0.5f, game::ComplexAnimationFunc::MiddleEvent);
            // The start trigger leads into the wipe, and the way back to Idle names no trigger, so
            // the overlay is ready for the next transition without help from a test.
            animator->AddState("Idle", std::make_shared<engine::AnimationClip>("idle"))
                .AddState("Wipe", wipe)
                .AddTransition("", SecondaryWindows::StartTrigger, "Wipe")
                .AddTransition("Wipe", "", "Idle");
            main = s.CreateObject("Main");
            a = Hidden(s, "A");
            b = Hidden(s, "B");
            extra = Hidden(s, "Extra");
            reward = Hidden(s, "Reward");
            openA = s.CreateObject("OpenA")->AddComponent<engine::Button>();
            backA = s.CreateObject("BackA")->AddComponent<engine::Button>();
            shell = s.CreateObject("Shell")->AddComponent<SecondaryWindows>();
            shell->transitionAnimation = animator;
            shell->mainScreen = main;
            // B has neither an open nor a back button, so the shell must accept null for both, and
            // tests reach B through OpenWindow.
            shell->windows = {{a, openA, backA}, {b, nullptr, nullptr}};
            shell->extraScreens = {extra, reward};
        });
        Step();
    }
    static engine::GameObject* Hidden(engine::Scene& s, const char* name) {
        engine::GameObject* o = s.CreateObject(name);
        o->SetActive(false);
        return o;
    }
    // Which of main, A, B, extra and reward are active.
    std::vector<bool> Shown() const {
        return {main->ActiveSelf(), a->ActiveSelf(), b->ActiveSelf(), extra->ActiveSelf(),
                reward->ActiveSelf()};
    }
    // The expected state with one screen active. The index follows the order in which Shown()
    // lists the screens.
    static std::vector<bool> Only(int index) {
        std::vector<bool> v(5, false);
        v[index] = true;
        return v;
    }

    engine::Animator* animator = nullptr;
    engine::GameObject *main = nullptr, *a = nullptr, *b = nullptr, *extra = nullptr, *reward = nullptr;
    engine::Button *openA = nullptr, *backA = nullptr;
    SecondaryWindows* shell = nullptr;
};

// Indices for Only(), so the order must stay that of Shown(). The enum is unscoped so that its
// values convert to int.
enum Screen { Main, A, B, Extra, Reward };

TEST_F(Shell, ButtonsOpenTheirWindowAtTheMiddleAndGoBackToTheMainScreen) {
    openA->onClick.Invoke();
    EXPECT_TRUE(shell->windowOpen);
    EXPECT_EQ(Shown(), Only(Main)) << "nothing switches before the overlay covers the screen";
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(A));
    Step(WholeWipe);
    backA->onClick.Invoke();
    EXPECT_FALSE(shell->windowOpen);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(Main));
    // The opening and the closing count as one transition each.
    EXPECT_EQ(shell->transitionsSinceAd, 2);
}

TEST_F(Shell, AWindowQueuedWhileAnotherIsOpenOpensInTheClosingTransition) {
    openA->onClick.Invoke();
    Step(WholeWipe);
    // The second argument asks to queue: with A open, the reward is kept for later and no wipe
    // starts.
    shell->OpenWindow(reward, true);
    Step(WholeWipe);
    EXPECT_EQ(Shown(), Only(A)) << "the queued window waits";
    EXPECT_EQ(shell->transitionsSinceAd, 1) << "queuing alone is no transition";

    backA->onClick.Invoke();
    // Closing A takes the queued reward in the same transition, so the flag stays true, the queue
    // empties and the counter goes from 1 to 2, not 3.
    EXPECT_TRUE(shell->windowOpen);
    EXPECT_FALSE(shell->queuedWindow);
    EXPECT_EQ(shell->transitionsSinceAd, 2);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(Reward));
}

TEST_F(Shell, OnlyTheLastOfTwoQueuedWindowsOpens) {
    openA->onClick.Invoke();
    Step(WholeWipe);
    shell->OpenWindow(reward, true);
    // There is room for one queued window, so this request replaces the reward, which is then
    // never shown.
    shell->OpenWindow(extra, true);
    shell->CloseWindow();
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(Extra));
}

// Without queuing, B takes A's place in a single transition, with no closing in between.
TEST_F(Shell, AnOpeningThatDoesNotQueueReplacesTheOpenWindow) {
    openA->onClick.Invoke();
    Step(WholeWipe);
    shell->OpenWindow(b, false);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(B));
}

TEST_F(Shell, EveryFifthTransitionAsksForAnInterstitialAndStartsCountingAgain) {
    // Openings and closings alike; the counter is back at 0 exactly when the request went out.
    const std::vector<int> counts = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i % 2 == 0)
            openA->onClick.Invoke();
        else
            shell->CloseWindow();
        EXPECT_EQ(shell->transitionsSinceAd, counts[i]) << "transition " << i + 1;
        // Each wipe runs to its end before the next request, so the ten transitions do not overlap
        // and two full rounds of five are seen.
        Step(WholeWipe);
    }
}

TEST_F(Shell, ClosingWithNothingOpenStillRunsAndCountsATransitionThatHidesEverything) {
    // Starts from a state the shell would not produce itself, to show that the switch hides the
    // windows and extra screens whichever of them was open.
    for (engine::GameObject* o : {a, b, extra, reward}) o->SetActive(true);
    main->SetActive(false);
    shell->CloseWindow();
    EXPECT_EQ(shell->transitionsSinceAd, 1);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(Main));
}

TEST_F(Shell, WithoutTheMiddleEventNothingSwitchesButTheFlagAndCounterHaveMoved) {
    // A disabled animator plays no wipe, so the middle event has to be raised by hand further
    // down.
    animator->SetEnabled(false);
    openA->onClick.Invoke();
    Step(WholeWipe);
    EXPECT_EQ(Shown(), Only(Main));
    EXPECT_TRUE(shell->windowOpen);
    EXPECT_EQ(shell->transitionsSinceAd, 1);
    shell->transitionEvents->MiddleOfAnimation();
    EXPECT_EQ(Shown(), Only(A)) << "the switch was only waiting for the middle";
}

TEST_F(Shell, TwoTransitionsBeforeTheMiddleSwitchInOrderAndTheLastDecides) {
    shell->OpenWindow(a, false);
    // Both switches wait for the same middle. A's runs first and B's second, so B is the one left
    // showing.
    shell->OpenWindow(b, false);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(B));
    // A switch left registered would run again at the middle of a later transition and bring back
    // an old window.
    EXPECT_EQ(shell->transitionEvents->GetOnMiddle().ListenerCount(), 0u) << "switches are one-shot";
}

TEST_F(Shell, AWindowAskedForBeforeTheShellStartedStillSwitches) {
    // As when another component's Start opens its window first.
    shell->transitionEvents.Reset();
    // With the reference empty, the request has to find the overlay's events itself, or nothing
    // would carry out the switch at the middle.
    shell->OpenWindow(a, false);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(A));
}

TEST_F(Shell, OpeningTheMainScreenLeavesTheOpenFlagAlone) {
    openA->onClick.Invoke();
    Step(WholeWipe);
    // Null stands for the main screen. The switch happens, but windowOpen keeps the value it got
    // from opening A.
    shell->OpenWindow(nullptr, false);
    EXPECT_TRUE(shell->windowOpen);
    Step(PastMiddle);
    EXPECT_EQ(Shown(), Only(Main));
}

}  // namespace
