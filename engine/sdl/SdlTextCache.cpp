/*
 * Keeps opened fonts and rendered strings so that text drawn every frame is rasterised only once.
 * Get looks a string up by all that shapes its picture, renders it on a miss and stamps it with
 * the current frame. EndFrame advances that frame count and now and then frees strings with old
 * stamps; fonts stay until the end.
 */
#include "engine/sdl/SdlTextCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr uint64_t IdleFrames = 300;
constexpr uint64_t SweepEvery = 60;
constexpr SDL_Color White{255, 255, 255, 255};
}  // namespace

// Must run while the renderer and SDL_ttf are still up, since both own what is released here.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : strings)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    auto [it, added] = fonts.try_emplace({pixelSize, bold}, nullptr);
    // A font that failed to open stays in the map as null, so it is not tried again for each
    // string.
    if (!added) return it->second;
    it->second = TTF_OpenFont(bold ? BoldFont : RegularFont, pixelSize);
    if (!it->second && !fontFailed) {
        fontFailed = true;
        Log::Error(std::string("The font can't be opened: ") + TTF_GetError());
    }
    return it->second;
}

SdlTextCache::Rendered SdlTextCache::Render(const Key& key) {
    const auto& [text, pixelSize, bold, wrapWidth, align] = key;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    // Set each time, because strings of different alignment share one font.
    TTF_SetFontWrappedAlign(font, align);
    // Wrapping also honours '\n'; one-line text without it is cheaper.
    bool lines = wrapWidth > 0 || text.find('\n') != std::string::npos;
    SDL_Surface* surface = lines ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), White, wrapWidth)
                                 : TTF_RenderUTF8_Blended(font, text.c_str(), White);
    if (!surface) return {};
    Rendered r{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    return r;
}

SdlTextCache::Rendered SdlTextCache::Get(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                         int align) {
    Key key{std::string(text), pixelSize, bold, wrapWidth, align};
    auto it = strings.find(key);
    // A failed rendering is stored too, so it is not repeated while the string is still asked for.
    if (it == strings.end()) it = strings.emplace(key, Entry{Render(key), 0}).first;
    it->second.lastUsed = frame;
    return it->second.rendered;
}

void SdlTextCache::EndFrame() {
    if (++frame % SweepEvery != 0) return;
    for (auto it = strings.begin(); it != strings.end();) {
        // A string last drawn in frame 10 is 290 frames old at the sweep of frame 300 and stays;
        // at 360 it is 350 old and goes.
        if (frame - it->second.lastUsed <= IdleFrames) {
            ++it;
            continue;
        }
        if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
        it = strings.erase(it);
    }
}

}  // namespace engine
