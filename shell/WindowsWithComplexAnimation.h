#pragma once
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// A window of the shell with the button that opens it and the one that closes it.
struct WindowsWithComplexAnimation {
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::Button> buttonBack;
};

}  // namespace game
