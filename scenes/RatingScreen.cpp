/*
 * Builds the start menu's rating prompt as one card with a title, a row of star buttons and a
 * confirm button, and creates the ReviewManager object in the scene. The Rate component on the
 * card supplies the trigger names for the card's animator and receives the store link from the
 * game data. Stars and confirm get no click handler here.
 */
#include <memory>

#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/Rate.h"
#include "services/ReviewManager.h"

namespace game::screens {
namespace {
// Between the play button and the title art of the start menu, clear of both.
constexpr ui::Rect Card{140, 812, 800, 330};
constexpr int StarCount = 5;
constexpr float StarSize = 104, StarGap = 20, StarsY = 112;
constexpr ui::Rect Confirm{250, 14, 300, 100};
constexpr ui::Rect Title{30, 226, 740, 76};

// The window open and close of the style guide.
constexpr float ShowSeconds = 0.25f, OvershootAt = 0.17f, HideSeconds = 0.15f;
constexpr float SmallScale = 0.8f, OvershootScale = 1.05f;

engine::Vec3 Uniform(float s) {
    return {s, s, 1};
}

// The animator sits on the card itself, so the hidden clip scales the card to zero and leaves it
// active. The hide clip switches the card off only at its last key, once the shrinking has been
// shown.
void Animate(engine::GameObject* card) {
    auto hidden = std::make_shared<engine::AnimationClip>("hidden");
    hidden->LocalScale("", {{0, Uniform(0)}});
    auto show = std::make_shared<engine::AnimationClip>("show");
    show->LocalScale(
        "", {{0, Uniform(SmallScale)}, {OvershootAt, Uniform(OvershootScale)}, {ShowSeconds, Uniform(1)}});
    auto hide = std::make_shared<engine::AnimationClip>("hide");
    hide->LocalScale("", {{0, Uniform(1)}, {HideSeconds, Uniform(SmallScale)}})
        .Active("", {{0, true}, {HideSeconds, false}});
    auto* animator = card->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    animator->AddState("Hidden", hidden)
        .AddState("Show", show)
        .AddState("Hide", hide)
        .AddTransition("", Rate::ShowTrigger, "Show")
        .AddTransition("", Rate::HideTrigger, "Hide");
}

void Stars(engine::GameObject* card) {
    // Five stars and four gaps: 5 * 104 + 4 * 20 = 600, so the row starts at (800 - 600) / 2 = 100
    // and is centred on the card.
    const float width = StarCount * StarSize + (StarCount - 1) * StarGap;
    engine::GameObject* row = ui::Node(card, "Stars", {(Card.w - width) / 2, StarsY, width, StarSize});
    for (int i = 0; i < StarCount; ++i) {
        engine::Image* star =
            ui::Picture(row, "Star" + std::to_string(i + 1),
                        {static_cast<float>(i) * (StarSize + StarGap), 0, StarSize, StarSize},
                        "ui/icon_star.svg", engine::Color::Black());
        // The star picture is its own button graphic, so it has to stay a raycast target.
        star->GetGameObject().AddComponent<engine::Button>()->targetGraphic = star;
    }
}
}  // namespace

void RatingPrompt(engine::Scene& scene, engine::GameObject* parent, const GameData& data) {
    scene.CreateObject("ReviewManager")->AddComponent<ReviewManager>();
    engine::Image* panel = ui::Picture(parent, "RatePrompt", Card, "ui/panel.svg");
    engine::GameObject* card = &panel->GetGameObject();
    // The children's order is what the prompt looks up: title, stars, confirm.
    engine::Text* title = ui::LocalizedLabel(card, "Title", Title, ui::TextStyle::Button, texts::rate::Title);
    title->color = ui::palette::Ink;
    Stars(card);
    // Starts disabled, so the prompt can't be confirmed as built.
    ui::MakeButton(card, "Confirm", Confirm, ui::palette::Good, texts::rate::Confirm)->SetInteractable(false);
    Animate(card);
    card->AddComponent<Rate>()->storeUrl = data.links.storeUrl;
}

}  // namespace game::screens
