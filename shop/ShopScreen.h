#pragma once
#include "engine/core/Component.h"

namespace game {

// The shop's window object: tells the shop each time the window is shown.
class ShopScreen : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace game
