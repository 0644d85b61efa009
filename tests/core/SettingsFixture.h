/*
 * Builds a complete settings screen in code for tests, wired by hand to a save manager,
 * translations and an audio manager. A test may first put toggle values into the store, then calls
 * Load, which creates the objects and fills the pointers kept by the fixture, and after that
 * clicks buttons and looks at the texts, the store and the headless devices. The store helpers add
 * the same prefix that Load gives the save manager, so both sides meet at the same keys.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "core/LocalizationBase.h"
#include "core/SaveManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineFixture.h"

namespace settingstest {

inline constexpr const char* Prefix = "T.";
// All four colours differ, so a test can tell a header from a state label as well as on from off.
inline const engine::Color HeaderOn = engine::Color::FromHex(0x23264A);
inline const engine::Color HeaderOff = engine::Color::FromHex(0x7A83A6);
inline const engine::Color StateOn = engine::Color::FromHex(0x4DC94A);
inline const engine::Color StateOff = engine::Color::FromHex(0xFF4D5E);

// The settings screen with its three toggles and four link buttons, and the sound manager with its
// two sources, over a store the test fills before Load.
class SettingsScene : public enginetest::EngineFixture {
protected:
    // The two text children are named by GameSettings' own constants, and Child looks them up by
    // the same names. Link buttons get them as well, so one helper serves all seven buttons.
    static engine::Button* MakeButton(engine::Scene& s, const std::string& name) {
        engine::GameObject* o = s.CreateObject(name);
        for (const char* child : {game::GameSettings::HeaderChildName, game::GameSettings::StateChildName})
            o->CreateChild(child)->AddComponent<engine::Text>();
        return o->AddComponent<engine::Button>();
    }

    // Hides the base class's Load, hence the qualified call inside. The flags are captured by
    // value, so the builder does not depend on these parameters still being alive.
    void Load(bool limitFrameRate = true, bool linkButtonEnabled = true) {
        EngineFixture::Load([=, this](engine::Scene& s) {
            // The prefix is set while the scene is being built, before components wake, so the
            // settings find their toggles under "T.".
            save = s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
            save->keyPrefix = Prefix;
            s.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries = {
                {"ON", "ВКЛ", "ON"}, {"OFF", "ВЫКЛ", "OFF"}};
            settings = s.CreateObject("GameSettings")->AddComponent<game::GameSettings>();
            settings->headerOnColor = HeaderOn;
            settings->headerOffColor = HeaderOff;
            settings->stateOnColor = StateOn;
            settings->stateOffColor = StateOff;
            settings->limitFrameRate = limitFrameRate;
            settings->linkButtonEnabled = linkButtonEnabled;
            settings->soundButton = MakeButton(s, "Sound");
            settings->musicButton = MakeButton(s, "Music");
            settings->pushButton = MakeButton(s, "Push");
            settings->socialButtonA = MakeButton(s, "SocialA");
            settings->socialLinkA = "https://example.org/a";
            settings->socialButtonB = MakeButton(s, "SocialB");
            settings->socialLinkB = "https://example.org/b";
            settings->linkButton = MakeButton(s, "Link");
            settings->link = "https://example.org/games";
            settings->infoLinkButton = MakeButton(s, "Info");
            settings->infoLink = "https://example.org/privacy";

            engine::GameObject* manager = s.CreateObject("AudioManager");
            // The effects source sits on the audio manager's own object and is added before it;
            // the music source sits on the child "BackAudio".
            effects = manager->AddComponent<engine::AudioSource>();
            audio = manager->AddComponent<game::AudioManager>();
            // The order fixes the indices: coin.wav is 0 and openbox.wav is 4.
            for (const char* clip : {"coin.wav", "drive.wav", "delete.wav", "merge.wav", "openbox.wav"})
                audio->clips.push_back(engine::AudioClip::Load(clip));
            music = manager->CreateChild("BackAudio")->AddComponent<engine::AudioSource>();
            music->clip = engine::AudioClip::Load("music.ogg");
            music->loop = true;
            music->playOnEnable = true;
        });
    }

    // Goes straight to the store and not through the save manager, so it also works before Load,
    // while save is still null.
    void StoreToggle(const char* key, int value) { Store().SetInt(std::string(Prefix) + key, value); }
    // Gives -999 for an absent key; HasStored tells that apart from a real value.
    int Stored(const char* key) { return Store().GetInt(std::string(Prefix) + key, -999); }
    bool HasStored(const char* key) { return Store().HasKey(std::string(Prefix) + key); }

    // The toggle must come from MakeButton and the name must be one of its two children, as the
    // lookup is dereferenced directly.
    engine::Text* Child(engine::Button* toggle, const char* name) {
        return toggle->GetGameObject().Find(name)->GetComponent<engine::Text>();
    }
    std::string State(engine::Button* toggle) {
        return Child(toggle, game::GameSettings::StateChildName)->text;
    }
    // Calls the listeners directly, so layout and pointer input play no part, and they have run by
    // the time this returns.
    void Click(engine::Button* button) { button->onClick.Invoke(); }

    engine::HeadlessAudio& Device() {
        // An unchecked cast, valid only while the fixture runs on the headless platform; the same
        // goes for System.
        return static_cast<engine::HeadlessAudio&>(*engine.GetPlatform().audio);
    }
    engine::HeadlessSystem& System() {
        return static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system);
    }
    // Returns a copy, so a list taken earlier can be compared with a later one. Sources are not
    // told apart: a start of the music counts like an effect.
    std::vector<engine::AudioCall> Plays() {
        std::vector<engine::AudioCall> out;
        for (const auto& c : Device().Calls())
            if (c.kind == engine::AudioCall::Kind::Play) out.push_back(c);
        return out;
    }

    // These stay null until Load has built the scene. The scene's objects own the components, so
    // the fixture never deletes them.
    game::SaveManager* save = nullptr;
    game::GameSettings* settings = nullptr;
    game::AudioManager* audio = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* music = nullptr;
};

}  // namespace settingstest
