#include "scenes/GameScenes.h"

#include "core/SaveManager.h"
#include "engine/Camera.h"

namespace game {
namespace {
// Objects every scene has: the store front (the first one of a run survives) and the camera.
void BuildCommon(engine::Scene& scene) {
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    save->keyPrefix = StoreKeyPrefix;
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetLocalPosition({0, 0, -10});
}

void BuildStartScene(engine::Scene& scene) { BuildCommon(scene); }
void BuildGameScene(engine::Scene& scene) { BuildCommon(scene); }
}  // namespace

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(StartSceneName, BuildStartScene);
    engine.RegisterScene(GameSceneName, BuildGameScene);
}

}  // namespace game
