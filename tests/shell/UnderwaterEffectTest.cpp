/*
 * Checks the camera effect that runs a shader pass twice over the picture, once along x and once
 * along y, by way of a temporary texture. A recording pass stands in for the real shader: it notes
 * the material values and sizes it is given and adds a layer to its output, so layer counts show
 * which texture fed which pass. Without a shader the picture is copied unchanged.
 */
#include "shell/UnderwaterEffect.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using engine::Material;
using engine::RenderTexture;
using enginetest::EngineFixture;
using game::UnderwaterEffect;

// What the shader's pass saw on each call.
struct PassCall {
    Material::Vector4 offsets;
    engine::Color depth;
    float fade;
    int width, height, layersIn;
};

class Underwater : public EngineFixture {
protected:
    std::vector<PassCall> calls;
    UnderwaterEffect* effect = nullptr;

    // A pass that records its inputs and adds one layer.
    std::shared_ptr<engine::Shader> RecordingShader() {
        return std::make_shared<engine::Shader>(
            "test/water", std::vector<engine::Shader::PassFunction>{
                              [this](const Material& m, const RenderTexture& src, RenderTexture& dst) {
                                  calls.push_back({m.GetVector(UnderwaterEffect::OffsetsName),
                                                   m.GetColor(UnderwaterEffect::DepthColorName),
                                                   m.GetFloat(UnderwaterEffect::ColorFadeName), src.width,
                                                   src.height, static_cast<int>(src.layers.size())});
                                  // Copying the input's layers and adding one makes the layer
                                  // count tell how many passes a picture has been through.
                                  dst.layers = src.layers;
                                  dst.layers.push_back({nullptr, {}, {}});
                              }});
    }
    void Make(std::shared_ptr<engine::Shader> shader) {
        Load([&](engine::Scene& s) {
            effect = s.CreateObject("Main Camera")->AddComponent<UnderwaterEffect>();
            // The shader is set while the scene is built, before the first frame, so that it is in
            // place when the effect makes its material.
            effect->shader = shader;
        });
        Step();
    }
};

TEST_F(Underwater, RunsThePassAlongXThenAlongYThroughATemporaryItHandsBack) {
    Make(RecordingShader());
    ASSERT_NE(effect->material, nullptr);
    RenderTexture source(320, 200), destination(320, 200);
    source.layers.push_back({nullptr, {}, {}});
    effect->OnRenderImage(source, destination);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].offsets, (Material::Vector4{1, 0, 0, 0}));
    EXPECT_EQ(calls[1].offsets, (Material::Vector4{0, 1, 0, 0}));
    for (const PassCall& c : calls) {
        // Depth colour and fade are set by the effect itself, as the test never touches them, and
        // must hold for both passes.
        EXPECT_EQ(c.depth, (engine::Color{0.086f, 0.216f, 0.714f, 1}));
        EXPECT_FLOAT_EQ(c.fade, 0.125f);
        EXPECT_EQ(c.width, 320);
        EXPECT_EQ(c.height, 200);
    }
    // The second pass reads what the first wrote.
    EXPECT_EQ(calls[0].layersIn, 1);
    // The source has 1 layer, the first pass makes it 2, and the second writes 3 to the
    // destination.
    EXPECT_EQ(calls[1].layersIn, 2);
    EXPECT_EQ(destination.layers.size(), 3u);
    // A temporary kept after the call would add up with each frame drawn.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(Underwater, WithoutAShaderMakesNoMaterialAndPassesThePictureThrough) {
    Make(nullptr);
    EXPECT_EQ(effect->material, nullptr);
    RenderTexture source(10, 10), destination(10, 10);
    // The layer gets a colour of its own, so the check shows that this very layer arrived and not
    // merely some layer.
    source.layers.push_back({nullptr, {0, 1, 0, 1}, {}});
    effect->OnRenderImage(source, destination);
    ASSERT_EQ(destination.layers.size(), 1u);
    EXPECT_EQ(destination.layers[0].color, (engine::Color{0, 1, 0, 1}));
}

}  // namespace
