/*
 * Reads texture and tint from the material at every draw, so changes show the next time; without a
 * texture nothing is drawn.
 */
#include "engine/render/Projector.h"

#include "engine/core/GameObject.h"
#include "engine/render/GroundPlan.h"

namespace engine {

void Projector::Draw(const WorldView& view) const {
    std::shared_ptr<const Sprite> texture = material.GetTexture(TextureName);
    if (!texture) return;
    GroundPlan::DrawFlat(view, GetTransform(), groundOrigin, *texture, size, material.GetColor(ColorName));
}

}  // namespace engine
