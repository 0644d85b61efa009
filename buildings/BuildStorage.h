#pragma once
#include <vector>

#include "buildings/LockableBuild.h"

namespace game {

// The storage: offline income needs it built, and its level caps the hours counted.
class BuildStorage : public LockableBuild {
public:
    static constexpr int SecondsPerHour = 3600;

    // Index = level; entry 0 is never read, as offline income needs a built storage.
    std::vector<int> offlineHoursByLevel;

    // The scene's storage, found once; never creates one.
    static BuildStorage* Instance() { return FindBuilding(instance); }

    int GetOfflineCapSeconds() const;

protected:
    const char* LevelKey() const override;

private:
    static inline engine::Ref<BuildStorage> instance;
};

}  // namespace game
