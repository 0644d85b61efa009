#pragma once
#include "buildings/Build.h"

namespace game {

// The garage: its level sets the board's merge limit. It has no lock: the board works without it.
class BuildGarage : public Build {
public:
    // The scene's garage, found once; never creates one.
    static BuildGarage* Instance() { return FindBuilding(instance); }

    void Awake() override;
    void Improve() override;

private:
    static inline engine::Ref<BuildGarage> instance;
};

}  // namespace game
