/*
 * Builds the scenes in a trial engine so that the files they refer to gather in the list
 * engine::Assets keeps, then runs the caller's check over that list and the fonts, stopping at the
 * first problem.
 */
#include "app/SceneAssets.h"

#include <array>

#include "app/AppScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"

namespace game {
namespace {
// Indexed by the value of AssetKind, so the order must match that enum's.
constexpr std::array<const char*, 3> KindNames = {"picture", "sound", "font"};

std::string Problem(const std::string& path, engine::AssetKind kind, const std::string& why) {
    return "the " + std::string(KindNames[static_cast<size_t>(kind)]) + " '" + engine::Assets::Resolve(path) +
           "' " + why;
}
}  // namespace

std::string SceneAssets::Verify(const std::vector<std::string>& scenes, const std::vector<std::string>& fonts,
                                const Check& check) {
    // The list belongs to no engine, so references left from earlier would be checked as if these
    // scenes used them.
    engine::Assets::ClearReferences();
    {
        // The trial build says nothing: whatever it would log, the real run says again.
        engine::LogCapture quiet;
        engine::Engine trial(engine::MakeHeadlessPlatform());
        RegisterAppScenes(trial);
        for (const std::string& name : scenes) {
            if (!trial.HasScene(name)) return "there is no scene named '" + name + "'";
            // No frame runs in the trial, so the scene is loaded by the immediate call.
            trial.LoadSceneNow(name);
        }
    }
    for (const auto& [path, kind] : engine::Assets::References())
        if (std::string why = check(path, kind); !why.empty()) return Problem(path, kind, why);
    for (const std::string& font : fonts)
        if (std::string why = check(font, engine::AssetKind::Font); !why.empty())
            return Problem(font, engine::AssetKind::Font, why);
    return "";
}

}  // namespace game
