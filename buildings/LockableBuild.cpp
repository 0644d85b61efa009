#include "buildings/LockableBuild.h"

#include "core/SaveManager.h"

namespace game {

void LockableBuild::Awake() {
    RestoreLevel(LevelKey());
    RefreshLockOverlay();
}

// Level-up listeners run inside the base step, before the new level is stored.
void LockableBuild::Improve() {
    Build::Improve();
    SaveManager::Save<int>(LevelKey(), level);
    RefreshLockOverlay();
}

void LockableBuild::RefreshLockOverlay() {
    if (lockOverlay) lockOverlay->SetActive(level == 0);
}

}  // namespace game
