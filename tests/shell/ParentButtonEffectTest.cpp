/*
 * Checks how children of a button react to its presses: the icon and label take the button's tint
 * colours, or move by an offset when the button swaps sprites. The first fixture builds a button
 * with two effects, and its tests drive one pointer through press, move and release, running a
 * frame after each step so the input is handled before anything is read. The second fixture builds
 * its own scenes to look at the event trigger entries through which the effects listen, and at an
 * effect destroyed before a press.
 */
#include "shell/ParentButtonEffect.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::Color;
using engine::EventTrigger;
using engine::Selectable;
using engine::Vec2;
using game::ButtonEffectTarget;
using game::ParentButtonEffect;

constexpr Vec2 Centre{540, 960};
// Off the button's face. Moving here with the pointer still down makes the button report an exit
// before the release.
constexpr Vec2 Outside{100, 100};
// The two start colours differ from each other and from the tints set below, so a child left alone
// can be told from a tinted one.
constexpr Color IconColour{1, 0.8f, 0.2f, 1};
constexpr Color LabelColour{0.1f, 0.2f, 0.3f, 1};

// A button with an icon right under it and a label one level further down, under a plain frame.
class ButtonEffects : public PresentationTest {
protected:
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;
    ParentButtonEffect* iconEffect = nullptr;
    ParentButtonEffect* labelEffect = nullptr;

    // The frame at the end runs before a test begins, so by then the effects have found their
    // button and hooked onto it.
    void SetUp() override {
        Build([&](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* face = canvas->CreateChild("Play");
            face->AddComponent<engine::RectTransform>()->sizeDelta = {300, 120};
            face->AddComponent<engine::Image>();
            button = face->AddComponent<engine::Button>();
            icon = Child(face, "Icon")->AddComponent<engine::Image>();
            icon->color = IconColour;
            iconEffect = icon->GetGameObject().AddComponent<ParentButtonEffect>();
            // A nonzero offset on the icon makes a move visible, and lets the tint and None tests
            // show that no move happens there.
            iconEffect->pressOffset = {0, -8};
            // The frame carries no button, so the label's effect has to look one level further up
            // than the icon's.
            auto* frame = Child(face, "Frame");
            label = Child(frame, "Label")->AddComponent<engine::Text>();
            label->color = LabelColour;
            labelEffect = label->GetGameObject().AddComponent<ParentButtonEffect>();
        });
        Step();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        auto* o = parent->CreateChild(name);
        // Stretched over its parent, the child lies under the pointer at Centre too, so a press
        // there also tests that the child does not swallow the hit.
        o->AddComponent<engine::RectTransform>()->Stretch();
        return o;
    }
    void Press() {
        // Down, move and up use the same pointer id, 1, so that they belong to one press.
        Pointer().PointerDown(1, Centre);
        Step();
    }
    void MoveTo(Vec2 at) {
        Pointer().PointerMove(1, at);
        Step();
    }
    void Release(Vec2 at = Centre) {
        Pointer().PointerUp(1, at);
        Step();
    }
    Vec2 IconPosition() const { return icon->GetComponent<engine::RectTransform>()->anchoredPosition; }
};

TEST_F(ButtonEffects, FindsItsButtonOnTheParentOrTheGrandparentAndLetsHitsThrough) {
    EXPECT_EQ(iconEffect->button.Get(), button);
    EXPECT_EQ(labelEffect->button.Get(), button);
    EXPECT_EQ(iconEffect->targetKind, ButtonEffectTarget::Image);
    EXPECT_EQ(labelEffect->targetKind, ButtonEffectTarget::Text);
    EXPECT_FALSE(icon->raycastTarget);
    EXPECT_FALSE(label->raycastTarget);
    // Hits on the children still reach the button.
    Press();
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
}

TEST_F(ButtonEffects, ColourTintChildrenTakePressedThenHighlightedColour) {
    engine::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.highlightedColor = {0.9f, 0.9f, 1, 1};
    // The colours change after the effects have hooked on, so they must be read from the button at
    // the press and not kept from the start.
    button->SetColors(colors);
    Press();
    EXPECT_TRUE(iconEffect->isPressed);
    EXPECT_EQ(icon->color, colors.pressedColor);
    EXPECT_EQ(label->color, colors.pressedColor);
    // A tint leaves the position alone even though the icon has a press offset.
    EXPECT_EQ(IconPosition(), Vec2{});
    Release();
    EXPECT_FALSE(iconEffect->isPressed);
    // The pointer is still over the button after the release, so the children take the highlighted
    // colour and not the one they had before the press.
    EXPECT_EQ(icon->color, colors.highlightedColor);
    EXPECT_EQ(label->color, colors.highlightedColor);
}

