#pragma once
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/SoundId.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

// Plays the effects on its own object's source and the music on the child "BackAudio", each muted
// while its stored toggle is off.
class AudioManager : public Singleton<AudioManager> {
public:
    // Indexed by SoundId.
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> effectsSource;
    engine::Ref<engine::AudioSource> musicSource;

    static inline const char* const MusicObjectName = "BackAudio";

    // A one-shot that may overlap others; a muted source plays it unheard.
    void PlaySound(SoundId id);
    // Mutes each source whose toggle reads anything but 1.
    void ApplyMute();

    void Start() override;
};

}  // namespace game
