#pragma once
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

namespace game {

// The settings screen: the sound, music and notifications toggles kept in the store, four buttons
// that open web pages, and the display settings the game asks for when it starts.
class GameSettings : public Singleton<GameSettings> {
public:
    engine::Color headerOnColor;
    engine::Color headerOffColor;
    engine::Color stateOnColor;
    engine::Color stateOffColor;
    // Each toggle has the child texts "Header" (its label) and "State" (on or off).
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> pushButton;
    engine::Ref<engine::Button> socialButtonA;
    std::string socialLinkA = DefaultSocialLinkA;
    engine::Ref<engine::Button> socialButtonB;
    std::string socialLinkB = DefaultSocialLinkB;
    bool linkButtonEnabled = true;
    engine::Ref<engine::Button> linkButton;
    std::string link;
    engine::Ref<engine::Button> infoLinkButton;
    std::string infoLink;
    bool limitFrameRate = true;
    engine::Event<> settingsChanged;

    // Our own pages until the designer's data says otherwise.
    static inline const char* const DefaultSocialLinkA = "https://example.org/brastelmoor/community";
    static inline const char* const DefaultSocialLinkB = "https://example.org/brastelmoor/news";
    static inline const char* const HeaderChildName = "Header";
    static inline const char* const StateChildName = "State";
    // A stored toggle is on only when it reads exactly this; an absent one reads as on.
    static constexpr int ToggleOn = 1;
    static constexpr int ToggleOff = 0;
    static constexpr int ToggleDefault = ToggleOn;
    static constexpr int TargetFrameRate = 60;

    engine::Event<>& GetSettingsChangedEvent() { return settingsChanged; }

    void ToggleSound();
    void ToggleMusic();
    // Only its own display reads this toggle, so nobody is told.
    void TogglePush();
    void ShowToggle(engine::Button* toggle, bool on);
    void RefreshToggles();

    static bool IsOn(const char* key);

    void Awake() override;
    void Start() override;

private:
    void Flip(const char* key, engine::Button* toggle);
    void Wire(engine::Button* button, std::function<void()> action);
    void OpenLink(const std::string& url);
};

}  // namespace game
