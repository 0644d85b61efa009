/*
 * Drives a button with simulated pointers and checks clicks, states and what is drawn for it.
 * SetUp builds one scene, a canvas with the button "Play" under a stretched label, and counts
 * clicks through a listener. Tests move the pointer or change the button, then step a frame, since
 * the recorded draw calls show a change only after that.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::Button;
using engine::Color;
using engine::Image;
using engine::Selectable;
using engine::Vec2;

constexpr Vec2 Centre{540, 960};
constexpr Vec2 Outside{100, 100};

class Buttons : public PresentationTest {
protected:
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;

    void SetUp() override {
        WriteSvg("pressed.svg", 10, 10);
        WriteSvg("off.svg", 10, 10);
        Build([&](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* o = canvas->CreateChild("Play");
            o->AddComponent<engine::RectTransform>()->sizeDelta = {300, 120};
            image = o->AddComponent<Image>();
            image->sprite = engine::Sprite::Load("square.svg");
            button = o->AddComponent<Button>();
            auto* label = o->CreateChild("Label");
            label->AddComponent<engine::RectTransform>()->Stretch();
            label->AddComponent<engine::Text>()->text = "Play";
        });
        button->onClick.AddListener([this] { ++clicks; });
    }
    Color Shown() {
        // The step comes first so that the colour belongs to the present state, not to the last
        // frame drawn.
        Step();
        return Graphics().Find("Play")->color;
    }
};

TEST_F(Buttons, ClickNeedsPressAndReleaseOverIt) {
    Tap(Centre);
    EXPECT_EQ(clicks, 1);
    // The button reaches 150 sideways and 60 up from its centre, so this point is 10 inside both
    // edges.
    Tap(Centre + Vec2{140, 50});  // on the label, near the corner: still the button
    EXPECT_EQ(clicks, 2);
    // Press and release are stepped separately; the release lands elsewhere, so the count stays at
    // 2.
    Pointer().PointerDown(1, Centre);
    Step();
    Pointer().PointerUp(1, Outside);
    Step();
    EXPECT_EQ(clicks, 2);
    Tap(Outside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, NotInteractableBlocksClicksAndShowsDisabled) {
    button->SetInteractable(false);
    Tap(Centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    // The image keeps its default colour here, so the tint shows unmixed.
    EXPECT_EQ(Shown(), button->Colors().disabledColor);
    button->SetInteractable(true);
    Tap(Centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, TintFollowsThePointerOverTheImageColour) {
    image->color = {1, 0.5f, 0, 1};
    engine::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.highlightedColor = {1, 1, 0.5f, 1};
    button->SetColors(colors);
    EXPECT_EQ(Shown(), Color(1, 0.5f, 0, 1));
    Pointer().PointerDown(1, Centre);
    // Image colour times pressed tint, channel by channel: 1 * 0.5, 0.5 * 0.5, 0 * 0.5, 1 * 1.
    EXPECT_EQ(Shown(), Color(0.5f, 0.25f, 0, 1));
    Pointer().PointerUp(1, Centre);
    EXPECT_EQ(Shown(), Color(1, 0.5f, 0, 1));  // a finger leaves with the release
    Pointer().PointerMove(0, Centre);
    // The highlight only halves blue, which is 0 in this image, so the colour cannot reveal it and
    // the state is checked as well.
    EXPECT_EQ(Shown(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(button->CurrentState(), Selectable::State::Highlighted);
    Pointer().PointerMove(0, Outside);
    Step();
    EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);
}

TEST_F(Buttons, ColourBlockIsReadableAndItsMultiplierApplies) {
    // This is a copy; changes to it reach the button only through SetColors.
    engine::ColorBlock colors = button->Colors();
    EXPECT_EQ(colors, engine::ColorBlock{});
    colors.disabledColor = {0.5f, 0.5f, 0.5f, 1};
    colors.colorMultiplier = 2;
    button->SetColors(colors);
    button->SetInteractable(false);
    // 0.5 * 2 gives 1 and alpha 1 * 2 gives 2: the multiplier covers alpha too, and nothing is
    // clamped to 1.
    EXPECT_EQ(Shown(), Color(1, 1, 1, 2));
}

TEST_F(Buttons, SpriteSwapShowsTheStateSprite) {
    button->transition = Selectable::Transition::SpriteSwap;
    engine::SpriteState sprites;
    sprites.pressedSprite = engine::Sprite::Load("pressed.svg");
    sprites.disabledSprite = engine::Sprite::Load("off.svg");
    button->SetSprites(sprites);
    Step();
    // In the normal state the image's own sprite shows.
    EXPECT_EQ(Graphics().Find("Play")->sprite, "square.svg");
    Pointer().PointerDown(1, Centre);
    Step();
    EXPECT_EQ(Graphics().Find("Play")->sprite, "pressed.svg");
    EXPECT_EQ(Graphics().Find("Play")->color, Color::White());  // no tint with sprite swap
    Pointer().PointerUp(1, Centre);
    button->SetInteractable(false);
    Step();
    EXPECT_EQ(Graphics().Find("Play")->sprite, "off.svg");
}

TEST_F(Buttons, AnInterfaceElementAboveTakesThePress) {
    // Added as the canvas's last child, the cover lies above the button and, stretched, hides all
    // of it. It has no sprite but still takes the press until raycastTarget is off.
    auto* cover = Find("Canvas")->CreateChild("cover");
    cover->AddComponent<engine::RectTransform>()->Stretch();
    auto* shade = cover->AddComponent<Image>();
    Tap(Centre);
    EXPECT_EQ(clicks, 0);
    shade->raycastTarget = false;
    Tap(Centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
