#include "shop/ScreenNewUnit.h"

#include <string>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/Log.h"

namespace game {

void ScreenNewUnit::Show(int level) {
    SaveManager::Save(keys::MaxSpec, level);
    engine::Log::Info("New unit level " + std::to_string(level + 1));
    shown.Invoke();
}

}  // namespace game
