#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// A button that reloads the scene that is active now; the managers restore themselves from the store.
class UtilitieRestart : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Start() override;
    void ReloadScene();
};

}  // namespace game
