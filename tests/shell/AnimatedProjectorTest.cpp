#include "shell/AnimatedProjector.h"

#include <gtest/gtest.h>

#include "tests/engine/PresentationFixture.h"

namespace {
using engine::Projector;
using game::AnimatedProjector;

class Projectors : public PresentationTest {
protected:
    AnimatedProjector* film = nullptr;

    void Make(int frameCount) {
        for (int i = 0; i < frameCount; ++i) WriteSvg("frame" + std::to_string(i) + ".svg", 10, 10);
        Build([&](engine::Scene& s) {
            engine::GameObject* o = s.CreateObject("Caustics");
            o->AddComponent<Projector>();
            film = o->AddComponent<AnimatedProjector>();
            for (int i = 0; i < frameCount; ++i)
                film->frames.push_back(engine::Sprite::Load("frame" + std::to_string(i) + ".svg"));
        });
    }
    // The index of the frame the projector shows.
    int Shown() const {
        auto texture = film->projector->material.GetTexture(Projector::TextureName);
        for (size_t i = 0; i < film->frames.size(); ++i)
            if (film->frames[i] == texture) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Projectors, FourFramesAtThirtyASecondEachShowForAThirtiethInTurn) {
    Make(4);
    // It starts with the scene, so the first film frame is up before the first drawn frame.
    ASSERT_TRUE(film->HasStarted());
    std::vector<int> shown = {Shown()};
    // Two drawn frames of 1/60 s per film frame, over two and a half rounds.
    for (int i = 0; i < 19; ++i) {
        Step();
        shown.push_back(Shown());
    }
    const std::vector<int> expected = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1};
    EXPECT_EQ(shown, expected);
}

TEST_F(Projectors, KeepsThePaceOverLongFrames) {
    Make(3);
    Step();
    // A frame of a tenth of a second at 30 a second steps three frames on: back to frame 0.
    engine.Frame(0.1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(film->frameIndex, 1);
}

TEST_F(Projectors, DrawsTheShownFrameOnTheGround) {
    Make(2);
    Step();
    const engine::DrawCall* call = Graphics().Find("Caustics");
    ASSERT_NE(call, nullptr);
    EXPECT_NE(call->sprite.find("frame0.svg"), std::string::npos);
}

}  // namespace
