/*
 * Builds the loading screen on its own canvas: backdrop, logo, caption and a progress bar, plus a
 * LoadingScripts component on the canvas root. The pieces are made from the inside out, because
 * the slider needs the fill's rectangle and LoadingScripts needs the slider together with the
 * duration from the game data.
 */
#include "core/LoadingScripts.h"
#include "core/TextKeys.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"

namespace game::screens {
namespace {
// Above every other canvas of the game scene.
constexpr int OverlayOrder = 100;
}  // namespace

void LoadingOverlay(engine::Scene& scene, const GameData& data) {
    engine::GameObject* overlay = ui::CanvasRoot(scene, "LoadingOverlay", OverlayOrder);
    ui::Picture(overlay, "Background", {0, 0, 1080, 1920}, "backgrounds/start_bg.svg");
    ui::Picture(overlay, "Logo", {90, 1150, 900, 480}, "ui/logo.svg");
    ui::LocalizedLabel(overlay, "Text", {140, 600, 800, 80}, ui::TextStyle::Header, texts::loading::Text);

    engine::GameObject* bar =
        &ui::Picture(overlay, "LoadingBar", {140, 520, 800, 64}, "ui/loading_bar_bg.svg")->GetGameObject();
    engine::GameObject* fillArea = ui::FullScreen(bar, "FillArea");
    auto* fill = ui::Picture(fillArea, "Fill", {0, 0, 800, 64}, "ui/loading_bar_fill.svg");
    auto* fillRect = fill->GetGameObject().GetComponent<engine::RectTransform>();
    // Has to follow Picture, which has just given the fill a fixed 800 by 64 rectangle.
    fillRect->Stretch();
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    // The slider is used as a display here, so the player must not be able to drag the progress.
    slider->SetInteractable(false);

    auto* loading = overlay->AddComponent<LoadingScripts>();
    loading->progressSlider = slider;
    loading->duration = data.start.loadingDuration;
}

}  // namespace game::screens
