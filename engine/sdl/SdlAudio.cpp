/*
 * Opens the mixer once, then plays each clip on the first channel that is idle. Play hands out a
 * fresh number as the handle and notes it in owners under the channel it took. Stop, SetVolume and
 * IsPlaying find the channel again through that number, so a handle whose channel has gone to a
 * newer sound finds nothing. Decoded clips stay in chunks until the device closes.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int SampleRate = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferSamples = 1024;
constexpr int MixingChannels = 32;

// Values outside 0 to 1 are clamped; 0.5 gives 64 of 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio() {
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, OutputChannels, BufferSamples) == 0;
    if (!started) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    open = true;
    // Sized by what the mixer really granted, so an index into owners is a valid channel number; 0
    // marks a channel without a sound.
    owners.assign(static_cast<size_t>(Mix_AllocateChannels(MixingChannels)), 0);
}

SdlAudio::~SdlAudio() {
    // Without a device Play returns before loading, so there are no chunks to free.
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    if (auto it = chunks.find(clip.FullPath()); it != chunks.end()) return it->second;
    // A clip that failed once isn't read or logged again.
    if (failed.count(clip.FullPath())) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.FullPath().c_str());
    if (!chunk) {
        failed.insert(clip.FullPath());
        Log::Warning("Sound '" + clip.Path() + "' can't be played: " + Mix_GetError());
        return nullptr;
    }
    chunks[clip.FullPath()] = chunk;
    return chunk;
}

int SdlAudio::FreeChannel() const {
    for (size_t ch = 0; ch < owners.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    return -1;
}

int SdlAudio::ChannelOf(SoundHandle sound) const {
    for (size_t ch = 0; ch < owners.size(); ++ch)
        if (owners[ch] == sound && sound != 0) return static_cast<int>(ch);
    return -1;
}

SoundHandle SdlAudio::Play(const AudioClip& clip, bool loop, float volume) {
    if (!open) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return 0;
    // The volume goes first, so that a muted sound never starts audible.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // Counting starts at 1, which keeps 0 free to mean that nothing was played.
    owners[static_cast<size_t>(channel)] = ++next;
    return next;
}

void SdlAudio::Stop(SoundHandle sound) {
    int channel = ChannelOf(sound);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owners[static_cast<size_t>(channel)] = 0;
}

void SdlAudio::SetVolume(SoundHandle sound, float volume) {
    if (int channel = ChannelOf(sound); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(SoundHandle sound) const {
    int channel = ChannelOf(sound);
    return channel >= 0 && Mix_Playing(channel);
}

}  // namespace engine
