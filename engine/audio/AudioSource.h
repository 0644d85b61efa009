#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

// Plays sounds from an object: its own clip (music, usually looping) with Play/Stop, and any number
// of overlapping one-shot effects. Muting silences everything the source plays, at once, while
// playback goes on; unmuting brings it back where it has got to.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    // Starts the clip whenever the source becomes active and enabled.
    bool playOnEnable = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<const AudioClip>& effect, float volumeScale = 1);

    bool Mute() const { return mute; }
    void SetMute(bool value);
    void SetVolume(float value);

    void OnEnable() override;
    void OnDisable() override;

private:
    static AudioDevice* Device();
    float Audible(float scale) const { return mute ? 0.0f : volume * scale; }
    void ApplyVolume();

    struct Playing {
        SoundHandle handle;
        float scale;
    };
    SoundHandle main = 0;
    std::vector<Playing> oneShots;
    bool mute = false;
    float volume = 1;
};

}  // namespace engine
