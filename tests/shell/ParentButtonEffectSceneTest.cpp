#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/GameData.h"
#include "shell/FishMovements.h"
#include "shell/ParentButtonEffect.h"
#include "tests/scenes/GameFixture.h"

namespace {
using engine::Vec3;

// The game scene once its loading overlay has gone.
class SceneryInGame : public scenetest::GameFixture {
protected:
    void SetUp() override { OpenGame(); }
};

TEST_F(SceneryInGame, AKitButtonsIconFollowsThePress) {
    engine::GameObject* settings = Find("Settings");
    ASSERT_NE(settings, nullptr);
    auto* button = settings->GetComponent<engine::Button>();
    auto* icon = settings->Find("Icon")->GetComponent<engine::Image>();
    ASSERT_NE(icon->GetGameObject().GetComponent<game::ParentButtonEffect>(), nullptr);
    engine.GetInput().PointerDown(1, Centre(*settings));
    Step();
    EXPECT_EQ(icon->color, button->Colors().pressedColor);
    // Let go elsewhere: no click, and the icon comes back.
    engine.GetInput().PointerMove(1, {10, 10});
    engine.GetInput().PointerUp(1, {10, 10});
    Step();
    EXPECT_EQ(icon->color, button->Colors().highlightedColor);
    EXPECT_EQ(Find("SettingsWindow"), nullptr);
}

// The water of scenery/pond.svg, in world units around the pond's middle, the ground's origin.
constexpr float WaterHalfWidth = 0.78f, WaterHalfDepth = 0.42f;

TEST_F(SceneryInGame, FishStayInTheWater) {
    std::vector<game::FishMovements*> fish = engine.FindObjectsOfType<game::FishMovements>();
    ASSERT_FALSE(fish.empty());
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step();
        for (game::FishMovements* f : fish) {
            Vec3 p = f->GetTransform().Position();
            float x = p.x / WaterHalfWidth, z = p.z / WaterHalfDepth;
            ASSERT_LE(x * x + z * z, 1.0f) << "frame " << frame;
        }
    }
}

}  // namespace
