#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// One offer of the money screen: hours of the board's income for a premium price.
struct OfferMoney {
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Button> buttonBuy;
    engine::Ref<engine::Text> textCost;
    int countHours = 0;
    int cost = 0;
};

}  // namespace game
