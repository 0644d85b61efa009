/*
 * Registers the builders of the start scene and the game scene, both working from one shared
 * GameData. BuildCommon creates the objects that both scenes need, then each builder makes a main
 * canvas and calls the screens in turn. In the game scene, Transition supplies the shell that
 * later screens receive.
 */
#include "scenes/GameScenes.h"

#include "core/LocalizationBase.h"
#include "core/LocalizationManager.h"
#include "core/SaveManager.h"
#include "core/Tutorial.h"
#include "engine/core/Camera.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "scenes/WorldKit.h"
#include "shell/SecondaryWindows.h"

namespace game {
namespace {
// Objects every scene has: the store front (the first one of a run survives), the texts, the camera.
void BuildCommon(engine::Scene& scene, const GameData& data) {
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    save->keyPrefix = StoreKeyPrefix;
    scene.CreateObject("LocalizationBase")->AddComponent<LocalizationBase>()->entries = data.texts;
    scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // Moves the camera back from the plane z = 0, where the background sprite lies.
    camera->GetTransform().SetLocalPosition({0, 0, -10});
}

void BuildStartScene(engine::Scene& scene, const GameData& data) {
    BuildCommon(scene, data);
    engine::GameObject* canvas = ui::CanvasRoot(scene, "Canvas");
    screens::StartMenu(scene, canvas, data);
    screens::StartPrompts(scene, canvas, data);
}

// The order of calls matters. TopBar and QuickBuyStrip come before BuyMoney and SpeedBoostWindow,
// which look up their opening buttons on the canvas while they are being built. Transition comes
// before the screens that take the shell.
void BuildGameScene(engine::Scene& scene, const GameData& data) {
    BuildCommon(scene, data);
    scene.CreateObject("Tutorial")->AddComponent<Tutorial>();
    world::Sprite(scene, nullptr, "Background", "backgrounds/game_bg.svg", {0, 0, 0}, "Background", 0);
    engine::GameObject* canvas = ui::CanvasRoot(scene, "Canvas");
    screens::TrackArea(scene, canvas, data);
    screens::BoardArea(scene, data);
    screens::TopBar(canvas, data);
    screens::QuickBuyStrip(canvas, data);
    screens::NavigationBar(canvas);
    screens::Scenery(scene, canvas);
    screens::TutorialHand(canvas);
    SecondaryWindows& shell = screens::Transition(scene, canvas);
    screens::Settings(scene, canvas, shell, data);
    screens::Shop(scene, canvas, shell, data);
    screens::Buildings(scene, canvas, data);
    screens::Roulette(scene, canvas, data);
    // The nesting makes Missions run first, as its result is passed on to Achievements.
    screens::Achievements(scene, screens::Missions(scene, canvas, data), data);
    screens::BuyMoney(scene, canvas, shell, data);
    screens::Toast(scene);
    screens::AdvertPanels(scene, data);
    screens::NewLevel(scene, shell);
    screens::NewUnit(scene, shell);
    screens::OfflineIncome(scene, shell, data);
    screens::SpeedBoostWindow(scene, canvas, shell, data);
    screens::GoldBonus(scene, shell, data);
    screens::LoadingOverlay(scene, data);
}
}  // namespace

// Loading finishes before either scene is registered, so a table error leaves no builder behind.
void RegisterScenes(engine::Engine& engine) {
    RegisterScenes(engine, GameData::Load(DataFolder()));
}

void RegisterScenes(engine::Engine& engine, std::shared_ptr<const GameData> data) {
    // Each lambda holds its own shared_ptr, so the tables live as long as the engine keeps the
    // builders, and building a scene again does not load them again.
    engine.RegisterScene(StartSceneName, [data](engine::Scene& scene) { BuildStartScene(scene, *data); });
    engine.RegisterScene(GameSceneName, [data](engine::Scene& scene) { BuildGameScene(scene, *data); });
}

}  // namespace game
