#include "engine/render/GroundSpriteRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/PresentationFixture.h"

namespace {
using engine::Vec2;
using engine::Vec3;

// A 100 x 100 px picture is one world unit; the camera shows world (0, 0) at the screen's centre.
class GroundSprites : public PresentationTest {
protected:
    engine::GroundSpriteRenderer* flat = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            flat = s.CreateObject("Flat")->AddComponent<engine::GroundSpriteRenderer>();
            flat->sprite = engine::Sprite::Load("square.svg");
            flat->groundOrigin = {1, 2};
        });
    }
    std::vector<Vec2> Corners() {
        Step();
        std::vector<Vec2> out;
        for (const engine::Vertex& v : Graphics().Find("Flat")->corners) out.push_back(v.position);
        return out;
    }
};

void ExpectNear(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << i;
    }
}

TEST_F(GroundSprites, GroundXAndZShowAsThePlanAroundItsOriginAndHeightDoesNot) {
    flat->GetTransform().SetPosition({0.5f, 7, -1});
    // Centre at plan (1.5, 1): screen (690, 1060).
    ExpectNear(Corners(), {{640, 1010}, {740, 1010}, {740, 1110}, {640, 1110}});
}

TEST_F(GroundSprites, ATurnAboutTheVerticalTurnsThePicture) {
    flat->GetTransform().SetEulerAngles({0, 90, 0});
    // Forward (+z) turns to +x: the picture's top now points right.
    ExpectNear(Corners(), {{590, 1210}, {590, 1110}, {690, 1110}, {690, 1210}});
}

}  // namespace
