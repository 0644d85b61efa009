/*
 * Answers the game's questions about the desktop: which language to use and how to open a web
 * address. The language is settled once, in the constructor.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* FallbackLanguage = "en";
constexpr std::array<std::string_view, 2> WebSchemes = {"http://", "https://"};
}  // namespace

// A language passed in is kept exactly as given; only the desktop's answer is lowered and cut to
// two letters.
SdlSystem::SdlSystem(std::string path, std::string lang)
    : dataPath(std::move(path)), language(lang.empty() ? PreferredLanguage() : std::move(lang)) {}

std::string SdlSystem::PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string found = locales && locales[0].language ? locales[0].language : FallbackLanguage;
    SDL_free(locales);
    std::transform(found.begin(), found.end(), found.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Cuts longer codes to two letters and replaces shorter ones by the fallback.
    return found.size() >= 2 ? found.substr(0, 2) : FallbackLanguage;
}

bool SdlSystem::IsWebAddress(const std::string& url) {
    bool scheme = std::any_of(WebSchemes.begin(), WebSchemes.end(), [&](std::string_view s) {
        return url.size() > s.size() && std::equal(s.begin(), s.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    });
    // Spaces and control characters are refused anywhere in the address.
    bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c != 0x7F; });
    return scheme && printable;
}

void SdlSystem::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening '" + url + "': only http and https addresses are opened");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Opening '" + url + "' failed: " + SDL_GetError());
}

}  // namespace engine
