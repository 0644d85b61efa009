#pragma once
#include "buildings/Build.h"

namespace game {

// A building that shows a lock over its card until it is built.
class LockableBuild : public Build {
public:
    engine::Ref<engine::GameObject> lockOverlay;

    void Awake() override;
    void Improve() override;
    // The lock shows exactly while nothing is built.
    void RefreshLockOverlay();

protected:
    // Where the kind stores its level.
    virtual const char* LevelKey() const = 0;
};

}  // namespace game
