/*
 * Passes each enabling of the window on to the shop controller.
 */
#include "shop/ShopScreen.h"

#include "shop/ShopController.h"

namespace game {

void ShopScreen::OnEnable() {
    ShopController::Instance()->OnScreenEnabled();
}

}  // namespace game
