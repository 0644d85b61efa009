/*
 * Checks which addresses SdlSystem accepts as web pages, and where it takes its language and data
 * path from.
 */
#ifdef BRASTELMOOR_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/sdl/SdlSystem.h"

namespace {
using engine::SdlSystem;

TEST(SdlSystem, OpensOnlyWebAddresses) {
    // The scheme matches in either letter case, something must follow it, and a space or line
    // break in the rest refuses the address.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page?a=1", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (auto [url, web] : cases) EXPECT_EQ(SdlSystem::IsWebAddress(url), web) << url;
}

TEST(SdlSystem, LanguageComesFromTheDesktopUnlessForced) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ru_RU,en_US");
    EXPECT_EQ(SdlSystem("/tmp", "").Language(), "ru");
    EXPECT_EQ(SdlSystem("/tmp", "en").Language(), "en");
    // Hints are global to the process, so the Russian one must not stay for later tests.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "");
    EXPECT_EQ(SdlSystem("/data", "").PersistentDataPath(), "/data");
}

}  // namespace
#endif
