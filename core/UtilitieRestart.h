#pragma once
#include "engine/Button.h"
#include "engine/Component.h"

namespace game {

// A button that reloads the scene that is active now; the managers restore themselves from the store.
class UtilitieRestart : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Start() override;
    void ReloadScene();
};

}  // namespace game
