/*
 * Checks how pointer events reach an EventTrigger that shares its object with other handlers.
 * Presses, moves and releases go in through the engine's input, and the journal then shows who
 * heard what and in which order. The button carries a ClickTarget from SetUp, tests add the
 * trigger next to it, and the panel above can take drags. The journal is read after a step.
 */
#include "engine/input/EventTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::EventTrigger;
using enginetest::EngineFixture;
using enginetest::Journal;

// Takes clicks the way a button does; the trigger sits next to it.
class ClickTarget : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerClickHandler {
public:
    // Holds a reference to the caller's journal, which must outlive the component.
    explicit ClickTarget(Journal& journal) : journal(journal) {}
    void OnPointerDown(engine::PointerEventData&) override { journal.push_back("button.Down"); }
    void OnPointerClick(engine::PointerEventData&) override { journal.push_back("button.Click"); }

private:
    Journal& journal;
};

// Takes drags from above the trigger's object.
class DragTarget : public engine::Component, public engine::IDragHandler {
public:
    explicit DragTarget(Journal& journal) : journal(journal) {}
    void OnDrag(engine::PointerEventData&) override { journal.push_back("panel.Drag"); }

private:
    Journal& journal;
};

class EventTriggers : public EngineFixture {
protected:
    void SetUp() override {
        Load([&](engine::Scene& s) {
            s.CreateObject("Main Camera")->AddComponent<engine::Camera>();
            panel = s.CreateObject("panel");
            button = panel->CreateChild("button");
            button->AddComponent<engine::Collider2D>();
            // Added before any trigger, and the expected order has the button hear a press first.
            button->AddComponent<ClickTarget>(journal);
        });
    }
    EventTrigger::Callback Note(const std::string& what) {
        // The text is captured by value because the callback is kept by the trigger after Note
        // returns.
        return [this, what](engine::PointerEventData&) { journal.push_back(what); };
    }
    // The screen centre is the world origin, where the button stands.
    void Press() { engine.GetInput().PointerDown(0, {540, 960}); }
    void Release(engine::Vec2 at = {540, 960}) { engine.GetInput().PointerUp(0, at); }
    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(EventTriggers, GetOrAddKeepsTheEntriesAlreadyThere) {
    EventTrigger& first = EventTrigger::GetOrAdd(*button);
    first.AddEntry(EventTrigger::Kind::PointerDown, Note("designer.Down"));
    EventTrigger& again = EventTrigger::GetOrAdd(*button);
    // A second trigger on the same object would split the entries, so the same one must come back
    // with the designer's entry still in it.
    EXPECT_EQ(&again, &first);
    again.AddEntry(EventTrigger::Kind::PointerDown, Note("effect.Down"));
    again.AddEntry(EventTrigger::Kind::PointerUp, Note("effect.Up"));
    EXPECT_EQ(button->GetComponents<EventTrigger>().size(), 1u);
    Press();
    Release();
    Step(1);
    EXPECT_EQ(journal, (Journal{"button.Down", "designer.Down", "effect.Down", "effect.Up", "button.Click"}));
}

TEST_F(EventTriggers, ExitFiresWhenThePointerLeaves) {
    EventTrigger::GetOrAdd(*button).AddEntry(EventTrigger::Kind::PointerExit, Note("exit"));
    Press();
    // The pointer goes from the button at y 960 to well outside it, still pressed.
    engine.GetInput().PointerMove(0, {540, 1500});
    Step(1);
    EXPECT_EQ(Lines("exit"), Journal{"exit"});
}

TEST_F(EventTriggers, DragsGoPastTheTriggerToTheHandlerAbove) {
    panel->AddComponent<DragTarget>(journal);
    // The trigger listens for presses and has no drag entry, so it must not swallow the drag on
    // its way up to the panel.
    EventTrigger::GetOrAdd(*button).AddEntry(EventTrigger::Kind::PointerDown, Note("trigger.Down"));
    Press();
    engine.GetInput().PointerMove(0, {540, 1100});
    Step(1);
    EXPECT_EQ(Lines("panel.Drag"), Journal{"panel.Drag"});
}

TEST_F(EventTriggers, EntriesAddedWhileFiringWaitForTheNextEvent) {
    EventTrigger& trigger = EventTrigger::GetOrAdd(*button);
    // The entry adds to the very list being fired, so firing must cope with the list growing under
    // it.
    trigger.AddEntry(EventTrigger::Kind::PointerDown, [&](engine::PointerEventData&) {
        journal.push_back("first");
        trigger.AddEntry(EventTrigger::Kind::PointerDown, Note("added"));
    });
    Press();
    Release();
    Step(1);
    EXPECT_TRUE(Lines("added").empty());
    Press();
    Step(1);
    // The second press fires the entry added by the first and adds another, which waits in turn;
    // hence one line and not two.
    EXPECT_EQ(Lines("added").size(), 1u);
}

}  // namespace
