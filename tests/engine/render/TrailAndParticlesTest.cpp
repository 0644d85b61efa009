/*
 * Runs a trail and a particle burst frame by frame, 60 to the second, and checks both the points
 * or particles they hold and the calls they draw.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::ParticleBurst;
using engine::TrailRenderer;

class Trails : public PresentationTest {
protected:
    TrailRenderer* trail = nullptr;
    void SetUp() override {
        Build([&](engine::Scene& s) {
            trail = s.CreateObject("unit")->AddComponent<TrailRenderer>();
            // Between five frames (0.083 s) and six (0.1 s), so rounding can't change how many
            // points survive.
            trail->time = 0.09f;
        });
    }
    void MoveRight(int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->GetTransform().SetLocalPosition(trail->GetTransform().LocalPosition() +
                                                   engine::Vec3{0.5f, 0, 0});
            Step();
        }
    }
};

TEST_F(Trails, KeepsOnlyTheLastSecondsOfPoints) {
    MoveRight(30);
    // 0.09 s at 60 frames per second: the newest point and the five before it.
    EXPECT_EQ(trail->Points().size(), 6u);
    EXPECT_FLOAT_EQ(trail->Points().back().position.x, 15);
    size_t segments = 0;
    // Each pair of neighbouring points is drawn as one segment, hence one fewer than the points.
    for (const auto& c : Graphics().Calls()) segments += c.source == "unit";
    EXPECT_EQ(segments, trail->Points().size() - 1);
}

TEST_F(Trails, EnablingAgainStartsAFreshTrail) {
    MoveRight(5);
    trail->SetEnabled(false);
    // Moves from x 2.5 to 5 unseen; keeping the old points would join the two places with a line.
    MoveRight(5);
    EXPECT_EQ(Graphics().Find("unit"), nullptr);
    trail->SetEnabled(true);
    Step();
    EXPECT_EQ(trail->Points().size(), 1u);
    EXPECT_FLOAT_EQ(trail->Points().front().position.x, 5);
}

TEST_F(Trails, AStillObjectLeavesOnePoint) {
    Step(20);
    EXPECT_EQ(trail->Points().size(), 1u);
    EXPECT_EQ(Graphics().Find("unit"), nullptr);
}

class Bursts : public PresentationTest {
protected:
    ParticleBurst* burst = nullptr;
    void SetUp() override {
        Build([&](engine::Scene& s) {
            burst = s.CreateObject("PuffSmoke")->AddComponent<ParticleBurst>();
            burst->count = 5;
            burst->lifetime = 0.5f;
        });
    }
    // Gives -1 when nothing is drawn, so a burst that ended early fails the check for an alpha
    // above 0.
    float FirstAlpha() {
        const auto* c = Graphics().Find("PuffSmoke");
        return c ? c->color.a : -1;
    }
};

TEST_F(Bursts, FadesOutOverItsLifetime) {
    burst->Play();
    Step();
    EXPECT_EQ(burst->Particles().size(), 5u);
    float early = FirstAlpha();
    // Now 16 frames in (0.27 s of 0.5), so still visible; the 15 after that make 31, just past the
    // end.
    Step(15);
    float late = FirstAlpha();
    EXPECT_GT(early, late);
    EXPECT_GT(late, 0);
    Step(15);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(Graphics().Find("PuffSmoke"), nullptr);
}

TEST_F(Bursts, RunsOnScaledTime) {
    burst->Play();
    engine.SetTimeScale(0);
    // Two seconds at scale 0 must not age the particles, though their lifetime is half a second.
    Step(120);
    EXPECT_EQ(burst->Particles().size(), 5u);
    engine.SetTimeScale(1);
    Step(31);
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(Bursts, PlayRestartsABurstUnderWay) {
    burst->Play();
    Step(20);
    burst->Play();
    ASSERT_EQ(burst->Particles().size(), 5u);
    for (const auto& p : burst->Particles()) EXPECT_EQ(p.age, 0);
    // 20 + 20 frames are 0.67 s, past the lifetime, so only a burst that really restarted is still
    // playing.
    Step(20);
    EXPECT_TRUE(burst->IsPlaying());
}

}  // namespace
