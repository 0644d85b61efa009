/*
 * Draws its sprite flat on the ground at the sprite's own world size, or nothing without a sprite.
 */
#include "engine/GroundSpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/GroundPlan.h"

namespace engine {

void GroundSpriteRenderer::Draw(const WorldView& view) const {
    if (!sprite) return;
    GroundPlan::DrawFlat(view, GetTransform(), groundOrigin, *sprite, sprite->WorldSize(), color);
}

}  // namespace engine
