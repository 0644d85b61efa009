#include "board/HandController.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"

namespace game::screens {
namespace {
constexpr ui::Rect HandRect{470, 800, 140, 140};
}  // namespace

void TutorialHand(engine::GameObject* canvas) {
    // The controller stays active so that it can be found and run its routines while the hand hides.
    engine::GameObject* layer = ui::FullScreen(canvas, "TutorialHand");
    auto* controller = layer->AddComponent<HandController>();
    engine::Image* hand = ui::Picture(layer, "Hand", HandRect, "ui/hand.svg");
    hand->raycastTarget = false;
    controller->hand = hand->GetGameObject().GetComponent<engine::RectTransform>();
    controller->spriteA = hand->sprite;
    controller->spriteB = ui::LoadSprite("ui/hand_press.svg");
    hand->GetGameObject().SetActive(false);
}

}  // namespace game::screens
