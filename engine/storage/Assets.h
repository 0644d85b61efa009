#pragma once
#include <map>
#include <string>

namespace engine {

enum class AssetKind { Image, Sound, Font };

// Where sprites and sounds are found, and which of them the scenes have asked for, so that the
// windowed run can check every referenced file before it opens the window.
class Assets {
public:
    static void SetRoot(std::string folder);
    static const std::string& Root();
    // A path under the asset root; absolute paths stay as they are.
    static std::string Resolve(const std::string& path);

    static void Reference(const std::string& path, AssetKind kind);
    // Every path referenced since the last ClearReferences, as given (not resolved).
    static const std::map<std::string, AssetKind>& References();
    static void ClearReferences();

    // Why the file can't be used as that kind of asset, or empty when it can; path is as given.
    static std::string Check(const std::string& path, AssetKind kind);
};

}  // namespace engine
