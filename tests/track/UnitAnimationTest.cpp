/*
 * Checks the scale curve of the appear effect on a bare object: its pace, the variant that starts
 * at full size, and the overshoot. The tests start the effect through the instance that SetUp puts
 * in the scene, then sample the object's x scale frame by frame.
 */
#include "track/UnitAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;

class Pop : public EngineFixture {
protected:
    void SetUp() override {
        Load([this](engine::Scene& s) {
            s.CreateObject("UnitAnimation")->AddComponent<game::UnitAnimation>();
            target = s.CreateObject("Unit");
        });
    }
    // Returns frames + 1 values: the first is read before a frame has run, so it shows what
    // PlayAppear itself has set.
    std::vector<float> Scales(int frames, double seconds) {
        std::vector<float> out{target->GetTransform().LocalScale().x};
        for (int i = 0; i < frames; ++i) {
            Step(1, seconds);
            out.push_back(target->GetTransform().LocalScale().x);
        }
        return out;
    }
    engine::GameObject* target = nullptr;
};

TEST_F(Pop, GrowStepsByTheFixedStepWhateverTheFrameRate) {
    game::UnitAnimation::Instance()->PlayAppear(*target, false, false);
    const std::vector<float> scales = Scales(4, 1.0 / 200);
    ASSERT_EQ(scales.size(), 5u);
    // One step of 0.2 a frame from 0.3; the last, 0.9 + 0.2, is cut to 1.0.
    const float expected[] = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f};
    for (size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
}

TEST_F(Pop, FromLargeReachesFullSizeAtTheCall) {
    game::UnitAnimation::Instance()->PlayAppear(*target, false, true);
    EXPECT_EQ(target->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(Pop, OvershootPeaksAtOnePointFourAndSettlesExactlyOnOne) {
    Step();
    game::UnitAnimation::Instance()->PlayAppear(*target, true, false);
    const std::vector<float> scales = Scales(20, enginetest::FrameSeconds);
    EXPECT_FLOAT_EQ(*std::max_element(scales.begin(), scales.end()), 1.4f);
    EXPECT_EQ(scales.back(), 1.0f);
}

}  // namespace
