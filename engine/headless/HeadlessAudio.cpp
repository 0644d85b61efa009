/*
 * Logs each sound call and maps the handles of looping sounds to their volumes; one-shots never
 * enter the map, so they read as not playing.
 */
#include "engine/headless/HeadlessAudio.h"

#include "engine/audio/AudioClip.h"

namespace engine {

SoundHandle HeadlessAudio::Play(const AudioClip& clip, bool loop, float volume) {
    // Handles count up from 1, so 0 is not given to the first sound.
    SoundHandle h = ++next;
    calls.push_back({AudioCall::Kind::Play, h, clip.Path(), loop, volume});
    if (loop) loops[h] = volume;
    return h;
}

void HeadlessAudio::Stop(SoundHandle sound) {
    calls.push_back({AudioCall::Kind::Stop, sound, {}, false, 0});
    loops.erase(sound);
}

void HeadlessAudio::SetVolume(SoundHandle sound, float volume) {
    calls.push_back({AudioCall::Kind::Volume, sound, {}, false, volume});
    // Looked up with find because indexing would add an entry and make a stopped sound count as
    // playing.
    if (auto it = loops.find(sound); it != loops.end()) it->second = volume;
}

bool HeadlessAudio::IsPlaying(SoundHandle sound) const {
    return loops.count(sound) > 0;
}

float HeadlessAudio::VolumeOf(SoundHandle sound) const {
    auto it = loops.find(sound);
    return it == loops.end() ? -1.0f : it->second;
}

}  // namespace engine
