#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// Makes the button on its object show a fixed toast: the text of textKey in the player's language.
class NotificationsClient : public engine::Component {
public:
    std::string textKey;
    engine::Ref<engine::Button> button;

    void Start() override;
    void ShowText();
};

}  // namespace game
