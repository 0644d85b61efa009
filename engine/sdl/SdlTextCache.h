#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

// Fonts by pixel size and rendered strings by their text, size, weight and wrapping. Strings are
// rendered white once and tinted when drawn; those not drawn for a while are let go.
class SdlTextCache {
public:
    // Debian's DejaVu Sans covers Latin and Cyrillic.
    static constexpr const char* RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // wrapWidth 0: one line per '\n'. align is a TTF_WRAPPED_ALIGN_* value for wrapped lines.
    Rendered Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, int align);
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    struct Entry {
        Rendered rendered;
        uint64_t lastUsed;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    Rendered Render(const Key& key);

    SDL_Renderer* renderer;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<Key, Entry, std::less<>> strings;
    uint64_t frame = 0;
    bool fontFailed = false;
};

}  // namespace engine
