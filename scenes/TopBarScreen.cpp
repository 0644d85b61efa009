/*
 * Builds the bar at the top of the screen, with level progress, two currency counters and a
 * settings button, and the effect of icons flying up to the counters. The level, coin and donate
 * managers are created here and given the widgets they work with. Clips find their targets by
 * child name, so object names and clip paths must agree. The flyers live on the canvas and not in
 * the bar, so their end points repeat the counter icons' places in canvas coordinates.
 */
#include <memory>
#include <string>

#include "core/LevelManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"
#include "track/MoneyAnimation.h"

namespace game::screens {
namespace {
using engine::AnimationClip;
using engine::Vec2;

constexpr float PopScale = 1.15f;
constexpr float PopSeconds = 0.25f;
constexpr int FlyerCount = 5;
constexpr float FlyerSize = 72;
// Each flyer leaves this long after the one before it: the fifth leaves at 0.28 s and lands at
// 0.83 s.
constexpr float FlyerDelay = 0.07f;
constexpr float FlightSeconds = 0.55f;
// The flyers rise from the track's infield to their counter's icon.
constexpr Vec2 FlightStart{540, 1500};
constexpr float FlyerSpread = 70;
// Follows from the bar and Counter: x is 400 - 36 + 48 = 412 and y is 1790 + 17 + 48 = 1855. It
// must be changed by hand when the bar, the counter or its icon moves.
constexpr Vec2 CoinIconCentre{412, 1855};
// The same sum with the premium counter's x: 750 - 36 + 48 = 762.
constexpr Vec2 GemIconCentre{762, 1855};

// A counter's "show": its text pops.
void Pop(engine::GameObject* text) {
    // Idle holds scale 1, the value at which Show begins and ends, so going from one to the other
    // makes no jump.
    auto idle = std::make_shared<AnimationClip>("idle");
    idle->LocalScale("", {{0, {1, 1, 1}}});
    auto show = std::make_shared<AnimationClip>("show");
    show->LocalScale("",
                     {{0, {1, 1, 1}}, {PopSeconds * 0.5f, {PopScale, PopScale, 1}}, {PopSeconds, {1, 1, 1}}});
    // Both counters pop on CoinManager's trigger name, including the text that is handed to
    // DonateManager.
    text->AddComponent<engine::Animator>()
        ->AddState("Idle", idle)
        .AddState("Show", show)
        .AddTransition("", CoinManager::ShowTrigger, "Show");
}

std::shared_ptr<AnimationClip> Flight(const char* name, Vec2 to) {
    auto clip = std::make_shared<AnimationClip>(name);
    for (int i = 0; i < FlyerCount; ++i) {
        const std::string path = "Flyer" + std::to_string(i);
        const float leave = FlyerDelay * static_cast<float>(i);
        // Integer division makes 2 the middle index, so the five start at x = 400, 470, 540, 610
        // and 680. An even count would put the row off centre to the left.
        const Vec2 from{FlightStart.x + FlyerSpread * static_cast<float>(i - FlyerCount / 2), FlightStart.y};
        // The second key holds the flyer at its start until its turn; without it the flyer would
        // drift from time 0. It is switched off at the moment it lands.
        clip->AnchoredPosition(path, {{0, from}, {leave, from}, {leave + FlightSeconds, to}})
            .Active(path, {{0, true}, {leave + FlightSeconds, false}});
    }
    return clip;
}

// The coins or gems that fly up when money or premium currency is granted with a flourish.
void Flyers(engine::GameObject* canvas) {
    engine::GameObject* effect = ui::FullScreen(canvas, "MoneyEffect");
    auto hidden = std::make_shared<AnimationClip>("hidden");
    for (int i = 0; i < FlyerCount; ++i) {
        const std::string name = "Flyer" + std::to_string(i);
        ui::Picture(effect, name, {FlightStart.x, FlightStart.y, FlyerSize, FlyerSize}, "ui/icon_coin.svg")
            ->raycastTarget = false;
        // Same name as the path built in Flight. A flyer missing from this clip would not be
        // switched off by the Hidden state.
        hidden->Active(name, {{0, false}});
    }
    effect->AddComponent<engine::Animator>()
        ->AddState("Hidden", hidden)
        .AddState("ShowMoney", Flight("showMoney", CoinIconCentre))
        .AddState("ShowDonate", Flight("showDonate", GemIconCentre))
        .AddTransition("", MoneyAnimation::ShowMoneyTrigger, "ShowMoney")
        .AddTransition("", MoneyAnimation::ShowDonateTrigger, "ShowDonate")
        .AddTransition("ShowMoney", "", "Hidden")
        .AddTransition("ShowDonate", "", "Hidden");
    auto* flyers = effect->AddComponent<MoneyAnimation>();
    flyers->moneyIcon = ui::LoadSprite("ui/icon_coin.svg");
    flyers->premiumIcon = ui::LoadSprite("ui/icon_gem.svg");
}
// A dark pill with its currency icon and the amount's text ("<name>Text"), which pops when it changes.
engine::Text* Counter(engine::GameObject* bar, const std::string& name, const std::string& icon, float x,
                      float width) {
    ui::Picture(bar, name, {x, 29, width, 72}, "ui/counter.svg");
    ui::Picture(bar, name + "Icon", {x - 36, 17, 96, 96}, icon);
    // For money, x = 400 and width = 320: the icon ends at 460, the text runs from 468 to 708 and
    // the pill ends at 720.
    engine::Text* text = ui::Label(bar, name + "Text", {x + 68, 29, width - 80, 72}, ui::TextStyle::Counter,
                                   "0", engine::TextAnchor::MiddleLeft);
    Pop(&text->GetGameObject());
    return text;
}
}  // namespace

void TopBar(engine::GameObject* canvas, const GameData& data) {
    engine::GameObject* bar = ui::Node(canvas, "TopBar", {0, 1790, 1080, 130});
    // The progress bar goes first so that the star overlaps its left end.
    engine::Image* fill = ui::ProgressBar(bar, "LevelBar", "LevelBarFill", {120, 44, 250, 44});
    fill->SetFillAmount(0);
    engine::Text* points = ui::Label(bar, "LevelPoints", {140, 44, 230, 44}, ui::TextStyle::Small, "0/5");
    points->color = engine::Color::White();
    ui::Picture(bar, "LevelStar", {20, 10, 110, 110}, "ui/icon_star.svg");
    // The player's level lives with the bar that shows it.
    auto* level = bar->AddComponent<LevelManager>();
    level->progressBar = fill;
    // Added after the star, so that the number is drawn on top of it.
    level->levelText = ui::Label(bar, "LevelText", {20, 12, 110, 100}, ui::TextStyle::Counter, "1");
    // White would vanish on the gold star.
    level->levelText->color = ui::palette::Ink;
    level->pointsText = points;

    auto* coins = bar->CreateChild("CoinManager")->AddComponent<CoinManager>();
    coins->startMoney = data.economy.startMoney;
    coins->moneyText = Counter(bar, "Money", "ui/icon_coin.svg", 400, 320);

    auto* donate = bar->CreateChild("DonateManager")->AddComponent<DonateManager>();
    donate->startPremium = data.economy.startPremium;
    donate->premiumText = Counter(bar, "Premium", "ui/icon_gem.svg", 750, 210);

    Flyers(canvas);

    ui::RoundButton(bar, "Settings", {980, 18, 90, 90}, ui::palette::Header, "ui/icon_gear.svg");
}

}  // namespace game::screens
