#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The rating hall is not open yet: a tap only says it is coming. Its level is never raised.
class BuildRating : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    // The scene's rating hall, found once; never creates one.
    static BuildRating* Instance();

    int GetLevel() const { return level; }

    void Start() override;
    void ShowComingSoon();

private:
    int level = 0;
    static inline engine::Ref<BuildRating> instance;
};

}  // namespace game
