/*
 * Plays one main sound and a list of one-shots through the platform's audio device, keeping their
 * handles so that volume and mute changes reach sounds already playing. Without an engine or
 * device, calls that would reach it do nothing, but volume and mute are still remembered.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioDevice* AudioSource::Device() {
    return Engine::HasCurrent() ? Engine::Current().GetPlatform().audio.get() : nullptr;
}

void AudioSource::Play() {
    AudioDevice* device = Device();
    if (!device || !clip || !IsActiveAndEnabled()) return;
    // Playing again restarts the clip; without this stop the old sound would go on with its handle
    // lost.
    if (main) device->Stop(main);
    main = device->Play(*clip, loop, Audible(1));
}

void AudioSource::Stop() {
    AudioDevice* device = Device();
    if (device && main) device->Stop(main);
    main = 0;
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = Device();
    return device && main && device->IsPlaying(main);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& effect, float volumeScale) {
    AudioDevice* device = Device();
    if (!device || !effect || !IsActiveAndEnabled()) return;
    // Drops finished effects before adding one, so the list doesn't grow with every effect played.
    std::erase_if(oneShots, [device](const Playing& p) { return !device->IsPlaying(p.handle); });
    // A handle of 0 means nothing started. The scale is kept unmuted, so ApplyVolume can work out
    // the volume again later: 0.5 at volume 0.8 gives 0.4, or 0 while muted.
    if (SoundHandle h = device->Play(*effect, false, Audible(volumeScale)))
        oneShots.push_back({h, volumeScale});
}

void AudioSource::SetMute(bool value) {
    if (mute == value) return;
    mute = value;
    ApplyVolume();
}

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioDevice* device = Device();
    if (!device) return;
    if (main) device->SetVolume(main, Audible(1));
    for (const Playing& p : oneShots)
        if (device->IsPlaying(p.handle)) device->SetVolume(p.handle, Audible(p.scale));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioDevice* device = Device();
    for (const Playing& p : oneShots)
        if (device) device->Stop(p.handle);
    oneShots.clear();
}

}  // namespace engine
