#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace game {

// Washes the camera's picture with deep water: the shader runs once along x and once along y.
class UnderwaterEffect : public engine::ImageEffect {
public:
    static constexpr const char* DepthColorName = "_DepthColor";
    static constexpr const char* ColorFadeName = "_UnderwaterColorFade";
    static constexpr const char* OffsetsName = "offsets";

    float underwaterColorFade = 0.125f;
    std::shared_ptr<const engine::Shader> shader;
    engine::Color depthColor{0.086f, 0.216f, 0.714f, 1};
    std::shared_ptr<engine::Material> material;

    void Start() override;
    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
