/*
 * Finds the two audio sources at start and keeps their mute state in step with the stored toggles.
 * The settings' change event leads back to ApplyMute, so a flipped toggle takes effect at once.
 */
#include "core/AudioManager.h"

#include <string>

#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void AudioManager::Start() {
    effectsSource = GetComponent<engine::AudioSource>();
    engine::GameObject* music = GetGameObject().Find(MusicObjectName);
    musicSource = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    GameSettings::Instance()->GetSettingsChangedEvent().AddListener(*this, [this] { ApplyMute(); });
    // The event tells only of later changes, so the toggles already stored are applied here.
    ApplyMute();
}

void AudioManager::PlaySound(SoundId id) {
    const auto index = static_cast<size_t>(id);
    // An id past the list and an empty slot end alike, in a warning and no sound.
    if (index >= clips.size() || !clips[index]) {
        engine::Log::Warning("AudioManager has no clip for sound " + std::to_string(index));
        return;
    }
    if (effectsSource) effectsSource->PlayOneShot(clips[index]);
}

void AudioManager::ApplyMute() {
    if (effectsSource) effectsSource->SetMute(!GameSettings::IsOn(keys::Sound));
    if (musicSource) musicSource->SetMute(!GameSettings::IsOn(keys::Music));
}

}  // namespace game
