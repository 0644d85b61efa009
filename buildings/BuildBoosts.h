#pragma once
#include "buildings/LockableBuild.h"

namespace game {

// The boost depot: while it stands, the golden bonus flies over the track.
class BuildBoosts : public LockableBuild {
public:
    // The scene's building, found once; never creates one.
    static BuildBoosts* Instance() { return FindBuilding(instance); }

protected:
    const char* LevelKey() const override;

private:
    static inline engine::Ref<BuildBoosts> instance;
};

}  // namespace game
