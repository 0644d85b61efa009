/*
 * Connects the start scene's buttons to their actions, then may leave for the game scene at once.
 * Start goes through Wire for both the buttons held as references and those looked up by name
 * inside the panel, so an absent button is skipped in one place. The stored flag is read last,
 * after the wiring.
 */
#include "core/StartMenu.h"

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"

namespace game {
namespace {
engine::Engine& Engine() {
    return engine::Engine::Current();
}

// A null panel, a missing child and a child without a Button all give null, which Wire accepts.
engine::Button* ChildButton(engine::GameObject* panel, const char* name) {
    engine::GameObject* child = panel ? panel->Find(name) : nullptr;
    return child ? child->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

void StartMenu::Start() {
    Wire(playButton.Get(), &StartMenu::Play);
    Wire(infoButton.Get(), &StartMenu::ShowInfo);
    Wire(ChildButton(infoPanel.Get(), OkButtonName), &StartMenu::OpenInfoLink);
    Wire(ChildButton(infoPanel.Get(), CloseButtonName), &StartMenu::HideInfo);
    Wire(linkButton.Get(), &StartMenu::OpenLink);

    // The flag lives in the store directly, with the prefix put in front by hand.
    const std::string key = SaveManager::GetKeyPrefix() + keys::GameScreen;
    auto& store = Engine().Store();
    if (store.GetInt(key, 0) != 0) {
        // Cleared before Play, so the jump happens once; otherwise each later visit to the menu
        // would leave it again.
        store.SetInt(key, 0);
        Play();
    }
}

void StartMenu::Wire(engine::Button* button, void (StartMenu::*handler)()) {
    if (!button) return;
    button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
}

void StartMenu::Play() {
    Engine().LoadScene(gameSceneName);
}

void StartMenu::ShowInfo() {
    if (infoPanel) infoPanel->SetActive(true);
}

void StartMenu::OpenInfoLink() {
    Engine().GetPlatform().system->OpenUrl(infoLink);
}

void StartMenu::HideInfo() {
    if (infoPanel) infoPanel->SetActive(false);
}

void StartMenu::OpenLink() {
    Engine().GetPlatform().system->OpenUrl(link);
}

}  // namespace game
