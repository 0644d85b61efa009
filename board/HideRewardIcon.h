#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// A button whose click hides the object that holds it (a reward icon).
class HideRewardIcon : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void HideParent();
    void Start() override;
};

}  // namespace game
