/*
 * Checks how pointer and key input reaches components: which object a pointer position hits, which
 * handlers hear about it, and in what order. Tests build boxes with colliders in front of a
 * camera, feed positions through Press, Move and Release, then call Step to run a frame. Handler
 * and Tappable append lines to one journal owned by the fixture, so order can be compared across
 * objects. Raycast is asked directly where the hit object matters more than the events. The last
 * test covers the camera's own mapping between screen and world.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/SortingLayers.h"
#include "engine/physics/Collider2D.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::PointerEventData;
using engine::Vec2;
using enginetest::EngineFixture;
using enginetest::Journal;
using enginetest::Probe;

// Receives every pointer event kind and writes "label.Kind" into the journal.
class Handler : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerClickHandler,
                public engine::IPointerExitHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IDropHandler {
public:
    // Inside the initialisers the parameter hides the member of the same name, so label is moved
    // from the argument. The journal is kept by reference and has to outlive the component.
    Handler(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    // Runs inside the drop event, after the line is written, so a test can change the scene while
    // the release is still being handled. Empty means nothing extra happens.
    std::function<void(PointerEventData&)> onDrop;
    engine::GameObject* droppedDrag = nullptr;

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData& e) override {
        Note("Drop");
        droppedDrag = e.pointerDrag;
        if (onDrop) onDrop(e);
    }

private:
    void Note(const char* what) { journal.push_back(label + "." + what); }
    Journal& journal;
    std::string label;
};

// Takes presses and clicks but cannot be dragged.
class Tappable : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    Tappable(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}
    void OnPointerDown(PointerEventData&) override { journal.push_back(label + ".Down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back(label + ".Up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back(label + ".Click"); }

private:
    Journal& journal;
    std::string label;
};

// Stands for a sprite: gives the object a sorting layer and order.
class Layered : public engine::Component, public engine::Sortable {
public:
    Layered(std::string layer, int order) : layer(std::move(layer)), order(order) {}
    const std::string& SortingLayerName() const override { return layer; }
    int SortingOrder() const override { return order; }

private:
    std::string layer;
    int order;
};

// World units are 100 reference pixels with the camera's default size; the camera looks at the origin.
constexpr float PixelsPerUnit = 100;
// Undoes the camera's mapping for a camera at x 0, y 0: the world origin is the screen centre
// (540, 960), and {3, 0} becomes (840, 960).
Vec2 Screen(Vec2 world) {
    return {540 + world.x * PixelsPerUnit, 960 + world.y * PixelsPerUnit};
}

// Sets up the camera and offers short gestures on pointer 0, given in world units. None of Press,
// Move and Release runs a frame, so a test calls Step before it reads the journal.
class InputRouting : public EngineFixture {
protected:
    void SetUp() override {
        Load([](engine::Scene& s) {
            s.CreateObject("Main Camera")
                ->AddComponent<engine::Camera>()
                ->GetTransform()
                .SetLocalPosition({0, 0, -10});
        });
    }
    engine::GameObject* Box(const std::string& name, Vec2 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = parent ? parent->CreateChild(name) : engine.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::Collider2D>();
        return o;
    }
    Handler* HandlerBox(const std::string& name, Vec2 at) {
        return Box(name, at)->AddComponent<Handler>(journal, name);
    }
    engine::Input& In() { return engine.GetInput(); }
    void Press(Vec2 world) { In().PointerDown(0, Screen(world)); }
    void Move(Vec2 world) { In().PointerMove(0, Screen(world)); }
    void Release(Vec2 world) { In().PointerUp(0, Screen(world)); }
    // Press, move in small steps to the end and release there, one frame.
    void DragTo(Vec2 from, Vec2 to) {
        Press(from);
        // The product is a float before the division, so the fraction isn't cut to zero. From x 0
        // to 3 the moves land on 0.75, 1.5, 2.25 and 3.
        for (int i = 1; i <= 4; ++i)
            Move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        Release(to);
        Step(1);
    }
};

TEST_F(InputRouting, ATapClicksTheHandlerPressedAndReleasedOn) {
    HandlerBox("slot", {0, 0});
    Press({0, 0});
    Release({0.02f, 0});
    Step(1);
    EXPECT_EQ(journal, (Journal{"slot.Down", "slot.Up", "slot.Click"}));
}

TEST_F(InputRouting, NoClickUnlessReleasedOverTheSameHandlerWithoutADrag) {
    struct Case {
        const char* name;
        std::function<void()> gesture;
    };
    // Each gesture starts on slot. In the first two the pointer jumps straight to the release
    // point with no move between; in the third it goes 1 unit, or 100 pixels, away and returns, so
    // the end point alone would look like a tap.
    const Case cases[] = {
        {"released over another handler",
         [this] {
             Press({0, 0});
             Release({3, 0});
         }},
        {"released over nothing",
         [this] {
             Press({0, 0});
             Release({0, 5});
         }},
        {"dragged off and back",
         [this] {
             Press({0, 0});
             Move({1, 0});
             Move({0, 0});
             Release({0, 0});
         }},
    };
    HandlerBox("slot", {0, 0});
    HandlerBox("other", {3, 0});
    for (const Case& c : cases) {
        journal.clear();
        c.gesture();
        Step(1);
        EXPECT_EQ(Lines("slot.Click").size() + Lines("other.Click").size(), 0u) << c.name;
        EXPECT_EQ(Lines("slot.Up").size(), 1u) << c.name;
        EXPECT_TRUE(Lines("other.Down").empty()) << c.name;
    }
}

TEST_F(InputRouting, DropRunsBeforeTheDragEnds) {
    Handler* carried = HandlerBox("carried", {0, 0});
    Handler* target = HandlerBox("target", {3, 0});
    DragTo({0, 0}, {3, 0});
    ASSERT_EQ(Lines("carried.BeginDrag").size(), 1u);
    EXPECT_LT(IndexOf("target.Drop"), IndexOf("carried.EndDrag"));
    EXPECT_EQ(target->droppedDrag, &carried->GetGameObject());
    EXPECT_TRUE(Lines("carried.Click").empty());
}

TEST_F(InputRouting, ADropThatDisablesTheDragHandlerCancelsTheDragEnd) {
    Handler* carried = HandlerBox("carried", {0, 0});
    Handler* target = HandlerBox("target", {3, 0});
    // Disabling happens between the drop and the drag end, so the handler's enabled state has to
    // be looked at after the drop; a target chosen beforehand and called regardless would still
    // write EndDrag.
    target->onDrop = [&](PointerEventData&) { carried->SetEnabled(false); };
    DragTo({0, 0}, {3, 0});
    EXPECT_EQ(Lines("target.Drop").size(), 1u);
    EXPECT_TRUE(Lines("carried.EndDrag").empty());
}

TEST_F(InputRouting, ADisabledColliderIsNeverHit) {
    Handler* below = HandlerBox("below", {0, 0});
    Handler* above = HandlerBox("above", {0, 0});
    // The Drag layer would put above in front of below, so a hit on below proves that the disabled
    // collider was passed over and not merely outranked.
    above->GetGameObject().AddComponent<Layered>("Drag", 0);
    above->GetComponent<engine::Collider2D>()->SetEnabled(false);
    EXPECT_EQ(In().Raycast(Screen({0, 0})), &below->GetGameObject());
    below->GetComponent<engine::Collider2D>()->SetEnabled(false);
    EXPECT_EQ(In().Raycast(Screen({0, 0})), nullptr);
    Press({0, 0});
    Release({0, 0});
    Step(1);
    EXPECT_TRUE(journal.empty());
}

struct StackCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    float firstZ;
    const char* secondLayer;
    int secondOrder;
    float secondZ;
    const char* expected;
};

class InputTopmost : public InputRouting, public ::testing::WithParamInterface<StackCase> {};

TEST_P(InputTopmost, TheTopmostColliderTakesThePointer) {
    const StackCase& c = GetParam();
    engine::GameObject* first = Box("first", {0, 0});
    first->AddComponent<Layered>(c.firstLayer, c.firstOrder);
    // Box takes a flat position, so depth is set here afterwards. The ray at x 0.1 runs midway
    // between the centres at 0 and 0.2, where both boxes overlap.
    first->GetTransform().SetPosition({0, 0, c.firstZ});
    engine::GameObject* second = Box("second", {0.2f, 0});
    second->AddComponent<Layered>(c.secondLayer, c.secondOrder);
    second->GetTransform().SetPosition({0.2f, 0, c.secondZ});
    engine::GameObject* hit = In().Raycast(Screen({0.1f, 0}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), c.expected);
}

// Layer decides first, then order, then depth. The cases rank Background below Default, Default
// below Drag and Drag below Overlay: Overlay with order -5 beats Drag with 50. On a full tie z -1
// wins over z 0, being 9 units from the camera instead of 10.
INSTANTIATE_TEST_SUITE_P(
    Input, InputTopmost,
    ::testing::Values(StackCase{"HigherOrder", "Default", 5, 0, "Default", 0, 0, "first"},
                      StackCase{"HigherOrderSecond", "Default", 0, 0, "Default", 5, 0, "second"},
                      StackCase{"LayerBeatsOrder", "Drag", 0, 0, "Default", 100, 0, "first"},
                      StackCase{"BackgroundBelowDefault", "Background", 10, 0, "Default", 0, 0, "second"},
                      StackCase{"OverlayOnTop", "Drag", 50, 0, "Overlay", -5, 0, "second"},
                      StackCase{"NearerTheCameraOnATie", "Default", 0, -1, "Default", 0, 0, "first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputRouting, HandlersAreSearchedUpToTheFirstEnabledOne) {
    // The parent's own box is far off at (5, 5), so the pointer can reach it only through the
    // child. The child's disabled handler doesn't stop the search.
    Handler* parent = HandlerBox("parent", {5, 5});
    engine::GameObject* child = Box("child", {0, 0}, &parent->GetGameObject());
    child->GetTransform().SetPosition({0, 0});
    Handler* disabled = child->AddComponent<Handler>(journal, "child");
    disabled->SetEnabled(false);
    Press({0, 0});
    Release({0, 0});
    Step(1);
    EXPECT_EQ(journal, (Journal{"parent.Down", "parent.Up", "parent.Click"}));
}

TEST_F(InputRouting, EveryEnabledHandlerOnTheObjectReceivesTheEvent) {
    engine::GameObject* o = Box("button", {0, 0});
    o->AddComponent<Tappable>(journal, "button");
    o->AddComponent<Handler>(journal, "trigger");
    Press({0, 0});
    Step(1);
    EXPECT_EQ(journal, (Journal{"button.Down", "trigger.Down"}));
}

TEST_F(InputRouting, ThePressedObjectGetsItsReleaseWhereverThePointerGoes) {
    // A slider takes the drag while the handle below it listens for press and release.
    Handler* slider = HandlerBox("slider", {9, 9});
    engine::GameObject* handle = Box("handle", {0, 0}, &slider->GetGameObject());
    handle->GetTransform().SetPosition({0, 0});
    handle->AddComponent<Tappable>(journal, "handle");
    // Tappable has no drag methods, so the drag goes to the slider above it while press and
    // release stay with the handle. The release at (0, 6) is over neither box, yet the handle
    // still gets its Up, after the dragging.
    DragTo({0, 0}, {0, 6});
    ASSERT_EQ(Lines("slider.BeginDrag").size(), 1u);
    EXPECT_EQ(Lines("handle.Up").size(), 1u);
    EXPECT_LT(IndexOf("slider.Drag"), IndexOf("handle.Up"));
    EXPECT_TRUE(Lines("handle.Click").empty());
}

TEST_F(InputRouting, TheDragTargetIsFixedAtThePress) {
    HandlerBox("carried", {0, 0});
    HandlerBox("passed", {1.5f, 0});
    // The second move, at x 1.5, lies on the centre of passed. The first step is 0.75 units,
    // enough to begin the drag, so each of the four moves gives carried one Drag.
    DragTo({0, 0}, {3, 0});
    EXPECT_TRUE(Lines("passed.BeginDrag").empty());
    EXPECT_TRUE(Lines("passed.Drag").empty());
    EXPECT_EQ(Lines("carried.Drag").size(), 4u);
}

TEST_F(InputRouting, ASmallWobbleIsStillATap) {
    HandlerBox("slot", {0, 0});
    Press({0, 0});
    // 0.05 units are 5 pixels, which stays under the distance that starts a drag.
    Move({0.05f, 0});
    Release({0.05f, 0});
    Step(1);
    EXPECT_EQ(Lines("slot.Click").size(), 1u);
    EXPECT_TRUE(Lines("slot.BeginDrag").empty());
}

TEST_F(InputRouting, TheInterfaceIsHitBeforeTheWorld) {
    HandlerBox("world", {0, 0});
    engine::GameObject* panel = engine.CreateObject("panel");
    panel->AddComponent<Tappable>(journal, "panel");
    // Screen({0, 0}) has y 960 and goes to the panel; Screen({0, -1}) has y 860, so the raycaster
    // returns null and the world is searched instead. The world box doesn't reach that point,
    // which leaves the panel's three lines.
    In().SetUiRaycaster([panel](Vec2 screen) { return screen.y > 900 ? panel : nullptr; });
    Press({0, 0});
    Release({0, 0});
    Press({0, -1});
    Release({0, -1});
    Step(1);
    EXPECT_EQ(journal, (Journal{"panel.Down", "panel.Up", "panel.Click"}));
}

TEST_F(InputRouting, LeavingAnObjectSendsPointerExit) {
    HandlerBox("slot", {0, 0});
    Move({0, 0});
    Move({4, 4});
    Step(1);
    EXPECT_EQ(journal, Journal{"slot.Exit"});
}

// Reads what the event says about the pointer, as a hover effect would.
class HoverReader : public engine::Component, public engine::IPointerExitHandler {
public:
    std::vector<std::string> seen;
    void OnPointerExit(PointerEventData& e) override {
        seen.push_back(e.hit ? e.hit->Name() : "nothing");
        seen.push_back(e.pointerPress ? e.pointerPress->Name() : "no press");
    }
};

TEST_F(InputRouting, HoverEventsDescribeThePointerAsItIsNow) {
    Handler* tapped = HandlerBox("tapped", {0, 0});
    HoverReader* reader = Box("hovered", {3, 0})->AddComponent<HoverReader>();
    Press({0, 0});
    Release({0, 0});
    Step(1);
    // The object of the earlier tap is gone by the time the exit is sent, so the event mustn't
    // still point to it; HoverReader would read its name. The pointer then leaves hovered for an
    // empty spot, which gives "nothing" and "no press".
    engine.Destroy(&tapped->GetGameObject());
    Step(1);
    Move({3, 0});
    Move({3, 5});
    Step(1);
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"nothing", "no press"}));
}

TEST_F(InputRouting, PointerEventsComeBeforeUpdateInTheirFrame) {
    engine.CreateObject("updater")->AddComponent<Probe>(journal, "updater");
    HandlerBox("slot", {0, 0});
    Step(1);
    // Drops the first frame's lines, so that the Update compared below belongs to the frame that
    // handles the press.
    journal.clear();
    Press({0, 0});
    Step(1);
    EXPECT_LT(IndexOf("slot.Down"), IndexOf("updater.Update"));
}

TEST_F(InputRouting, AKeyIsDownOnlyInTheFrameAfterItWentDown) {
    // The key goes down before the first Step here and is never released, yet GetKeyDown holds for
    // one Update: true, then false twice.
    In().KeyDown(engine::Key::Space);
    std::vector<bool> seen;
    Probe* p = engine.CreateObject("reader")->AddComponent<Probe>(journal, "reader");
    p->onUpdate = [&](Probe&) { seen.push_back(engine.GetInput().GetKeyDown(engine::Key::Space)); };
    Step(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST(Camera, ScreenPointsMapToTheWorldThroughTheCamera) {
    engine::Engine engine(engine::MakeHeadlessPlatform());
    engine::Camera* cam = engine.CreateObject("cam")->AddComponent<engine::Camera>();
    cam->GetTransform().SetPosition({2, 3, -10});
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // The camera shifts the centre to (2, 3). The corner (0, 0) is 5.4 units left of it and 9.6
    // below, giving (-3.4, -6.6).
    const Case cases[] = {{{540, 960}, {2, 3}}, {{0, 0}, {-3.4f, -6.6f}}, {{1080, 1920}, {7.4f, 12.6f}}};
    for (const Case& c : cases) {
        engine::Vec3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        Vec2 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

}  // namespace
