/*
 * Draws the sprite at its natural world size through GroundPlan, and nothing while no sprite is
 * set.
 */
#include "engine/render/GroundSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/GroundPlan.h"

namespace engine {

void GroundSpriteRenderer::Draw(const WorldView& view) const {
    if (!sprite) return;
    GroundPlan::DrawFlat(view, GetTransform(), groundOrigin, *sprite, sprite->WorldSize(), color);
}

}  // namespace engine
