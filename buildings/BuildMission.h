#pragma once
#include "buildings/LockableBuild.h"

namespace game {

// The command post: built, it opens the daily missions.
class BuildMission : public LockableBuild {
public:
    // The scene's building, found once; never creates one.
    static BuildMission* Instance() { return FindBuilding(instance); }

protected:
    const char* LevelKey() const override;

private:
    static inline engine::Ref<BuildMission> instance;
};

}  // namespace game
