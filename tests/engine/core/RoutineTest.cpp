/*
 * Exercises routines, the coroutines that components start: in which frame and at which point of
 * it each kind of wait resumes, and what ends a routine early. The small coroutines at the top
 * either note the frame in which they resumed or count their resumptions, while Step drives the
 * frames. They take journals and counters by reference, so those have to outlive each resumption.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::Routine;
using engine::WaitKind;
using enginetest::EngineFixture;
using enginetest::Journal;
using enginetest::Probe;

uint64_t Frame() {
    return engine::Time::FrameCount();
}

// Performs one wait of the chosen kind and then writes the number of the frame in which it went
// on, for example "resumed@2". The duration matters only for the two kinds measured in seconds.
Routine WaitOnce(WaitKind kind, float seconds, Journal& journal) {
    switch (kind) {
        case WaitKind::NextFrame:
            co_await engine::NextFrame{};
            break;
        case WaitKind::EndOfFrame:
            co_await engine::EndOfFrame{};
            break;
        case WaitKind::FixedStep:
            co_await engine::FixedStep{};
            break;
        case WaitKind::Seconds:
            co_await engine::Seconds{seconds};
            break;
        case WaitKind::RealSeconds:
            co_await engine::RealSeconds{seconds};
            break;
        // Does not suspend, so the line below is written without any wait.
        case WaitKind::None:
            break;
    }
    journal.push_back("resumed@" + std::to_string(Frame()));
}

// keepAlive lives in the routine's frame, so its count shows whether the frame was released.
Routine CountFrames(int& count, [[maybe_unused]] std::shared_ptr<int> keepAlive = nullptr) {
    // Has no end of its own, so the count rises once per frame until something stops the routine.
    // The increment follows the wait, which means that starting alone leaves the count at 0.
    for (;;) {
        co_await engine::NextFrame{};
        ++count;
    }
}

// The line before the wait shows when the first step ran, the line after it when the routine was
// resumed.
Routine StepThenWait(Journal& journal) {
    journal.push_back("first step");
    co_await engine::NextFrame{};
    journal.push_back("second step");
}

// A frame of 1/64 s against fixed steps of 0.02 s: frame 5 has no fixed step, frames 2-4 and 6 have one.
struct WaitCase {
    const char* name;
    WaitKind kind;
    float seconds;
    uint64_t startFrame;  // started inside this frame's Update
    uint64_t expectedFrame;
};

class RoutineWaits : public EngineFixture, public ::testing::WithParamInterface<WaitCase> {};

// Starts the routine from inside Update, so that the starting point within the frame is known too.
// That matters for waits that can end in the same frame.
TEST_P(RoutineWaits, ResumeInTheirExactFrame) {
    const WaitCase& c = GetParam();
    Load([&](engine::Scene& s) {
        Probe* p = AddProbe(s, "p");
        p->onUpdate = [&](Probe& self) {
            // The hook runs each frame, but the comparison holds in one of them, so a single
            // routine is started.
            if (Frame() == c.startFrame) self.StartRoutine(WaitOnce(c.kind, c.seconds, journal));
        };
    });
    journal.clear();
    // Runs three frames past the expected one, so that a late resumption would appear with its
    // wrong frame number. The comparison also demands exactly one line.
    Step(static_cast<int>(c.expectedFrame) + 3);
    EXPECT_EQ(Lines("resumed@"), std::vector<std::string>{"resumed@" + std::to_string(c.expectedFrame)});
}

// At 1/64 s a frame, 0.25 s takes 16 frames, so a wait begun in frame 1 ends in frame 17. A
// fixed-step wait begun in frame 4 passes over frame 5, which has none, and ends in frame 6. A
// real-time wait of 0 is already over at the pass after the updates and resumes in frame 1 itself.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineWaits,
    ::testing::Values(WaitCase{"NextFrame", WaitKind::NextFrame, 0, 1, 2},
                      WaitCase{"EndOfFrameSameFrame", WaitKind::EndOfFrame, 0, 1, 1},
                      WaitCase{"FixedStepInNextFrameWithOne", WaitKind::FixedStep, 0, 1, 2},
                      WaitCase{"FixedStepSkipsAFrameWithout", WaitKind::FixedStep, 0, 4, 6},
                      WaitCase{"ScaledSeconds", WaitKind::Seconds, 0.25f, 1, 17},
                      WaitCase{"RealSeconds", WaitKind::RealSeconds, 0.25f, 1, 17},
                      WaitCase{"ZeroRealSecondsAtTheNextPass", WaitKind::RealSeconds, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PausedCase {
    const char* name;
    WaitKind kind;
    float seconds;
    bool resumes;
};

class RoutineWaitsAtTimeScaleZero : public EngineFixture, public ::testing::WithParamInterface<PausedCase> {};

// 40 frames of 1/64 s make 0.625 s, well beyond the 0.25 s asked for. A wait that has not resumed
// by then is standing still, not merely too short of time.
TEST_P(RoutineWaitsAtTimeScaleZero, OnlyUnscaledWaitsGoOn) {
    const PausedCase& c = GetParam();
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    engine.SetTimeScale(0);
    journal.clear();
    p->StartRoutine(WaitOnce(c.kind, c.seconds, journal));
    Step(40);
    EXPECT_EQ(Lines("resumed@").size(), c.resumes ? 1u : 0u);
}

// Frames and real time go on at scale 0, so the first three kinds resume. Scaled time does not
// advance, which holds back both the scaled wait and the fixed steps.
INSTANTIATE_TEST_SUITE_P(Routine, RoutineWaitsAtTimeScaleZero,
                         ::testing::Values(PausedCase{"NextFrame", WaitKind::NextFrame, 0, true},
                                           PausedCase{"EndOfFrame", WaitKind::EndOfFrame, 0, true},
                                           PausedCase{"RealSeconds", WaitKind::RealSeconds, 0.25f, true},
                                           PausedCase{"ScaledSeconds", WaitKind::Seconds, 0.25f, false},
                                           PausedCase{"FixedStep", WaitKind::FixedStep, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using Routines = EngineFixture;

// The journal is read before any Step, so the first line can only come from inside StartRoutine.
TEST_F(Routines, FirstStepRunsInsideTheStartCall) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    journal.clear();
    p->StartRoutine(StepThenWait(journal));
    EXPECT_EQ(journal, std::vector<std::string>{"first step"});
    Step(1);
    EXPECT_EQ(Lines("second step").size(), 1u);
}

// Both routines start before frame 1 and write the same text, so only the position tells them
// apart: the next-frame wait ends between the updates and the late updates, the end-of-frame wait
// after drawing.
TEST_F(Routines, NextFrameResumesAfterEveryUpdateAndEndOfFrameAfterDrawing) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) {
        p = AddProbe(s, "p");
        AddProbe(s, "later");
    });
    engine.renderHooks.push_back([&] { journal.push_back("render"); });
    p->StartRoutine(WaitOnce(WaitKind::NextFrame, 0, journal));
    p->StartRoutine(WaitOnce(WaitKind::EndOfFrame, 0, journal));
    journal.clear();
    Step(1);
    std::vector<std::string> expected = {"p.Update",         "later.Update", "resumed@1", "p.LateUpdate",
                                         "later.LateUpdate", "render",       "resumed@1"};
    EXPECT_EQ(journal, expected);
}

// The second probe is added after frame 1, so its Start runs in frame 2. A wait for the end of the
// frame requested there must still be served in frame 2, not one frame later.
TEST_F(Routines, EndOfFrameAskedForInStartResumesInThatFrame) {
    Probe* host = nullptr;
    Load([&](engine::Scene& s) { host = AddProbe(s, "host"); });
    Step(1);
    Probe* late = host->GetGameObject().AddComponent<Probe>(journal, "late");
    late->onStart = [&](Probe& self) {
        self.Note("start@" + std::to_string(Frame()));
        self.StartRoutine(WaitOnce(WaitKind::EndOfFrame, 0, journal));
    };
    Step(2);
    EXPECT_EQ(Lines("late.start@"), std::vector<std::string>{"late.start@2"});
    EXPECT_EQ(Lines("resumed@"), std::vector<std::string>{"resumed@2"});
}

// The loop asks for its next wait while it is being resumed from the last one. If the running pass
// picked that up, the routine would spin inside a single frame; five frames have to give exactly
// 5.
TEST_F(Routines, AWaitAskedForInsideAPassWaitsForALaterOne) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    int count = 0;
    p->StartRoutine(CountFrames(count));
    Step(5);
    EXPECT_EQ(count, 5);
}

// Frame 1 lasts 1/64 s, less than a fixed step of 0.02 s, so the first fixed step falls in frame
// 2. It has to release the three routines together, not one per step.
TEST_F(Routines, SeveralRoutinesWaitingForOneFixedStepAllResumeInIt) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    journal.clear();
    for (int i = 0; i < 3; ++i) p->StartRoutine(WaitOnce(WaitKind::FixedStep, 0, journal));
    Step(2);
    EXPECT_EQ(Lines("resumed@"), std::vector<std::string>(3, "resumed@2"));
}

TEST_F(Routines, ResumeInTheOrderTheyStarted) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    Journal order;
    // Captures belong to the lambda object and not to the coroutine's frame, so the data is passed
    // as parameters. The tag is taken by value and therefore lives in the frame until the routine
    // resumes.
    auto tagged = [](Journal& out, std::string tag) -> Routine {
        co_await engine::NextFrame{};
        out.push_back(tag);
    };
    for (const char* tag : {"a", "b", "c"}) p->StartRoutine(tagged(order, tag));
    Step(1);
    EXPECT_EQ(order, (Journal{"a", "b", "c"}));
}

// Disabling the component is weaker than deactivating its object: the routine goes on counting
// through all three frames.
TEST_F(Routines, SurviveDisablingTheirComponent) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    int count = 0;
    p->StartRoutine(CountFrames(count));
    p->SetEnabled(false);
    Step(3);
    EXPECT_EQ(count, 3);
}

// The routine counts once, is stopped by the deactivation, and does not come back when the object
// is active again, so the count stays at 1.
TEST_F(Routines, StopForGoodWhenTheirObjectIsDeactivated) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> deactivate;
    };
    const Case cases[] = {
        {"own object", [](Probe& p) { p.GetGameObject().SetActive(false); }},
        {"parent", [](Probe& p) { p.GetGameObject().Parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Probe* p = nullptr;
        Load([&](engine::Scene& s) {
            p = s.CreateObject("parent")->CreateChild("child")->AddComponent<Probe>(journal, "p");
        });
        int count = 0;
        p->StartRoutine(CountFrames(count));
        Step(1);
        c.deactivate(*p);
        Step(1);
        // Switches both objects on whichever case turned one off, so that p is active again in
        // either case.
        p->GetGameObject().SetActive(true);
        p->GetGameObject().Parent()->SetActive(true);
        Step(2);
        EXPECT_EQ(count, 1) << c.name;
    }
}

// The routine is resumed once more in frame 1, since the destruction waits for the end of that
// frame, and not after that.
TEST_F(Routines, EndWithTheirDestroyedObjectAndReleaseTheirState) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    int count = 0;
    auto token = std::make_shared<int>(0);
    p->StartRoutine(CountFrames(count, token));
    // One owner is the local variable, the other the parameter stored in the routine's frame. The
    // count falling back to 1 at the end shows that the frame was released.
    EXPECT_EQ(token.use_count(), 2);
    engine.Destroy(&p->GetGameObject());
    Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(token.use_count(), 1);
}

// Both components sit on one object, which shows that routines belong to the component that
// started them. The first frame adds 1 for each of the two routines of a, making 2; b's single
// routine goes on to 3.
TEST_F(Routines, StopRoutinesStopsOnlyTheCallersOwn) {
    Probe* a = nullptr;
    Probe* b = nullptr;
    Load([&](engine::Scene& s) {
        a = AddProbe(s, "a");
        b = a->GetGameObject().AddComponent<Probe>(journal, "b");
    });
    int countA = 0, countB = 0;
    a->StartRoutine(CountFrames(countA));
    a->StartRoutine(CountFrames(countA));
    b->StartRoutine(CountFrames(countB));
    Step(1);
    a->StopRoutines();
    Step(2);
    EXPECT_EQ(countA, 2);
    EXPECT_EQ(countB, 3);
}

// The stop comes before the first frame, so that routine does not count at all, while the other
// one from the same component carries on.
TEST_F(Routines, StopRoutineStopsTheOneHandle) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    int stopped = 0, kept = 0;
    engine::RoutineHandle handle = p->StartRoutine(CountFrames(stopped));
    p->StartRoutine(CountFrames(kept));
    ASSERT_TRUE(handle);
    p->StopRoutine(handle);
    Step(2);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(kept, 2);
}

// Both routines are due in the same pass, and the one started first resumes first. Stopping the
// second must take effect at once, although that pass would otherwise have resumed it too.
TEST_F(Routines, ARoutineStoppedByAnEarlierOneInThePassDoesNotResume) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    int victimSteps = 0;
    engine::RoutineHandle victim;
    // The handle is taken by reference because it is still empty when this routine starts. It is
    // filled in before the first Step, and the routine reads it only after its wait.
    auto stopper = [](Probe& owner, engine::RoutineHandle& target) -> Routine {
        co_await engine::NextFrame{};
        owner.StopRoutine(target);
    };
    p->StartRoutine(stopper(*p, victim));
    victim = p->StartRoutine(CountFrames(victimSteps));
    Step(2);
    EXPECT_EQ(victimSteps, 0);
}

// A refusal gives back a handle that tests false and logs a message. The first step must not run
// either, which the empty journal shows.
TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    p->GetGameObject().SetActive(false);
    engine::LogCapture log;
    journal.clear();
    engine::RoutineHandle handle = p->StartRoutine(StepThenWait(journal));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("inactive"));
}

// The inner routine runs up to its first wait before StartRoutine returns, so its line precedes
// the outer one's. That wait is requested during the pass of frame 1 and ends in frame 2.
TEST_F(Routines, ARoutineCanStartAnotherWhoseFirstStepRunsAtOnce) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    auto outer = [](Probe& owner, Journal& out) -> Routine {
        co_await engine::NextFrame{};
        owner.StartRoutine(StepThenWait(out));
        out.push_back("outer goes on");
    };
    Journal steps;
    p->StartRoutine(outer(*p, steps));
    Step(2);
    EXPECT_EQ(steps, (Journal{"first step", "outer goes on", "second step"}));
}

}  // namespace
