#pragma once
#include "buildings/LockableBuild.h"

namespace game {

// The wheel of fortune: built, it opens the wheel tab; its level picks the bronze, silver or golden wheel.
class BuildRoulette : public LockableBuild {
public:
    // The scene's building, found once; never creates one.
    static BuildRoulette* Instance() { return FindBuilding(instance); }

protected:
    const char* LevelKey() const override;

private:
    static inline engine::Ref<BuildRoulette> instance;
};

}  // namespace game
