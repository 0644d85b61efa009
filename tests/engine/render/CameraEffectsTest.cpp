/*
 * Builds a small scene in which one object carries an effect stack and two Tint effects, steps a
 * frame and reads back the recorded draw calls. Each Tint passes on the layers it receives and
 * adds its own, so the recorded layers show which effects ran and in what order. Blit and the
 * temporary textures are tried directly, without a scene, and a ground projector is tried first
 * without a texture and then with one.
 */
#include "engine/render/CameraEffects.h"

#include <gtest/gtest.h>

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::Rect;
using engine::RenderTexture;

// Lays its texture once, shifted by its offset.
class Tint : public engine::ImageEffect {
public:
    std::shared_ptr<const engine::Sprite> texture;
    engine::Vec2 offset{};
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        // Copying the incoming layers first is what lets effects chain: without it the second Tint
        // would drop the first one's layer.
        destination.layers = source.layers;
        destination.layers.push_back({texture, {0, 0, 1, 0.5f}, offset});
    }
};

class CameraEffectStack : public PresentationTest {
protected:
    engine::CameraEffects* stack = nullptr;
    Tint* first = nullptr;
    Tint* second = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            auto* world = s.CreateObject("Ground")->AddComponent<engine::SpriteRenderer>();
            world->sprite = engine::Sprite::Load("square.svg");
            world->sortingOrder = 50;
            engine::GameObject* pond = s.CreateObject("Pond");
            stack = pond->AddComponent<engine::CameraEffects>();
            stack->region = Rect{100, 200, 300, 150};
            // The order of adding is the order of the chain, so layer 0 is the square and layer 1
            // the box shifted by 4.
            first = pond->AddComponent<Tint>();
            first->texture = engine::Sprite::Load("square.svg");
            second = pond->AddComponent<Tint>();
            second->texture = engine::Sprite::Load("box.svg");
            second->offset = {0, 4};
        });
    }
    // The pointers refer to the recorded calls of the latest frame, so ask again after each Step.
    std::vector<const engine::DrawCall*> Layers() {
        std::vector<const engine::DrawCall*> out;
        for (const engine::DrawCall& c : Graphics().Calls())
            if (c.source == "Pond") out.push_back(&c);
        return out;
    }
};

TEST_F(CameraEffectStack, ChainsTheEffectsAndLaysTheirLayersOverTheRegionAfterTheWorld) {
    Step();
    auto layers = Layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_GT(Graphics().IndexOf("Pond"), Graphics().IndexOf("Ground"));
    EXPECT_EQ(layers[0]->Bounds(), (Rect{100, 200, 300, 150}));
    // The offset moves the layer but not the clip: y is 200 + 4, so the layer spans 204 to 354
    // while the clip still ends at 350.
    EXPECT_EQ(layers[1]->Bounds(), (Rect{100, 204, 300, 150}));
    EXPECT_NE(layers[1]->sprite.find("box.svg"), std::string::npos);
    for (const engine::DrawCall* c : layers) EXPECT_EQ(c->clip, (Rect{100, 200, 300, 150}));
}

TEST_F(CameraEffectStack, DisabledEffectsAreSkippedAndNoLayersDrawNothing) {
    second->SetEnabled(false);
    Step();
    EXPECT_EQ(Layers().size(), 1u);
    first->SetEnabled(false);
    Step();
    EXPECT_TRUE(Layers().empty());
}

TEST(RenderTextures, BlitCopiesWithoutAShaderOrAMissingPassAndTemporariesComeBack) {
    RenderTexture source(8, 8), destination(8, 8);
    source.layers.push_back({nullptr, {1, 0, 0, 1}, {}});
    RenderTexture::Blit(source, destination);
    EXPECT_EQ(destination.layers.size(), 1u);
    int passes = 0;
    auto shader = std::make_shared<engine::Shader>(
        "one", std::vector<engine::Shader::PassFunction>{
                   [&](const engine::Material&, const RenderTexture&, RenderTexture& d) {
                       ++passes;
                       d.layers.clear();
                   }});
    engine::Material material(shader);
    // The shader has only pass 0, so pass 1 falls back to a plain copy; the count stays 1, not 2,
    // because a copy replaces the old layers.
    RenderTexture::Blit(source, destination, &material, 1);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(destination.layers.size(), 1u);
    RenderTexture::Blit(source, destination, &material, 0);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(destination.layers.empty());

    RenderTexture* a = RenderTexture::GetTemporary(4, 3);
    // This layer must not turn up in the next temporary, even if the same texture is handed out
    // again.
    a->layers.push_back({});
    RenderTexture::ReleaseTemporary(a);
    RenderTexture* b = RenderTexture::GetTemporary(5, 6);
    EXPECT_EQ(b->width, 5);
    EXPECT_TRUE(b->layers.empty());
    RenderTexture::ReleaseTemporary(b);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

class GroundProjectors : public PresentationTest {};

TEST_F(GroundProjectors, CastTheirTextureOnTheGroundTintedAndNothingWithoutOne) {
    engine::Projector* projector = nullptr;
    Build([&](engine::Scene& s) {
        projector = s.CreateObject("Light")->AddComponent<engine::Projector>();
        projector->size = {2, 1};
    });
    Step();
    EXPECT_EQ(Graphics().Find("Light"), nullptr);
    projector->material.SetTexture(engine::Projector::TextureName, engine::Sprite::Load("square.svg"));
    projector->material.SetColor(engine::Projector::ColorName, {1, 1, 1, 0.5f});
    Step();
    const engine::DrawCall* call = Graphics().Find("Light");
    ASSERT_NE(call, nullptr);
    // At 100 px a unit, 2 x 1 units are 200 x 100 px around the screen's centre (540, 960): 540 -
    // 100 = 440 and 960 - 50 = 910.
    EXPECT_EQ(call->Bounds(), (Rect{440, 910, 200, 100}));
    EXPECT_FLOAT_EQ(call->color.a, 0.5f);
}

}  // namespace
