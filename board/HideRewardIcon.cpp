/*
 * Hooks the button on its own object at start, so that a click deactivates the parent and
 * everything under it.
 */
#include "board/HideRewardIcon.h"

#include "engine/core/GameObject.h"

namespace game {

void HideRewardIcon::Start() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(*this, [this] { HideParent(); });
}

void HideRewardIcon::HideParent() {
    if (engine::GameObject* parent = GetGameObject().Parent()) parent->SetActive(false);
}

}  // namespace game
