#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// A window of the shell with the button that opens it and the one that closes it.
struct WindowsWithComplexAnimation {
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::Button> buttonBack;
};

}  // namespace game
