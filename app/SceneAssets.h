#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/storage/Assets.h"

namespace game {

// Finds every sprite and sound the scenes refer to by building each of them once in a throwaway
// headless engine, and checks each file (and the fonts) with check. Returns a message naming the
// first scene that doesn't exist or file that can't be used and why, or empty.
class SceneAssets {
public:
    using Check = std::function<std::string(const std::string& path, engine::AssetKind kind)>;

    static std::string Verify(const std::vector<std::string>& scenes, const std::vector<std::string>& fonts,
                              const Check& check);
};

}  // namespace game
