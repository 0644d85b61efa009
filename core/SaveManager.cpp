/*
 * Reads go to the engine's store under the instance's prefix plus the caller's key. The checked
 * reads build on the plain ones; a value they refuse is replaced for the caller only, so the store
 * keeps it and a warning names it. Awake carries the first instance across scene loads, and with
 * it the prefix and the set of warnings already given.
 */
#include "core/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace game {
namespace {
engine::KeyValueStore& Store() {
    return engine::Engine::Current().Store();
}
}  // namespace

void SaveManager::Awake() {
    if (instanceExists) {
        engine::Engine::Current().Destroy(&GetGameObject());
        return;
    }
    instanceExists = true;
    // Marks the instance that set the shared flag. A duplicate returns before this, so its
    // OnDestroy leaves the flag alone and the survivor still counts as present.
    ownsExistence = true;
    engine::Engine::Current().DontDestroyOnLoad(&GetGameObject());
}

void SaveManager::OnDestroy() {
    // Only the end of the run takes the surviving instance away; the next run starts afresh.
    if (ownsExistence) instanceExists = false;
}

int SaveManager::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(Instance()->keyPrefix + key, defaultValue);
}

float SaveManager::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(Instance()->keyPrefix + key, defaultValue);
}

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(Instance()->keyPrefix + key, defaultValue);
}

int SaveManager::GetIntInRange(const std::string& key, int defaultValue, int lowest, int highest,
                               OutOfRange outside) {
    const int stored = GetInt(key, defaultValue);
    if (stored >= lowest && stored <= highest) return stored;
    // For a range of 0 to 5, a stored 9 reads as 5 with Nearest and as the default otherwise.
    const int readsAs = outside == OutOfRange::Nearest ? std::clamp(stored, lowest, highest) : defaultValue;
    ReportUnusable(key, std::to_string(stored), std::to_string(readsAs));
    return readsAs;
}

float SaveManager::GetFloatInRange(const std::string& key, float defaultValue, float lowest, float highest) {
    const float stored = GetFloat(key, defaultValue);
    // Tests for being inside because comparisons with NaN are false; a test for being outside
    // would let NaN through.
    if (stored >= lowest && stored <= highest) return stored;
    ReportUnusable(key, FloatText(stored), FloatText(defaultValue));
    return defaultValue;
}

Number SaveManager::GetNumber(const std::string& mainKey, const std::string& powerKey, const Number& fallback,
                              bool zeroAllowed) {
    // Missing parts read as 0, not as the fallback: with zeroAllowed the result is then a zero
    // Number, without it the fallback and a warning.
    const float main = GetFloat(mainKey, 0);
    const int power = GetInt(powerKey, 0);
    const bool amount = std::isfinite(main) && (main > 0 || (zeroAllowed && main == 0));
    // The constructor normalises, so a stored 2500 with power 3 comes back as 250 with power 4.
    if (amount && power >= 0 && power <= MaxStoredPower) return Number(main, power);
    std::ostringstream fallbackText;
    fallbackText << fallback;
    Report(Instance()->keyPrefix + mainKey + " = " + FloatText(main) + ", " + Instance()->keyPrefix +
               powerKey + " = " + std::to_string(power),
           fallbackText.str());
    return fallback;
}

void SaveManager::ReportUnusable(const std::string& key, const std::string& value,
                                 const std::string& readsAs) {
    Report(Instance()->keyPrefix + key + " = " + value, readsAs);
}

void SaveManager::Report(const std::string& stored, const std::string& readsAs) {
    const std::string line = "Stored " + stored + " is no value the game can use; it reads as " + readsAs;
    // The insert succeeds only for a line not seen before, so the same key with a different bad
    // value is logged again.
    if (Instance()->reported.insert(line).second) engine::Log::Warning(line);
}

bool SaveManager::HasKey(const std::string& key) {
    return Store().HasKey(Instance()->keyPrefix + key);
}

void SaveManager::DeleteKey(const std::string& key) {
    Store().DeleteKey(Instance()->keyPrefix + key);
}

std::string SaveManager::GetKeyPrefix() {
    return Instance()->keyPrefix;
}

}  // namespace game
