/*
 * Shares clips through a cache that lives as long as the program, keyed by resolved path.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/storage/Assets.h"

namespace engine {

// Resolves the member, not p, which has been moved from; path must stay declared before fullPath.
AudioClip::AudioClip(std::string p) : path(std::move(p)), fullPath(Assets::Resolve(path)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    // Recorded on every call, even when the clip is already cached.
    Assets::Reference(path, AssetKind::Sound);
    auto& slot = cache[Assets::Resolve(path)];
    if (!slot) slot = std::make_shared<const AudioClip>(path);
    return slot;
}

}  // namespace engine
