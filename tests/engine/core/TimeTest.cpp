/*
 * Checks how the engine's clock splits real time from scaled time. The fixture loads one
 * Clockwork, Step drives frames of a chosen length, and the tests compare the static Time readings
 * with what that component recorded. Clamping and the time scale act on scaled time, and fixed
 * steps are fed from that scaled time, so a long or stopped frame shows up in the step count too.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using enginetest::FrameSeconds;
using enginetest::Probe;

constexpr float FixedStep = 0.02f;
constexpr float MaximumDelta = 1.0f / 3.0f;

// Counts fixed steps and records the delta seen inside them and inside Update.
class Clockwork : public engine::Component {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas, frameDeltas;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(engine::Time::DeltaTime());
    }
    void Update() override { frameDeltas.push_back(engine::Time::DeltaTime()); }
};

class Times : public EngineFixture {
protected:
    void SetUp() override {
        Load([&](engine::Scene& s) { clock = s.CreateObject("clock")->AddComponent<Clockwork>(); });
    }
    // Set inside the Load callback, so it is valid once SetUp has run; not owned here.
    Clockwork* clock = nullptr;
};

TEST_F(Times, ALongFrameIsClampedInScaledTimeOnly) {
    Step(1, 30.0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), MaximumDelta);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 30.0f);
    EXPECT_NEAR(engine::Time::TimeSinceStart(), MaximumDelta, 1e-6);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 30.0, 1e-9);
    // The clamped third of a second holds 16 whole steps, since 0.3333 / 0.02 is 16.67. Unclamped,
    // 30 seconds would ask for 1500.
    EXPECT_EQ(clock->fixedSteps, 16);
}

TEST_F(Times, TheTimeScaleScalesOnlyScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    Step(4);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.5f * FrameSeconds);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), FrameSeconds);
    // Four frames at half scale add up to two frames of scaled time, while real time gets all
    // four.
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 2 * FrameSeconds, 1e-9);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 4 * FrameSeconds, 1e-9);
}

TEST_F(Times, AtTimeScaleZeroOnlyRealTimeMoves) {
    Step(2);
    engine::Time::SetTimeScale(0);
    int before = clock->fixedSteps;
    double scaled = engine::Time::TimeSinceStart();
    Step(100);
    EXPECT_EQ(clock->fixedSteps, before);
    EXPECT_EQ(engine::Time::DeltaTime(), 0);
    EXPECT_EQ(engine::Time::TimeSinceStart(), scaled);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 102 * FrameSeconds, 1e-9);
    engine::Time::SetTimeScale(-1);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

struct StepCase {
    const char* name;
    double frameSeconds;
    int frames;
    int expectedSteps;
};

class FixedSteps : public Times, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    const StepCase& c = GetParam();
    Step(c.frames, c.frameSeconds);
    EXPECT_EQ(clock->fixedSteps, c.expectedSteps);
}

// Leftover time must carry over between frames: three frames of 0.05 make 0.15, which is 7 steps,
// where counting each frame alone would give 6. The clamped case gets 3 * 1/3 = 1 second, so 50
// steps rather than 48.
INSTANTIATE_TEST_SUITE_P(Time, FixedSteps,
                         ::testing::Values(StepCase{"SixtyPerSecond", 1.0 / 60, 60, 50},
                                           StepCase{"SixtyFourPerSecond", FrameSeconds, 64, 50},
                                           StepCase{"ThirtyPerSecond", 1.0 / 30, 30, 50},
                                           StepCase{"ExactlyTheStep", 0.02, 10, 10},
                                           StepCase{"SlowFrames", 0.05, 3, 7},
                                           StepCase{"ClampedFrames", 2.0, 3, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Times, InsideAFixedStepTheDeltaIsTheFixedStep) {
    Step(10, 0.05);
    // With no entries the loop below would pass without checking anything.
    ASSERT_FALSE(clock->fixedDeltas.empty());
    for (float d : clock->fixedDeltas) EXPECT_EQ(d, FixedStep);
    for (float d : clock->frameDeltas) EXPECT_EQ(d, 0.05f);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), FixedStep);
}

TEST_F(Times, ARoutineResumedInAFixedStepSeesTheFixedDelta) {
    std::vector<float> seen;
    // The vector comes in as a parameter, so the coroutine keeps the reference itself and needs no
    // captures. Ten frames of 0.05 hold far more than the three fixed steps awaited.
    auto drive = [](std::vector<float>& out) -> engine::Routine {
        for (int i = 0; i < 3; ++i) {
            co_await engine::FixedStep{};
            out.push_back(engine::Time::DeltaTime());
        }
    };
    clock->StartRoutine(drive(seen));
    Step(10, 0.05);
    EXPECT_EQ(seen, std::vector<float>(3, FixedStep));
}

TEST_F(Times, FrameCountCountsFrames) {
    Step(7);
    EXPECT_EQ(engine::Time::FrameCount(), 7u);
}

}  // namespace
