#include "scenes/Screens.h"
#include "scenes/UiKit.h"

namespace game::screens {

void QuickBuyStrip(engine::GameObject* canvas) {
    // The strip lets pointers through so that drops reach the bin's world collider under it.
    ui::Picture(canvas, "QuickBuyStrip", {16, 328, 1048, 114}, "ui/strip.svg")->raycastTarget = false;
    ui::MakeButton(canvas, "SelectUnit", {36, 336, 190, 100}, ui::palette::Action, "",
                   "units/unit_01_idle1.svg");
    engine::Button* buy = ui::MakeButton(canvas, "BuyUnit", {246, 336, 440, 100}, ui::palette::Good);
    ui::Picture(&buy->GetGameObject(), "Icon", {18, 14, 72, 72}, "ui/icon_coin.svg")->raycastTarget = false;
    ui::Label(&buy->GetGameObject(), "CostText", {104, 6, 320, 100}, ui::TextStyle::Button, "100",
              engine::TextAnchor::MiddleLeft);
    ui::RoundButton(canvas, "Boosts", {760, 340, 92, 92}, ui::palette::Action, "ui/icon_boost.svg");
    // Drawn with the interface so the strip can't cover it; the board gives it its drop collider.
    ui::Picture(canvas, "Bin", {930, 325, 120, 120}, "board/bin.svg")->raycastTarget = false;
}

}  // namespace game::screens
