/*
 * Loads sprites through a cache that shares one object per resolved path and settings. The cache
 * holds shared pointers, so a loaded sprite stays in memory until the program ends.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ImageInfo.h"

namespace engine {

// Members initialise in declaration order, so path is already filled when Resolve reads it; p has
// been moved from by then.
Sprite::Sprite(std::string p, const Settings& s)
    : path(std::move(p)), fullPath(Assets::Resolve(path)), settings(s) {
    ImageInfo info = ImageInfo::Read(fullPath);
    vector = info.vector;
    if (!info.Ok()) {
        Log::Warning("Sprite '" + path + "' " + info.error);
        return;
    }
    size = {static_cast<float>(info.width), static_cast<float>(info.height)};
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path, const Settings& settings) {
    static std::map<std::string, std::vector<std::shared_ptr<const Sprite>>> cache;
    Assets::Reference(path, AssetKind::Image);
    // Keyed by the resolved path, so spellings that resolve alike share a list, which holds one
    // sprite per distinct settings.
    auto& list = cache[Assets::Resolve(path)];
    for (const auto& s : list)
        if (s->settings == settings) return s;
    // An unreadable file is cached too, so asking again neither rereads it nor repeats the
    // warning.
    list.push_back(std::make_shared<const Sprite>(path, settings));
    return list.back();
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    return Load(path, Settings{});
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path, Border border) {
    Settings settings;
    settings.border = border;
    return Load(path, settings);
}

}  // namespace engine
