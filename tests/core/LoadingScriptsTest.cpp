/*
 * Checks a loading overlay whose bar fills with game time and which hides itself at the end.
 * BuildOverlay loads a scene with the overlay and its slider, and the tests then step frames and
 * read the bar.
 */
#include <gtest/gtest.h>

#include "core/LoadingScripts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/EngineFixture.h"

namespace {

class LoadingScriptsTest : public enginetest::EngineFixture {
protected:
    void BuildOverlay(float duration) {
        Load([this, duration](engine::Scene& scene) {
            engine::GameObject* overlay = scene.CreateObject("Overlay");
            overlay->AddComponent<engine::RectTransform>();
            slider = overlay->CreateChild("Bar")->AddComponent<engine::Slider>();
            loading = overlay->AddComponent<game::LoadingScripts>();
            // Set while the scene is being built, so both values are in place when it starts.
            loading->progressSlider = slider;
            loading->duration = duration;
        });
    }
    engine::Slider* slider = nullptr;
    game::LoadingScripts* loading = nullptr;
};

TEST_F(LoadingScriptsTest, ZeroDurationHidesTheOverlayWhenTheSceneStarts) {
    BuildOverlay(0);
    // No frame has been stepped: the start alone must hide it.
    EXPECT_FALSE(loading->GetGameObject().ActiveSelf());
}

TEST_F(LoadingScriptsTest, BarFillsByGameTimeAndEndsAtZeroDuration) {
    BuildOverlay(1.0f);
    Step(32);
    // With a duration of one second, the value equals the seconds gone by.
    EXPECT_NEAR(slider->Value(), 32 * enginetest::FrameSeconds, 1e-6);
    EXPECT_TRUE(loading->GetGameObject().ActiveSelf());
    Step(40);
    EXPECT_FALSE(loading->GetGameObject().ActiveSelf());
    // The duration is itself used up, so it reads 0 once the overlay is hidden.
    EXPECT_EQ(loading->duration, 0);
}

TEST_F(LoadingScriptsTest, PausedGameTimeHoldsTheBar) {
    BuildOverlay(1.0f);
    Step(4);
    float held = slider->Value();
    engine.SetTimeScale(0);
    // Far more frames than the bar would need if time were running.
    Step(100);
    EXPECT_EQ(slider->Value(), held);
    EXPECT_TRUE(loading->GetGameObject().ActiveSelf());
}

}  // namespace
