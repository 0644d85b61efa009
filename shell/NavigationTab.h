#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

// One tab of the navigation bar: its button, the parts of the button that show the selection, and
// the screen it opens (none for a tab that only shows the bare main screen).
struct NavigationTab {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::Animator> AnimatorIcon;
    engine::Ref<engine::Animator> screen;
};

}  // namespace game
