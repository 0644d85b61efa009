#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"

namespace game {
class SecondaryWindows;
class NavigationBar;
}  // namespace game

// One builder per screen of the game. Each places its objects by the rectangles of assets/STYLE.md.
namespace game::screens {

// Canvas layers, bottom to top: the tab screens, the navigation bar that switches them, the modal
// windows, and the reward windows that may open over one.
inline constexpr int TabScreenOrder = 8, NavigationBarOrder = 9, WindowOrder = 10, RewardWindowOrder = 12;

void StartMenu(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
void TopBar(engine::GameObject* canvas, const GameData& data);
void TrackArea(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
void BoardArea(engine::Scene& scene, const GameData& data);
// The quick-buy strip with its list of reached levels; the bin's picture sits at its right end.
void QuickBuyStrip(engine::GameObject* canvas, const GameData& data);
void NavigationBar(engine::GameObject* canvas);
// Makes root, a hidden screen canvas holding window, the screen of the navigation bar's tab: the
// bar's "show" and "hide" switch it. Returns the bar, or null when it is not built yet.
game::NavigationBar* TabScreen(engine::GameObject* root, const engine::GameObject& window, int tab);
// The button object of the navigation bar's tab, or null.
engine::GameObject* NavigationTabButton(engine::Scene& scene, int tab);
// A tab screen's close button goes back to the main tab.
void BackToMainTab(engine::Button& close);
// The teaching hand, hidden until game code shows it.
void TutorialHand(engine::GameObject* canvas);
void LoadingOverlay(engine::Scene& scene, const GameData& data);
// The settings window, opened by the top bar's settings button on canvas, with the sound manager and
// the colour kit.
void Settings(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
              const GameData& data);
// The unit shop window with its improvements tab, opened by a button on the quick-buy strip.
void Shop(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell, const GameData& data);
// The buildings screen, opened by the navigation bar's buildings tab on canvas.
void Buildings(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
// The toast panel and its managers.
void Toast(engine::Scene& scene);
// The living scenery around the board and the track: pond, radar, clouds, birds, button sparkles.
void Scenery(engine::Scene& scene, engine::GameObject* canvas);
// The window switcher with its full-screen transition; mainCanvas gets the main screen's group.
SecondaryWindows& Transition(engine::Scene& scene, engine::GameObject* mainCanvas);
// The style guide's opening pop of a window's "Content" and "Overlay", played each time it is shown.
engine::Animator* PopOnOpen(engine::GameObject* window);
// The reward windows, hidden until the game shows them through the switcher.
void NewLevel(engine::Scene& scene, SecondaryWindows& shell);
void NewUnit(engine::Scene& scene, SecondaryWindows& shell);
// The offline-income window with its manager, hidden until the player comes back to income.
void OfflineIncome(engine::Scene& scene, SecondaryWindows& shell, const GameData& data);
// The speed-boost window, opened by the quick-buy strip's boost button on canvas.
void SpeedBoostWindow(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
                      const GameData& data);
// The flying golden bonus with its spawner, and the golden-bonus window the flyer opens.
void GoldBonus(engine::Scene& scene, SecondaryWindows& shell, const GameData& data);
// The money screen, opened by the top bar's money counter on canvas.
void BuyMoney(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
              const GameData& data);
// The daily missions screen, opened by the navigation bar's missions tab on canvas; returns the
// button that opens the achievements.
engine::Button& Missions(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
// The achievements screen, opened by opener and closed back to the screen beneath.
void Achievements(engine::Scene& scene, engine::Button& opener, const GameData& data);

// The start menu's rating prompt, social buttons and first-start privacy notice (with the statistics
// start), all below the menu's own windows.
void StartPrompts(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);
void RatingPrompt(engine::Scene& scene, engine::GameObject* parent, const GameData& data);
void SocialLinks(engine::GameObject* parent, const GameData& data);
// The settings window's share button, and the developers' space-key screenshot.
void ShareButton(engine::Scene& scene, engine::GameObject* window, const GameData& data);

// The wheel of fortune, hidden until its canvas is enabled (the navigation bar's wheel tab).
engine::Canvas& Roulette(engine::Scene& scene, engine::GameObject* canvas, const GameData& data);

// The adverts client, the interstitial timer and the panels around a rewarded advert.
void AdvertPanels(engine::Scene& scene, const GameData& data);

}  // namespace game::screens
