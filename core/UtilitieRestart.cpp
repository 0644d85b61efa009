/*
 * Reloads the active scene when the button on the same object is clicked.
 */
#include "core/UtilitieRestart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void UtilitieRestart::Start() {
    // Replaces whatever reference the field held before.
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(*this, [this] { ReloadScene(); });
}

void UtilitieRestart::ReloadScene() {
    auto& engine = engine::Engine::Current();
    engine.LoadScene(engine.ActiveSceneName());
}

}  // namespace game
