/*
 * Draws small scenes on a headless device and checks the recorded calls: their order, place, size,
 * colour and texture coordinates. World (0, 0) shows at the screen's centre, (540, 960), with 100
 * px to a unit and y upwards, and the expected numbers follow from that. A Step records the frame
 * that Order or Find then reads; the placement cases each run in an engine of their own. The last
 * tests set the interface against the world and ask which sprite a pointer hits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::DrawCall;
using engine::Rect;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

class WorldDrawing : public PresentationTest {
protected:
    // Objects share x and y 0, so these sprites overlap unless a test moves them; z alone sets
    // their depth.
    SpriteRenderer* AddSprite(engine::Scene& scene, const std::string& name, const std::string& layer,
                              int order, float z = 0) {
        auto* o = scene.CreateObject(name);
        o->GetTransform().SetLocalPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = engine::Sprite::Load("square.svg");
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const DrawCall& c : Graphics().Calls()) names.push_back(c.source);
        return names;
    }
};

// Layer outranks order and order outranks depth: ground comes first despite its order of 100 and
// carried last despite 0. Among the three with order 4, larger z is farther from the camera and is
// drawn earlier, which puts far (1) before unknown layer (0) and near (-1). That place also shows
// that an unknown layer name sorts as Default.
TEST_F(WorldDrawing, SortsByLayerThenOrderThenDepth) {
    Build([&](engine::Scene& s) {
        AddSprite(s, "slot", "Default", 5);
        AddSprite(s, "carried", "Drag", 0);
        AddSprite(s, "cell", "Default", 3);
        AddSprite(s, "ground", "Background", 100);
        AddSprite(s, "far", "Default", 4, 1);
        AddSprite(s, "near", "Default", 4, -1);
        AddSprite(s, "unknown layer", "NoSuchLayer", 4, 0);
    });
    Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"ground", "cell", "far", "unknown layer", "near", "slot",
                                                 "carried"}));
}

// An inactive object, a disabled component and a null sprite each leave no call at all, rather
// than an empty one.
TEST_F(WorldDrawing, SkipsHiddenDisabledAndSpritelessRenderers) {
    Build([&](engine::Scene& s) {
        AddSprite(s, "shown", "Default", 0);
        AddSprite(s, "inactive", "Default", 0)->GetGameObject().SetActive(false);
        AddSprite(s, "disabled", "Default", 0)->SetEnabled(false);
        AddSprite(s, "none", "Default", 0)->sprite = nullptr;
    });
    Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

struct PlacementCase {
    const char* what;
    Vec3 position, euler, scale;
    Rect expected;  // screen bounds of a 2 x 1 unit sprite with a centred pivot
};

TEST_F(WorldDrawing, HonoursTheFullTransform) {
    // The sprite is 200 x 100 px at scale 1. At rest its centre is (540 + 100, 960 + 200), so the
    // bounds start at (540, 1110); 60 degrees about y halves the width, as cos 60 is 0.5; a
    // mirrored sprite keeps a positive width.
    const PlacementCase cases[] = {
        {"at rest", {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, {540, 1110, 200, 100}},
        {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {340, 810, 400, 300}},
        {"turned about z", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {490, 860, 100, 200}},
        {"turned about y squashes", {0, 0, 0}, {0, 60, 0}, {1, 1, 1}, {490, 910, 100, 100}},
        {"mirrored", {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {440, 910, 200, 100}},
    };
    for (const auto& c : cases) {
        // A new engine for each case keeps the previous case's unit out of the search by name.
        engine::Engine fresh{engine::MakeHeadlessPlatform()};
        engine::Presentation::Attach(fresh);
        fresh.RegisterScene("s", [&](engine::Scene& s) {
            s.CreateObject("cam")->AddComponent<engine::Camera>()->GetTransform().SetLocalPosition(
                {0, 0, -10});
            auto* o = s.CreateObject("unit");
            o->GetTransform().SetLocalPosition(c.position);
            o->GetTransform().SetLocalEulerAngles(c.euler);
            o->GetTransform().SetLocalScale(c.scale);
            o->AddComponent<SpriteRenderer>()->sprite = engine::Sprite::Load("box.svg");
        });
        fresh.LoadSceneNow("s");
        fresh.Frame(Frame);
        auto& g = static_cast<engine::HeadlessGraphics&>(*fresh.GetPlatform().graphics);
        ASSERT_NE(g.Find("unit"), nullptr) << c.what;
        ExpectRect(g.Find("unit")->Bounds(), c.expected, c.what);
    }
}

TEST_F(WorldDrawing, PivotFlipColourAndRasterScaleReachTheDevice) {
    engine::Sprite::Settings corner;
    corner.pivot = {0, 0};
    Build([&](engine::Scene& s) {
        auto* r = AddSprite(s, "unit", "Default", 0);
        r->sprite = engine::Sprite::Load("box.svg", corner);
        r->color = {1, 0.5f, 0.25f, 0.5f};
        r->flipX = true;
        r->GetTransform().SetLocalScale(1.5f);
    });
    Step();
    const DrawCall* c = Graphics().Find("unit");
    ASSERT_NE(c, nullptr);
    // The pivot corner sits on the screen's centre and 200 x 100 px grow by 1.5; the flip swaps
    // texture coordinates and leaves the bounds alone.
    ExpectRect(c->Bounds(), {540, 960, 300, 150}, "pivot at the lower left");
    EXPECT_EQ(c->color, engine::Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(c->sprite, "box.svg");
    EXPECT_FLOAT_EQ(c->pixelScale, 1.5f);
    EXPECT_EQ(c->corners[0].uv, Vec2(1, 0));  // flipped: the left corner shows the right edge
}

TEST_F(WorldDrawing, WorldTextSitsAtItsPointWithItsSizeAndSorting) {
    Build([&](engine::Scene& s) {
        auto* o = s.CreateObject("level");
        o->GetTransform().SetLocalPosition({-2, 1, 0});
        o->GetTransform().SetLocalScale(2);
        auto* t = o->AddComponent<engine::TextMesh>();
        t->text = "Уровень 7";
        t->fontSize = 30;
        t->anchor = engine::TextAnchor::LowerLeft;
        t->sortingOrder = 6;
        AddSprite(s, "slot", "Default", 5);
    });
    Step();
    const DrawCall* c = Graphics().Find("level");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawCall::Kind::Text);
    EXPECT_EQ(c->text, "Уровень 7");
    // The transform scales the font: 30 x 2 = 60. The box is a bare point at (540 - 200, 960 +
    // 100), so the anchor alone decides which way the text extends.
    EXPECT_FLOAT_EQ(c->size, 60);
    EXPECT_EQ(c->box, Rect(340, 1060, 0, 0));
    EXPECT_EQ(c->anchor, engine::TextAnchor::LowerLeft);
    EXPECT_GT(Graphics().IndexOf("level"), Graphics().IndexOf("slot"));
}

TEST_F(WorldDrawing, TheInterfaceDrawsOverTheWorld) {
    Build([&](engine::Scene& s) {
        auto* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->CreateChild("panel")->AddComponent<engine::RectTransform>();
        canvas->GetChild(0)->AddComponent<engine::Image>();
        // Even order 1000 can't lift a world sprite above the canvas.
        AddSprite(s, "carried", "Overlay", 1000);
    });
    Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"carried", "panel"}));
}

TEST_F(WorldDrawing, PointerHitsGoToTheTopmostSortedSprite) {
    Build([&](engine::Scene& s) {
        // Both sprites lie under the pointer; slot has the higher order, but carried wins by its
        // layer, just as it would be drawn last.
        for (auto [name, layer, order] :
             {std::tuple{"carried", "Drag", 0}, std::tuple{"slot", "Default", 9}}) {
            auto* r = AddSprite(s, name, layer, order);
            r->GetGameObject().AddComponent<engine::Collider2D>();
        }
    });
    EXPECT_EQ(Pointer().Raycast({540, 960})->Name(), "carried");
}

}  // namespace
