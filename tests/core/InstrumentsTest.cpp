/*
 * Tests Instruments::CallAfter, which runs an action after a delay in real time, by stepping the
 * engine and reading a journal. Note makes actions that write their name and the frame they ran
 * in, so a@8 tells both what ran and when. The frame numbers fit 64 frames to the second: 0.125 s
 * ends at frame 8, 0.25 s at 16 and 0.5 s at 32.
 */
#include "core/Instruments.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using enginetest::Journal;
using enginetest::Probe;

class DelayedCalls : public EngineFixture {
protected:
    void SetUp() override {
        // An empty second scene, for the test that leaves the first one with a call still pending.
        engine.RegisterScene("other", [](engine::Scene&) {});
        Load([&](engine::Scene& s) { caller = AddProbe(s, "caller"); });
        // Drops the lines written during the load, so the journal starts with the test itself.
        journal.clear();
    }
    // An action that notes the frame it ran in.
    std::function<void()> Note(const std::string& what) {
        // The frame is read when the action runs, not when Note is called. The text is copied, but
        // the journal is reached through the fixture.
        return [this, what] { journal.push_back(what + "@" + std::to_string(engine::Time::FrameCount())); };
    }
    Probe* caller = nullptr;
};

TEST_F(DelayedCalls, ADelayOfZeroNeverRunsInsideTheCall) {
    game::Instruments::CallAfter(Note("now"), 0);
    EXPECT_TRUE(journal.empty());
    Step(3);
    // One line after three steps: the action waited for the first frame and did not run again.
    EXPECT_EQ(Lines("now@"), Journal{"now@1"});
}

TEST_F(DelayedCalls, ADelayOfZeroAskedForInUpdateRunsAtTheNextRoutinePass) {
    caller->onUpdate = [&](Probe& self) {
        game::Instruments::CallAfter(Note("call"), 0);
        self.Note("asked");
        // Cleared in its first run, so the second step asks for no further call.
        self.onUpdate = nullptr;
    };
    Step(2);
    EXPECT_EQ(Lines("call@"), Journal{"call@1"});
    // Within frame 1 the order is Update, the delayed call, then LateUpdate.
    EXPECT_LT(IndexOf("caller.asked"), IndexOf("call@1"));
    EXPECT_LT(IndexOf("call@1"), IndexOf("caller.LateUpdate"));
}

TEST_F(DelayedCalls, RunAfterTheirRealDelayWhileTheGameIsPaused) {
    engine.SetTimeScale(0);
    game::Instruments::CallAfter(Note("late"), 0.5f);
    // 31 frames are just short of half a second; the next one completes it, though game time
    // stands still.
    Step(31);
    EXPECT_TRUE(Lines("late@").empty());
    Step(5);
    EXPECT_EQ(Lines("late@"), Journal{"late@32"});
}

TEST_F(DelayedCalls, TheFirstCallCreatesTheInstrumentsObject) {
    EXPECT_EQ(engine.FindObject("(singleton) Instruments"), nullptr);
    game::Instruments::CallAfter([] {}, 1);
    // A second call, to show that the object made by the first is used again.
    game::Instruments::CallAfter([] {}, 1);
    engine::GameObject* made = engine.FindObject("(singleton) Instruments");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<game::Instruments>(), game::Instruments::Instance());
}

TEST_F(DelayedCalls, ASceneChangeDropsThePendingCalls) {
    game::Instruments::CallAfter(Note("dropped"), 0.25f);
    engine.LoadScene("other");
    // The call was due at frame 16, so 40 frames tell a dropped call from a late one.
    Step(40);
    EXPECT_TRUE(Lines("dropped@").empty());
}

TEST_F(DelayedCalls, TheActionRunsEvenIfItsCallerIsGone) {
    caller->onUpdate = [&](Probe& self) {
        game::Instruments::CallAfter(Note("orphan"), 0.125f);
        // The caller goes in the frame it asks in. The action refers to the fixture, not to the
        // probe, so it can still run: asked in frame 1, plus 8 frames, gives 9.
        engine::Engine::Current().Destroy(&self.GetGameObject());
        self.onUpdate = nullptr;
    };
    Step(12);
    EXPECT_EQ(Lines("orphan@"), Journal{"orphan@9"});
}

TEST_F(DelayedCalls, SeveralPendingCallsRunIndependentlyAndOnce) {
    game::Instruments::CallAfter(Note("b"), 0.25f);
    game::Instruments::CallAfter(Note("a"), 0.125f);
    game::Instruments::CallAfter(Note("c"), 0.25f);
    Step(40);
    // The journal also holds the probe's own lines; the '@' picks out those written by Note.
    Journal calls;
    for (const auto& line : journal)
        if (line.find('@') != std::string::npos) calls.push_back(line);
    // The shorter delay runs first although it was asked for second; b and c fall due together and
    // keep the order they were asked in.
    EXPECT_EQ(calls, (Journal{"a@8", "b@16", "c@16"}));
}

}  // namespace
