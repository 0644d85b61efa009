#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// A sound started on the device; 0 stands for none.
using SoundHandle = uint64_t;

// The sound device. Sounds overlap freely; a source silences its own sounds through their volume,
// so muted sounds keep playing, unheard.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the clip at volume 0..1, looping until stopped or once; 0 when it can't be played.
    virtual SoundHandle Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(SoundHandle sound) = 0;
    virtual void SetVolume(SoundHandle sound, float volume) = 0;
    virtual bool IsPlaying(SoundHandle sound) const = 0;
};

}  // namespace engine
