#include "engine/sdl/SdlAssetCheck.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {
namespace {
constexpr int ProbeFontSize = 12;

// The SVG rasteriser takes whatever parses, so an SVG's readable header is as far as a check can
// usefully go; a PNG is decoded.
std::string DecodeImage(const std::string& full) {
    if (full.ends_with(".svg")) return "";
    SDL_Surface* surface = IMG_Load(full.c_str());
    if (!surface) return std::string("can't be decoded (") + IMG_GetError() + ")";
    SDL_FreeSurface(surface);
    return "";
}

std::string OpenFont(const std::string& full) {
    if (TTF_Init() != 0) return std::string("can't be opened: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(full.c_str(), ProbeFontSize);
    std::string error = font ? "" : std::string("can't be opened as a font (") + TTF_GetError() + ")";
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return error;
}
}  // namespace

std::string SdlAssetCheck::Check(const std::string& path, AssetKind kind) {
    std::string error = Assets::Check(path, kind);
    if (!error.empty()) return error;
    switch (kind) {
        case AssetKind::Image:
            return DecodeImage(Assets::Resolve(path));
        case AssetKind::Font:
            return OpenFont(Assets::Resolve(path));
        case AssetKind::Sound:
            return "";
    }
    return "";
}

}  // namespace engine
