/*
 * Builds the navigation bar with its five tabs and lets other screens attach to it. NavigationBar
 * creates the canvas, the manager component and the tab buttons; after that a screen can call
 * TabScreen to register its animator with a tab, or NavigationTabButton to reach a tab's button.
 * Both find the bar by object name, so the bar has to be built first. Icons and pages are animated
 * through triggers whose names come from the manager class.
 */
#include <array>
#include <memory>

#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/NavigationBar.h"
#include "shell/NavigationBarPage.h"

namespace game::screens {
namespace {
// The bar is built and later found under these two names, so both sides must use the constants.
constexpr const char* BarCanvas = "NavigationBarCanvas";
constexpr const char* BarName = "NavigationBar";
constexpr const char* TabSprite = "ui/tab.svg";
constexpr const char* SelectedTabSprite = "ui/tab_selected.svg";

struct Tab {
    const char* icon;
    const char* label;
};
// The position in this table is the tab's index, so the order has to agree with constants such as
// NavigationBar::MissionsTab and NavigationBar::MainTab.
constexpr std::array<Tab, 5> Tabs = {{
    {"ui/icon_wheel.svg", texts::navigation::Wheel},
    {"ui/icon_missions.svg", texts::navigation::Missions},
    {"ui/icon_tank.svg", texts::navigation::Main},
    {"ui/icon_buildings.svg", texts::navigation::Buildings},
    {"ui/icon_trophy.svg", texts::navigation::Rating},
}};
constexpr ui::Rect Bar{0, 150, 1080, 170};
// Five tabs fill the bar: 5 * 216 = 1080.
constexpr float TabWidth = 216;
// x counts from the tab's centre, so -100 with a width of 200 centres the face; Icon and Header
// are relative to the face.
constexpr ui::Rect TabFace{-100, 7, 200, 150};
constexpr ui::Rect Icon{52, 41, 96, 96};
constexpr ui::Rect Header{0, 4, 200, 40};

// The selected tab's icon rises above its label and grows a little.
constexpr float IconRestY = Icon.y + Icon.h * 0.5f;
constexpr float IconLift = 12;
constexpr float IconGrowth = 1.12f;
constexpr float IconSeconds = 0.15f;
constexpr const char* IconRest = "Rest";
constexpr const char* IconUp = "Up";
constexpr const char* IconDown = "Down";

// A tab screen pops in from slightly smaller; it goes at once.
constexpr float PageFrom = 0.92f;
constexpr float PageSeconds = 0.18f;
constexpr const char* PageHidden = "Hidden";
constexpr const char* PageShown = "Shown";

// Moves height and scale together between two keys, at 0 and at IconSeconds. IconRestY is 41 + 48
// = 89, so "Up" goes from 89 to 101 while the scale grows from 1 to 1.12, and "Down" runs the same
// way back.
std::shared_ptr<engine::AnimationClip> IconMove(const char* name, float fromY, float toY, float fromScale,
                                                float toScale) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->Add("", engine::AnimatedProperty::AnchoredPositionY, {{0, fromY}, {IconSeconds, toY}})
        .LocalScale("", {{0, {fromScale, fromScale, 1}}, {IconSeconds, {toScale, toScale, 1}}});
    return clip;
}

void AnimateIcon(engine::GameObject& icon) {
    auto* animator = icon.AddComponent<engine::Animator>();
    // Unscaled time keeps the icon moving while the game time is paused or slowed down.
    animator->unscaledTime = true;
    const float up = IconRestY + IconLift;
    // "Rest" has equal values at both ends, so it holds the icon still. "Down" starts where "Up"
    // ends; if the two differed, the icon would jump on being unselected.
    animator->AddState(IconRest, IconMove(IconRest, IconRestY, IconRestY, 1, 1))
        .AddState(IconUp, IconMove(IconUp, IconRestY, up, 1, IconGrowth))
        .AddState(IconDown, IconMove(IconDown, up, IconRestY, IconGrowth, 1))
        .AddTransition("", game::NavigationBar::SelectTrigger, IconUp)
        .AddTransition("", game::NavigationBar::UnselectTrigger, IconDown);
}

// The half added to the index gives the middle of the tab's slot: index 2 has its centre at 216 *
// 2.5 = 540, the middle of the bar, and its face starts at 440.
engine::Button* TabButton(engine::GameObject* bar, size_t index) {
    const float centre = TabWidth * (static_cast<float>(index) + 0.5f);
    engine::Image* face = ui::Picture(bar, "Tab" + std::to_string(index),
                                      {centre + TabFace.x, TabFace.y, TabFace.w, TabFace.h}, TabSprite);
    engine::GameObject* tab = &face->GetGameObject();
    auto* button = tab->AddComponent<engine::Button>();
    button->targetGraphic = face;
    engine::Image* icon = ui::Picture(tab, game::NavigationBar::IconChild, Icon, Tabs[index].icon);
    // The face is the button's graphic, so the icon in front of it must not take the taps.
    icon->raycastTarget = false;
    AnimateIcon(icon->GetGameObject());
    // The icon and the label are named with constants of the NavigationBar class, so that class
    // can address them by the same names.
    engine::Text* label = ui::LocalizedLabel(tab, game::NavigationBar::HeaderChild, Header,
                                             ui::TextStyle::Small, Tabs[index].label);
    label->bold = true;
    label->color = engine::Color::White();
    label->GetGameObject().SetActive(false);
    return button;
}

// A missing canvas, bar object or component passes on as null, so all three cases end in the same
// logged error and a null result that callers must check.
game::NavigationBar* FindBar(engine::Scene& scene) {
    engine::GameObject* root = scene.FindRoot(BarCanvas);
    engine::GameObject* bar = root ? root->Find(BarName) : nullptr;
    game::NavigationBar* manager = bar ? bar->GetComponent<game::NavigationBar>() : nullptr;
    if (!manager) engine::Log::Error("The scene has no navigation bar yet");
    return manager;
}

// Both clips send their event at time 0. For "Shown" this means that the page is told to show at
// the start of the growth from 0.92 to 1, not after it.
void AnimatePage(engine::GameObject* root, const engine::GameObject& window) {
    root->AddComponent<game::NavigationBarPage>();
    auto hidden = std::make_shared<engine::AnimationClip>(PageHidden);
    hidden->Event(0, game::NavigationBarPage::HideEvent);
    auto shown = std::make_shared<engine::AnimationClip>(PageShown);
    // The track addresses the window by name below the root that carries the animator, so the
    // window has to be a child of that root and keep its name.
    shown->LocalScale(window.Name(), {{0, {PageFrom, PageFrom, 1}}, {PageSeconds, {1, 1, 1}}})
        .Event(0, game::NavigationBarPage::ShowEvent);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    animator->AddState(PageHidden, hidden)
        .AddState(PageShown, shown)
        .AddTransition("", game::NavigationBar::ShowTrigger, PageShown)
        .AddTransition("", game::NavigationBar::HideTrigger, PageHidden);
}
}  // namespace

