#include "shell/Highlight.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "tests/engine/PresentationFixture.h"

namespace {

class Highlights : public PresentationTest {};

// The animators' pace shows in how far their clips have played after a known time.
TEST_F(Highlights, EachAnimatorRunsAtItsOwnRandomPaceBetweenHalfAndOneAndAHalf) {
    engine::Random::InitState(3);
    constexpr int Count = 40;
    std::vector<engine::Animator*> animators;
    auto clip = std::make_shared<engine::AnimationClip>("shine", true);
    clip->Alpha("", {{0, 0}, {100, 1}});
    Build([&](engine::Scene& s) {
        for (int i = 0; i < Count; ++i) {
            engine::GameObject* o = s.CreateObject("Shine");
            auto* animator = o->AddComponent<engine::Animator>();
            animator->AddState("shine", clip);
            o->AddComponent<game::Highlight>();
            animators.push_back(animator);
        }
    });
    // The first frame enters the state; the next one plays it.
    Step(2);
    std::set<float> speeds;
    for (engine::Animator* a : animators) {
        float speed = a->StateTime() / static_cast<float>(Frame);
        EXPECT_GE(speed, game::Highlight::SlowestSpeed - 1e-4f);
        EXPECT_LE(speed, game::Highlight::FastestSpeed + 1e-4f);
        speeds.insert(speed);
    }
    EXPECT_GT(speeds.size(), Count / 2u);
}

}  // namespace
