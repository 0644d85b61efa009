#pragma once
#include <string>

#include "engine/storage/Assets.h"

namespace engine {

// Opens a referenced file the way drawing will, before any window exists: PNGs are decoded, SVGs
// and sounds checked by their header (the mixer isn't open yet), fonts opened.
class SdlAssetCheck {
public:
    // Why the file can't be used, or empty.
    static std::string Check(const std::string& path, AssetKind kind);
};

}  // namespace engine
