#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

// The sprites a sprite-swap button shows in its states other than normal (none: keep the image's own).
struct SpriteState {
    std::shared_ptr<const Sprite> highlightedSprite;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> disabledSprite;
};

}  // namespace engine
