#pragma once
#include "engine/Component.h"

namespace game {

// The garage: its level sets the board's merge limit. Building and improving it come with the
// buildings; until then it only reads its stored level.
class BuildGarage : public engine::Component {
public:
    // The scene's garage, found once; never creates one.
    static BuildGarage* Instance();

    // 0 while nothing is built.
    int GetLevel() const;

private:
    static inline engine::Ref<BuildGarage> instance;
};

}  // namespace game
