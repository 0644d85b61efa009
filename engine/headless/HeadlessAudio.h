#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

namespace engine {

// What the game asked of the sound device.
struct AudioCall {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    SoundHandle sound = 0;
    std::string clip;
    bool loop = false;
    float volume = 0;
};

// A sound device with no sound: it records every call. Looping sounds play until stopped; a one-shot
// counts as finished as soon as it has been started, since nothing is heard.
class HeadlessAudio : public AudioDevice {
public:
    SoundHandle Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(SoundHandle sound) override;
    void SetVolume(SoundHandle sound, float volume) override;
    bool IsPlaying(SoundHandle sound) const override;

    const std::vector<AudioCall>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    // Volume of a sound still playing, or -1.
    float VolumeOf(SoundHandle sound) const;

private:
    std::vector<AudioCall> calls;
    std::map<SoundHandle, float> loops;
    SoundHandle next = 0;
};

}  // namespace engine