// The press moves the icon from 0 to -8 and the exit brings it back to 0. The release that follows
// must find nothing pressed, since undoing the offset again would leave the icon at 8.
TEST_F(ButtonEffects, SpriteSwapMovesByTheOffsetAndBackExactlyOnceWhenLeavingBeforeRelease) {
    button->transition = Selectable::Transition::SpriteSwap;
    Press();
    EXPECT_EQ(IconPosition(), (Vec2{0, -8}));
    MoveTo(Outside);
    EXPECT_EQ(IconPosition(), Vec2{});
    EXPECT_FALSE(iconEffect->isPressed);
    Release(Outside);
    EXPECT_EQ(IconPosition(), Vec2{});
    // A sprite swap does not touch the colour at any point of the press.
    EXPECT_EQ(icon->color, IconColour);
}

// With no transition the pressed flag still follows the pointer, while colour and position stay as
// they were.
TEST_F(ButtonEffects, ChildrenOfOtherTransitionsOnlyCountThePress) {
    button->transition = Selectable::Transition::None;
    Press();
    EXPECT_TRUE(iconEffect->isPressed);
    EXPECT_EQ(icon->color, IconColour);
    EXPECT_EQ(IconPosition(), Vec2{});
    Release();
    EXPECT_FALSE(iconEffect->isPressed);
}

TEST_F(ButtonEffects, ANotInteractableButtonLeavesItsChildrenAlone) {
    button->SetInteractable(false);
    Press();
    EXPECT_FALSE(iconEffect->isPressed);
    EXPECT_EQ(icon->color, IconColour);
    Release();
    EXPECT_EQ(icon->color, IconColour);
    EXPECT_EQ(label->color, LabelColour);
    // Made usable while held: the release finds nothing pressed and changes nothing.
    Press();
    // The press was ignored, so isPressed is still false. If the release looked at the button
    // alone, it would now paint the highlighted colour.
    button->SetInteractable(true);
    Release();
    EXPECT_EQ(icon->color, IconColour);
}

TEST_F(ButtonEffects, TheTransitionIsReadAtEachCall) {
    Press();
    button->transition = Selectable::Transition::SpriteSwap;
    Release();
    // Pressed as a tint, released as a swap: the colour stays pressed and the child moves back.
    EXPECT_EQ(icon->color, button->Colors().pressedColor);
    // The tint press never applied the offset, yet the swap release takes it off: 0 - (-8) = 8.
    EXPECT_EQ(IconPosition(), (Vec2{0, 8}));
}

// Hooking onto a button that already has an event trigger.
class ButtonEffectHooks : public PresentationTest {};

TEST_F(ButtonEffectHooks, EntriesAreAppendedAfterTheDesignersInOrderPerEffect) {
    int designerDowns = 0;
    engine::GameObject* face = nullptr;
    Build([&](engine::Scene& s) {
        auto* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        face = canvas->CreateChild("Play");
        face->AddComponent<engine::RectTransform>()->sizeDelta = {300, 120};
        face->AddComponent<engine::Image>();
        face->AddComponent<engine::Button>();
        // Added before the children get their effects, so the designer's entry has to stay first
        // in the list.
        EventTrigger::GetOrAdd(*face).AddEntry(EventTrigger::Kind::PointerDown,
                                               [&](engine::PointerEventData&) { ++designerDowns; });
        for (const char* name : {"Icon", "Label"}) {
            auto* child = face->CreateChild(name);
            child->AddComponent<engine::RectTransform>()->Stretch();
            child->AddComponent<engine::Image>();
            child->AddComponent<ParentButtonEffect>();
        }
    });
    Step();
    // Both effects share the trigger that was already there; neither adds a second one.
    ASSERT_EQ(face->GetComponents<EventTrigger>().size(), 1u);
    const auto& entries = face->GetComponent<EventTrigger>()->Entries();
    using Kind = EventTrigger::Kind;
    // The designer's down comes first, then down, up and exit for the icon, then the same three
    // for the label: 1 + 3 + 3 = 7 entries.
    const std::vector<Kind> expected = {Kind::PointerDown, Kind::PointerDown, Kind::PointerUp,
                                        Kind::PointerExit, Kind::PointerDown, Kind::PointerUp,
                                        Kind::PointerExit};
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(entries[i].kind, expected[i]) << i;
    Tap(Centre);
    // The designer's callback still runs, and once per tap, with the effects' entries behind it.
    EXPECT_EQ(designerDowns, 1);
}

TEST_F(ButtonEffectHooks, AChildDestroyedBeforeThePressIsSkipped) {
    engine::GameObject* icon = nullptr;
    Build([&](engine::Scene& s) {
        auto* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* face = canvas->CreateChild("Play");
        face->AddComponent<engine::RectTransform>()->sizeDelta = {300, 120};
        face->AddComponent<engine::Image>();
        face->AddComponent<engine::Button>();
        icon = face->CreateChild("Icon");
        icon->AddComponent<engine::RectTransform>()->Stretch();
        icon->AddComponent<engine::Image>();
        icon->AddComponent<ParentButtonEffect>();
    });
    Step();
    // The frame after Destroy lets the icon go before the tap. No value is compared afterwards;
    // the test passes if the tap runs to its end without the icon.
    engine.Destroy(icon);
    Step();
    Tap(Centre);
    SUCCEED();
}

}  // namespace
