#include "core/UtilitieRestart.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {

void UtilitieRestart::Start() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(*this, [this] { ReloadScene(); });
}

void UtilitieRestart::ReloadScene() {
    auto& engine = engine::Engine::Current();
    engine.LoadScene(engine.ActiveSceneName());
}

}  // namespace game
