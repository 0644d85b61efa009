/*
 * Wires the settings buttons, keeps the toggles in the store and repaints their texts. Awake asks
 * the platform for the display options; Start attaches the button actions and draws each toggle as
 * stored. A press goes through Flip, which saves the opposite state and redraws, and sound and
 * music then raise the change event.
 */
#include "core/GameSettings.h"

#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
engine::SystemServices& System() {
    return *engine::Engine::Current().GetPlatform().system;
}

engine::Text* ChildText(engine::Button* toggle, const char* name) {
    engine::GameObject* child = toggle->GetGameObject().Find(name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

bool GameSettings::IsOn(const char* key) {
    return SaveManager::GetInt(key, ToggleDefault) == ToggleOn;
}

void GameSettings::Awake() {
    System().SetScreenNeverSleeps(true);
    if (limitFrameRate) System().SetTargetFrameRate(TargetFrameRate);
}

void GameSettings::Start() {
    // Each action reads its link when pressed, not here, so an address set after Start is still
    // the one opened.
    Wire(socialButtonA.Get(), [this] { OpenLink(socialLinkA); });
    Wire(socialButtonB.Get(), [this] { OpenLink(socialLinkB); });
    // The flag counts only at this moment: changing it later neither adds nor removes the action.
    if (linkButtonEnabled) Wire(linkButton.Get(), [this] { OpenLink(link); });
    Wire(infoLinkButton.Get(), [this] { OpenLink(infoLink); });
    Wire(soundButton.Get(), [this] { ToggleSound(); });
    Wire(musicButton.Get(), [this] { ToggleMusic(); });
    Wire(pushButton.Get(), [this] { TogglePush(); });
    RefreshToggles();
}

void GameSettings::Wire(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(*this, std::move(action));
}

void GameSettings::OpenLink(const std::string& url) {
    System().OpenUrl(url);
}

void GameSettings::ToggleSound() {
    Flip(keys::Sound, soundButton.Get());
    // Raised after Flip has saved, because the event carries no value and listeners such as
    // AudioManager read the store.
    settingsChanged.Invoke();
}

void GameSettings::ToggleMusic() {
    Flip(keys::Music, musicButton.Get());
    settingsChanged.Invoke();
}

void GameSettings::TogglePush() {
    Flip(keys::Push, pushButton.Get());
}

// With saving disabled the store keeps its value, so the toggle redraws as it was.
void GameSettings::Flip(const char* key, engine::Button* toggle) {
    // Anything but 1 counts as off, so a stored 7 flips to 1.
    SaveManager::Save(key, IsOn(key) ? ToggleOff : ToggleOn);
    ShowToggle(toggle, IsOn(key));
}

void GameSettings::ShowToggle(engine::Button* toggle, bool on) {
    if (!toggle) return;
    if (engine::Text* header = ChildText(toggle, HeaderChildName))
        header->color = on ? headerOnColor : headerOffColor;
    if (engine::Text* state = ChildText(toggle, StateChildName)) {
        state->color = on ? stateOnColor : stateOffColor;
        // The word is looked up at each draw, so after a change of language it stays as it was
        // until the toggle is drawn again.
        state->text = LocalizationBase::GetText(on ? texts::On : texts::Off);
    }
}

void GameSettings::RefreshToggles() {
    ShowToggle(soundButton.Get(), IsOn(keys::Sound));
    ShowToggle(musicButton.Get(), IsOn(keys::Music));
    ShowToggle(pushButton.Get(), IsOn(keys::Push));
}

}  // namespace game
