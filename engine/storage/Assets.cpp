/*
 * Turns asset paths into file paths, remembers which assets were referenced and checks that a file
 * is of the expected kind. The root folder and the references are shared by the whole program.
 */
#include "engine/storage/Assets.h"

#include <array>
#include <fstream>

#include "engine/audio/SoundInfo.h"
#include "engine/storage/ImageInfo.h"

namespace engine {
namespace {
struct State {
    std::string root = "assets";
    std::map<std::string, AssetKind> references;
};
// Built on first use, so it is ready even for code that runs during static initialisation.
State& Shared() {
    static State state;
    return state;
}

// Offset plus length must stay within MagicBytes. Bytes that contain zeros need an explicit
// length: a view made from the plain literal would end at the first zero, and an empty view
// matches every file.
struct Magic {
    size_t offset;
    std::string_view bytes;
};
// The font formats SDL_ttf opens.
constexpr std::array<Magic, 3> FontMagic = {{{0, std::string_view("\0\1\0\0", 4)}, {0, "true"}, {0, "OTTO"}}};
constexpr size_t MagicBytes = 4;

// Returns a phrase to follow the file's name, or an empty string when one entry of the table
// matches.
template <size_t N>
std::string CheckMagic(const std::string& full, const std::array<Magic, N>& table, const char* what) {
    std::ifstream in(full, std::ios::binary);
    if (!in) return "can't be opened (missing or unreadable)";
    std::string head(MagicBytes, '\0');
    in.read(head.data(), MagicBytes);
    if (in.gcount() < static_cast<std::streamsize>(MagicBytes))
        return std::string("is too short to be ") + what;
    for (const Magic& m : table)
        if (head.compare(m.offset, m.bytes.size(), m.bytes) == 0) return "";
    return std::string("is not ") + what;
}
}  // namespace

void Assets::SetRoot(std::string folder) {
    Shared().root = std::move(folder);
}

const std::string& Assets::Root() {
    return Shared().root;
}

std::string Assets::Resolve(const std::string& path) {
    // With the default root "a/b.png" becomes "assets/a/b.png".
    if (!path.empty() && path.front() == '/') return path;
    return Shared().root + "/" + path;
}

void Assets::Reference(const std::string& path, AssetKind kind) {
    // For a path referenced twice the first kind is kept.
    Shared().references.emplace(path, kind);
}

const std::map<std::string, AssetKind>& Assets::References() {
    return Shared().references;
}

void Assets::ClearReferences() {
    Shared().references.clear();
}

std::string Assets::Check(const std::string& path, AssetKind kind) {
    std::string full = Resolve(path);
    switch (kind) {
        case AssetKind::Image:
            return ImageInfo::Read(full).error;
        case AssetKind::Sound:
            return SoundInfo::Check(full);
        case AssetKind::Font:
            return CheckMagic(full, FontMagic, "a TrueType or OpenType font");
    }
    return "";
}

}  // namespace engine
