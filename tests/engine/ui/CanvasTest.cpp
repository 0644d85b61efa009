/*
 * Checks where interface rectangles land on the screen, in which order they are drawn and which
 * object a point hits. The RectLayout tests compute geometry without drawing a frame. The
 * CanvasDrawing tests build a scene, step once and read the recorded draw calls, whose order must
 * agree with the hits: what is drawn last is asked first.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// The size is the anchors' span plus sizeDelta. The pivot point is offset by position from the
// anchors, and the rectangle is laid around it. For "lower right pivot" the anchor is (1040, 100),
// the pivot point (685, 563), and with the pivot at the right edge 50 comes off x: (635, 563).
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // inside a 1000 x 500 parent whose lower left corner is at (40, 100)
};

TEST(RectLayout, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 325, 100, 50}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {100, 50}, {490, 405, 100, 50}},
        {"top left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}, {50, 490, 200, 100}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {50, 110, 980, 480}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {40, 100, 1000, 120}},
        {"lower right pivot", {1, 0}, {1, 0}, {1, 0}, {-355, 463}, {50, 50}, {635, 563, 50, 50}},
    };
    engine::Engine e{engine::MakeHeadlessPlatform()};
    auto* parent = e.CreateObject("parent");
    auto* child = parent->CreateChild("child")->AddComponent<RectTransform>();
    engine::UiGeometry parentGeometry{engine::Affine2D::Translation({40, 100}), {0, 0, 1000, 500}};
    // One child serves all cases, so each must set all five fields or it would inherit values from
    // the one before.
    for (const auto& c : cases) {
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.position;
        child->sizeDelta = c.sizeDelta;
        Rect r = child->Compute(parentGeometry).Bounds();
        EXPECT_EQ(r, c.expected) << c.what;
    }
}

TEST(RectLayout, ScaleAndTurnApplyAboutThePivotAndNest) {
    engine::Engine e{engine::MakeHeadlessPlatform()};
    auto* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = canvas->CreateChild("panel")->AddComponent<RectTransform>();
    panel->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    panel->GetTransform().SetLocalScale(0.5f);
    auto* icon = panel->GetGameObject().CreateChild("icon")->AddComponent<RectTransform>();
    icon->Place({1, 1}, {0, 0}, {40, 40});
    // The panel is centred at (540, 960), and 200 x 100 at half scale is 100 x 50, which puts its
    // corner at (490, 935).
    EXPECT_EQ(panel->ScreenGeometry().Bounds(), Rect(490, 935, 100, 50));
    // The icon is centred on the panel's upper right corner, (590, 985). It inherits the half
    // scale, so 40 becomes 20 and its corner is 10 less each way.
    EXPECT_EQ(icon->ScreenGeometry().Bounds(), Rect(580, 975, 20, 20));
    panel->GetTransform().SetLocalScale(1);
    panel->GetTransform().SetLocalEulerAngles({0, 0, 90});
    Rect turned = panel->ScreenGeometry().Bounds();
    // A quarter turn swaps width and height; the sine and cosine leave rounding errors, hence the
    // tolerance.
    EXPECT_NEAR(turned.width, 100, 1e-3);
    EXPECT_NEAR(turned.height, 200, 1e-3);
}

class CanvasDrawing : public PresentationTest {
protected:
    GameObject* canvas = nullptr;
    // With anchors and pivot all at the lower left, r is read directly in the parent's
    // coordinates. Passing false for hits lets the pointer through to what lies below.
    GameObject* Panel(GameObject* parent, const std::string& name, Rect r, bool hits = true) {
        auto* o = parent->CreateChild(name);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = r.Min();
        rt->sizeDelta = r.Size();
        o->AddComponent<Image>()->raycastTarget = hits;
        return o;
    }
    // Must run before Panel is given canvas, which is null until then.
    void MakeCanvas(engine::Scene& s) {
        canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Gives the names in drawing order, bottom first; it reads the frame last stepped and does not
    // step itself.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& c : Graphics().Calls()) names.push_back(c.source);
        return names;
    }
};

TEST_F(CanvasDrawing, ParentsFirstAndLaterSiblingsAbove) {
    Build([&](engine::Scene& s) {
        MakeCanvas(s);
        auto* a = Panel(canvas, "a", {0, 0, 500, 500});
        Panel(a, "a1", {0, 0, 10, 10});
        Panel(canvas, "b", {0, 0, 500, 500});
        Panel(canvas, "hidden", {0, 0, 500, 500})->SetActive(false);
        Panel(canvas, "c", {0, 0, 500, 500})->GetComponent<Image>()->SetEnabled(false);
    });
    Step();
    // A child follows its parent before the next sibling comes. The inactive object and the
    // disabled image make no call at all.
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "a1", "b"}));
    Find("b")->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a", "a1"}));
    // The point lies in a, a1 and b alike, so the one drawn last wins.
    EXPECT_EQ(Pointer().Raycast({5, 5})->Name(), "a1");
}

TEST_F(CanvasDrawing, CanvasesStackBySortingOrder) {
    Build([&](engine::Scene& s) {
        // The canvas with the higher order is created first, so creation order alone would give
        // the opposite result.
        for (auto [name, order] : {std::pair{"windows", 10}, std::pair{"hud", 0}}) {
            auto* c = s.CreateObject(std::string(name) + " canvas");
            c->AddComponent<engine::Canvas>()->sortingOrder = order;
            Panel(c, name, {0, 0, 1080, 1920});
        }
    });
    Step();
    EXPECT_EQ(Order(), (std::vector<std::string>{"hud", "windows"}));
    EXPECT_EQ(Pointer().Raycast({100, 100})->Name(), "windows");
}

TEST_F(CanvasDrawing, HitsTheTopmostTargetBeforeTheWorld) {
    Build([&](engine::Scene& s) {
        auto* unit = s.CreateObject("unit");
        unit->AddComponent<engine::Collider2D>()->size = {20, 20};
        unit->AddComponent<engine::SpriteRenderer>();
        MakeCanvas(s);
        Panel(canvas, "bar", {0, 1800, 1080, 120});
        Panel(canvas, "label", {0, 1800, 300, 120}, false);
        // Covers the whole screen and comes last, so it would take every probe if inactive objects
        // were hit.
        Panel(canvas, "hidden", {0, 0, 1080, 1920})->SetActive(false);
    });
    struct Probe {
        Vec2 at;
        const char* expected;
    };
    const Probe probes[] = {
        {{100, 1850}, "bar"},  // the label above it takes no hits
        {{700, 1850}, "bar"},
        {{540, 960}, "unit"},  // nothing of the interface here: the world's collider
        {{540, 1920}, "bar"},  // edges count
    };
    for (const auto& p : probes) {
        GameObject* hit = Pointer().Raycast(p.at);
        ASSERT_NE(hit, nullptr) << p.expected;
        EXPECT_EQ(hit->Name(), p.expected);
    }
}

TEST_F(CanvasDrawing, AMaskCutsDrawingAndHitsOfItsContent) {
    Build([&](engine::Scene& s) {
        MakeCanvas(s);
        auto* view = Panel(canvas, "viewport", {100, 100, 400, 400}, false);
        view->AddComponent<engine::RectMask>();
        // On screen the row spans y 400 to 700, but the viewport ends at 500, so only its lowest
        // 100 are visible.
        Panel(view, "row", {0, 300, 400, 300});
        Panel(canvas, "after", {0, 0, 10, 10});
    });
    Step();
    EXPECT_EQ(Graphics().Find("row")->clip, Rect(100, 100, 400, 400));
    // The mask holds for its own children only; a later sibling gets the whole screen again.
    EXPECT_EQ(Graphics().Find("after")->clip, Rect(0, 0, 1080, 1920));
    EXPECT_EQ(Pointer().Raycast({200, 450})->Name(), "row");
    // Inside the row but above the mask's edge. The viewport takes no hits itself, so nothing is
    // left to find.
    EXPECT_EQ(Pointer().Raycast({200, 650}), nullptr);
}

TEST_F(CanvasDrawing, TextCarriesItsStringSizeAndDisplayedColour) {
    Build([&](engine::Scene& s) {
        MakeCanvas(s);
        auto* o = Panel(canvas, "title", {40, 1700, 1000, 150});
        o->GetTransform().SetLocalScale(2);
        auto* t = o->AddComponent<engine::Text>();
        t->text = "Играть";
        t->fontSize = 50;
        t->color = {1, 1, 1, 0.5f};
        t->alignment = engine::TextAnchor::UpperLeft;
        // Leaves the text as the only call under this name, so Find cannot return the image's.
        o->GetComponent<Image>()->SetEnabled(false);
    });
    Step();
    const auto* c = Graphics().Find("title");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text, "Играть");
    // The object's scale of 2 applies to the font, 50 * 2, as well as to the box. With the pivot
    // at the lower left, the box grows right and up and its corner stays at (40, 1700).
    EXPECT_FLOAT_EQ(c->size, 100);
    EXPECT_EQ(c->color.a, 0.5f);
    EXPECT_EQ(c->box, Rect(40, 1700, 2000, 300));
    EXPECT_EQ(c->anchor, engine::TextAnchor::UpperLeft);
}

}  // namespace
