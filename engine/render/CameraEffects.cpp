/*
 * Passes a picture through the object's active image effects in component order, each reading what
 * the one before it wrote, then draws the layers of the final picture over the region. Everything
 * is redone on each Draw, and without layers nothing reaches the device.
 */
#include "engine/render/CameraEffects.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/ImageEffect.h"

namespace engine {
namespace {
void DrawLayer(Graphics& graphics, const Rect& region, const RenderTexture::Layer& layer,
               const GameObject* source) {
    if (!layer.texture) return;
    Vec2 lo = region.Min() + layer.offset, hi = region.Max() + layer.offset;
    const std::array<Vertex, 4> corners = {
        {{{lo.x, lo.y}, {0, 0}}, {{hi.x, lo.y}, {1, 0}}, {{hi.x, hi.y}, {1, 1}}, {{lo.x, hi.y}, {0, 1}}}};
    Vec2 natural = layer.texture->Size();
    // Taken from the width alone: a region 1080 wide showing a texture 540 wide gives 2.
    float pixelScale = natural.x > 0 ? region.width / natural.x : 1.0f;
    graphics.DrawShape({layer.texture.get(), layer.color, pixelScale, source}, corners);
}
}  // namespace

CameraEffects::CameraEffects() {
    sortingLayerName = "Overlay";
    sortingOrder = Order;
}

void CameraEffects::Draw(const WorldView& view) const {
    const int w = static_cast<int>(region.width), h = static_cast<int>(region.height);
    RenderTexture picture(w, h);
    for (ImageEffect* effect : GetGameObject().GetComponents<ImageEffect>()) {
        if (!effect->IsActiveAndEnabled()) continue;
        RenderTexture processed(w, h);
        effect->OnRenderImage(picture, processed);
        // This output becomes the next effect's input; a disabled effect leaves the picture as it
        // was.
        picture = std::move(processed);
    }
    if (picture.layers.empty()) return;
    Graphics& graphics = view.GetGraphics();
    // Layers can be shifted by their offset, so the clip cuts off what sticks out of the region.
    graphics.PushClip(region);
    for (const RenderTexture::Layer& layer : picture.layers)
        DrawLayer(graphics, region, layer, &GetGameObject());
    graphics.PopClip();
}

}  // namespace engine
