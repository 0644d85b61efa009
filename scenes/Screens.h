#pragma once
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/GameData.h"

// One builder per screen of the game. Each places its objects by the rectangles of assets/STYLE.md.
namespace game::screens {

void StartMenu(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
void TopBar(engine::GameObject* canvas, const GameData& data);
void TrackArea(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
void BoardArea(engine::Scene& scene, const GameData& data);
void QuickBuyStrip(engine::GameObject* canvas);
void NavigationBar(engine::GameObject* canvas);
// The teaching hand, hidden until game code shows it.
void TutorialHand(engine::GameObject* canvas);
void LoadingOverlay(engine::Scene& scene, const GameData& data);
// The settings window, opened by the top bar's settings button on canvas, with the sound manager and
// the colour kit.
void Settings(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
// The toast panel and its managers.
void Toast(engine::Scene& scene);

}  // namespace game::screens
