/*
 * Filters the camera's picture in two passes of one material, built at Start if a shader is set.
 * The first pass writes into a temporary texture of the source's size, and the second reads it
 * into the destination.
 */
#include "shell/UnderwaterEffect.h"

namespace game {

using engine::RenderTexture;

void UnderwaterEffect::Start() {
    if (shader) material = std::make_shared<engine::Material>(shader);
}

void UnderwaterEffect::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    // Without a shader there is nothing to wash with: the picture passes unchanged.
    if (!material) {
        RenderTexture::Blit(source, destination);
        return;
    }
    RenderTexture* across = RenderTexture::GetTemporary(source.width, source.height);
    material->SetColor(DepthColorName, depthColor);
    material->SetFloat(ColorFadeName, underwaterColorFade);
    material->SetVector(OffsetsName, {1, 0, 0, 0});
    RenderTexture::Blit(source, *across, material.get(), 0);
    // Only the offsets change between the passes; colour and fade carry over.
    material->SetVector(OffsetsName, {0, 1, 0, 0});
    RenderTexture::Blit(*across, destination, material.get(), 0);
    RenderTexture::ReleaseTemporary(across);
}

}  // namespace game
