#pragma once
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

namespace engine {

// Sound through SDL_mixer: each sound gets a mixing channel of its own, so effects overlap and each
// source's volume (and mute) reaches only its own sounds. Without an audio device every call is
// silent, as it is said once in the log; the game never fails for want of sound.
class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundHandle Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(SoundHandle sound) override;
    void SetVolume(SoundHandle sound, float volume) override;
    bool IsPlaying(SoundHandle sound) const override;

private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(SoundHandle sound) const;
    int FreeChannel() const;

    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<std::string> failed;
    // The sound each channel last played.
    std::vector<SoundHandle> owners;
    SoundHandle next = 0;
};

}  // namespace engine