void NavigationBar(engine::GameObject* canvas) {
    engine::GameObject* root = ui::CanvasRoot(*canvas->GetScene(), BarCanvas, NavigationBarOrder);
    engine::GameObject* bar = &ui::Picture(root, BarName, Bar, "ui/navbar.svg")->GetGameObject();
    auto* manager = bar->AddComponent<game::NavigationBar>();
    manager->tabSpriteNormal = ui::LoadSprite(TabSprite);
    manager->tabSpriteSelected = ui::LoadSprite(SelectedTabSprite);
    // Pushed in table order, so an index into tabs is also an index into Tabs. The other fields
    // stay empty here; TabScreen fills in the screen later.
    for (size_t i = 0; i < Tabs.size(); ++i) manager->tabs.push_back({TabButton(bar, i), {}, {}, {}});
}

// Checks the bar and the index before anything is added, so a failed call leaves the root
// unchanged. AnimatePage must come before the animator is read, because it is what adds it.
game::NavigationBar* TabScreen(engine::GameObject* root, const engine::GameObject& window, int tab) {
    game::NavigationBar* bar = FindBar(*root->GetScene());
    if (!bar || tab < 0 || tab >= static_cast<int>(bar->tabs.size())) return nullptr;
    AnimatePage(root, window);
    bar->tabs[tab].screen = root->GetComponent<engine::Animator>();
    return bar;
}

// Returns null for an index outside the bar's tabs, as well as when there is no bar.
engine::GameObject* NavigationTabButton(engine::Scene& scene, int tab) {
    game::NavigationBar* bar = FindBar(scene);
    if (!bar || tab < 0 || tab >= static_cast<int>(bar->tabs.size())) return nullptr;
    return &bar->tabs[tab].button->GetGameObject();
}

void BackToMainTab(engine::Button& close) {
    // The bar is looked up when the button is clicked, not while it is wired.
    close.onClick.AddPersistentListener(
        [] { game::NavigationBar::Instance()->SelectTab(game::NavigationBar::MainTab); });
}

}  // namespace game::screens
