#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace game {

// A box waiting for an empty slot: the unit level inside and the closed-box picture. Built once and
// shared by every copy that one grant queues.
struct BoxQueueElement {
    BoxQueueElement(int spec, std::shared_ptr<const engine::Sprite> boxIcon)
        : spec(spec), boxIcon(std::move(boxIcon)) {}

    const int spec;
    const std::shared_ptr<const engine::Sprite> boxIcon;
};

}  // namespace game
