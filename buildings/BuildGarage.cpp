#include "buildings/BuildGarage.h"

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"

namespace game {

BuildGarage* BuildGarage::Instance() {
    if (!instance) instance = engine::Engine::Current().FindObjectOfType<BuildGarage>();
    return instance.Get();
}

int BuildGarage::GetLevel() const {
    return SaveManager::GetInt(keys::BuildGarageLevel, 0);
}

}  // namespace game
