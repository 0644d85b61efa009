/*
 * Draws the material's texture flat on the ground, sized by the projector's own field and tinted
 * by the material's colour.
 */
#include "engine/Projector.h"

#include "engine/GameObject.h"
#include "engine/GroundPlan.h"

namespace engine {

void Projector::Draw(const WorldView& view) const {
    std::shared_ptr<const Sprite> texture = material.GetTexture(TextureName);
    if (!texture) return;
    GroundPlan::DrawFlat(view, GetTransform(), groundOrigin, *texture, size, material.GetColor(ColorName));
}

}  // namespace engine
