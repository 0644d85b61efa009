#include "core/SaveManager.h"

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
