/*
 * Builds the missions tab: a dimmed window with one row per configured mission, a
 * MissionController that collects the rows' components, a badge on the navigation tab and the
 * achievements button, which is returned to the caller. Rows are created on top of each other and
 * get their real places from StackShownRows, which runs when the tab changes and when a reward is
 * claimed. The navigation bar has to exist before Missions runs, because both the badge and the
 * tab wiring look it up in the scene.
 */
#include <array>

#include "buildings/Mission3Ads.h"
#include "buildings/Mission5Buy.h"
#include "buildings/Mission5Merge.h"
#include "buildings/MissionController.h"
#include "buildings/MissionMaxBoost.h"
#include "core/TextKeys.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/NavigationBar.h"

namespace game::screens {
namespace {
constexpr const char* AllDoneKey = "Missions.AllDone";
constexpr const char* PremiumIcon = "ui/icon_gem.svg";
constexpr const char* MoneyIcon = "ui/icon_coin.svg";

// The large window of the style guide.
constexpr ui::Rect Panel{40, 300, 1000, 1340};
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Close{950, 1550, 100, 100};
constexpr ui::Rect AllDone{100, 1000, 880, 160};
constexpr ui::Rect AchievementsOpener{240, 380, 600, 130};

// Today's rows stack from the top of the panel; the others stay hidden.
constexpr float RowX = 80, RowWidth = 920, RowHeight = 200, RowGap = 16, TopRowY = 1340;
// From here to ClaimRect the coordinates are relative to a row, not to the window. Trough and
// Count are nested one level deeper in ProgressGroup, CheckIcon and CompleteText in CompleteMark;
// Count ends at 415 + 155 = 570, the full width of its group.
constexpr ui::Rect RowTitle{30, 116, 570, 60};
constexpr ui::Rect ProgressGroup{30, 30, 570, 60};
constexpr ui::Rect Trough{0, 8, 400, 44};
constexpr ui::Rect Count{415, 0, 155, 60};
// The same rectangle as ProgressGroup, so the completion mark and the progress overlap if both are
// visible.
constexpr ui::Rect CompleteMark{30, 30, 570, 60};
constexpr ui::Rect CheckIcon{0, 0, 60, 60};
constexpr ui::Rect CompleteText{72, 0, 498, 60};
constexpr ui::Rect RewardIcon{620, 128, 56, 56};
constexpr ui::Rect RewardText{684, 124, 216, 64};
constexpr ui::Rect ClaimRect{620, 16, 280, 100};
constexpr float TitleSize = 44;

// Sits on the missions tab's top-right corner.
constexpr ui::Rect Badge{136, 96, 60, 60};
constexpr const char* BadgeName = "NewMissionsBadge";
constexpr const char* BadgeMark = "!";

// Pairs a mission kind from the config with the function that adds its component to a row.
struct KindSpec {
    MissionsConfig::Kind kind;
    MissionDaily* (*add)(engine::GameObject&);
};
// Gives the different mission classes one function signature, so they fit into a single table. The
// T* converts to MissionDaily*, so T must derive from MissionDaily.
template <class T>
MissionDaily* Add(engine::GameObject& o) {
    return o.AddComponent<T>();
}
constexpr std::array<KindSpec, 4> Kinds = {{
    {MissionsConfig::Kind::Ads, &Add<Mission3Ads>},
    {MissionsConfig::Kind::Buy, &Add<Mission5Buy>},
    {MissionsConfig::Kind::Merge, &Add<Mission5Merge>},
    {MissionsConfig::Kind::MaxBoost, &Add<MissionMaxBoost>},
}};

// Takes the first entry of Kinds with a matching kind and returns null if there is none.
// MissionRow writes to the result straight away, so a kind used in the config needs its entry in
// the table.
MissionDaily* AddKind(engine::GameObject& row, MissionsConfig::Kind kind) {
    for (const KindSpec& spec : Kinds)
        if (spec.kind == kind) return spec.add(row);
    return nullptr;
}

// The count starts empty. The mission keeps pointers to the fill and the text, which is how it can
// update them later.
void Progress(engine::GameObject* row, MissionDaily& mission) {
    engine::GameObject* group = ui::Node(row, "Progress", ProgressGroup);
    mission.progressFill = ui::ProgressBar(group, "Trough", "Fill", Trough);
    mission.progressText =
        ui::Tinted(ui::Label(group, "Count", Count, ui::TextStyle::Body, "", engine::TextAnchor::MiddleLeft));
}

void Completion(engine::GameObject* row, MissionDaily& mission) {
    engine::GameObject* mark = ui::Node(row, "Complete", CompleteMark);
    ui::Picture(mark, "Check", CheckIcon, "ui/icon_check.svg");
    ui::Tinted(ui::LocalizedLabel(mark, "Text", CompleteText, ui::TextStyle::Button,
                                  texts::achievements::Complete, engine::TextAnchor::MiddleLeft),
               ui::palette::Good);
    // The mission gets the group rather than the icon or the text, so one switch shows or hides
    // both.
    mission.completeMark = mark;
}

void Reward(engine::GameObject* row, MissionDaily& mission) {
    // The coin is the initial sprite; the controller is given both the gem and the coin sprite.
    mission.rewardIcon = ui::Picture(row, "RewardIcon", RewardIcon, MoneyIcon);
    mission.rewardText = ui::Tinted(
        ui::Label(row, "RewardText", RewardText, ui::TextStyle::Button, "", engine::TextAnchor::MiddleLeft));
    mission.claimButton = ui::MakeButton(row, "Claim", ClaimRect, ui::palette::Good, texts::common::Claim);
}

// The mission component is added right after the row's picture, because Progress, Completion and
// Reward store their widgets in it. The row starts at TopRowY like all its siblings, and
// StackShownRows spreads them out. The mission key also serves as the row's object name.
MissionDaily* MissionRow(engine::GameObject* list, const MissionsConfig::Mission& m) {
    engine::GameObject* row =
        &ui::Picture(list, m.missionKey, {RowX, TopRowY, RowWidth, RowHeight}, "ui/panel_inset.svg")
             ->GetGameObject();
    MissionDaily* mission = AddKind(*row, m.kind);
    mission->missionKey = m.missionKey;
    mission->targetCount = m.targetCount;
    mission->rewardKind = m.rewardKind;
    mission->rewardAmount = m.rewardAmount;
    ui::Tinted(ui::LocalizedLabel(row, "Title", RowTitle, ui::TextStyle::Button, m.title,
                                  engine::TextAnchor::MiddleLeft))
        ->fontSize = TitleSize;
    Progress(row, *mission);
    Completion(row, *mission);
    Reward(row, *mission);
    return mission;
}

// Which rows are shown is known only once the day's pair is drawn, so they are placed on opening.
void StackShownRows(engine::GameObject* list, engine::GameObject* allDone) {
    // The bottom edge of the next shown row. It drops by 200 + 16 = 216 per shown row: 1340, 1124,
    // 908.
    float y = TopRowY;
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        engine::GameObject* row = list->GetChild(i);
        // Skipped before y changes, so a hidden row leaves no gap.
        if (!row->ActiveSelf()) continue;
        // Place is given the row's centre, while y is its bottom edge: the first row goes to (80 +
        // 460, 1340 + 100) = (540, 1440).
        row->GetComponent<engine::RectTransform>()->Place(
            {0, 0}, {RowX + RowWidth * 0.5f, y + RowHeight * 0.5f}, {RowWidth, RowHeight});
        y -= RowHeight + RowGap;
    }
    // y still has its starting value exactly when no row was shown, which includes an empty list.
    // The exact float comparison works because y is untouched in that case.
    allDone->SetActive(y == TopRowY);
}

// Returns null after logging if the bar or the tab cannot be found; Controller stores that null as
// the badge, and the rest of the screen is still built.
engine::GameObject* NewMissionsBadge(engine::GameObject* canvas) {
    engine::GameObject* tab = NavigationTabButton(*canvas->GetScene(), game::NavigationBar::MissionsTab);
    if (!tab) {
        engine::Log::Error("The missions badge has no tab");
        return nullptr;
    }
    engine::Image* badge = ui::Picture(tab, BadgeName, Badge, "ui/round_button.svg", ui::palette::Bad);
    // The badge lies over the tab button, so it must let taps through to it.
    badge->raycastTarget = false;
    ui::Label(&badge->GetGameObject(), "Text", {0, 4, Badge.w, Badge.h}, ui::TextStyle::Counter, BadgeMark);
    return &badge->GetGameObject();
}

// Puts the controller on a scene object of its own, apart from the window, whose canvas Missions
// disables at the end. The canvas parameter serves to reach the scene that holds the navigation
// bar.
MissionController& Controller(engine::Scene& scene, engine::GameObject* canvas) {
    auto* controller = scene.CreateObject("MissionController")->AddComponent<MissionController>();
    controller->premiumIcon = ui::LoadSprite(PremiumIcon);
    controller->moneyIcon = ui::LoadSprite(MoneyIcon);
    controller->newMissionsBadge = NewMissionsBadge(canvas);
    return *controller;
}

// The bar redraws the missions before it opens this tab; the rows are laid out again at every change
// of tab, so they are in place when it shows.
void WireOpenAndClose(engine::GameObject* root, engine::GameObject* window, engine::GameObject* list,
                      engine::GameObject* allDone) {
    // The listener belongs to the bar, not to this window, so it holds references and tests both
    // before using them.
    engine::Ref<engine::GameObject> rows(list), done(allDone);
    // TabScreen also registers the root's animator as this tab's screen. If it returns null, no
    // listener is added, but the close button is wired all the same.
    if (game::NavigationBar* bar = TabScreen(root, *window, game::NavigationBar::MissionsTab))
        bar->GetOnTabChanged().AddPersistentListener([rows, done] {
            if (rows && done) StackShownRows(rows.Get(), done.Get());
        });
    BackToMainTab(*ui::CloseButton(window, Close));
}
}  // namespace

engine::Button& Missions(engine::Scene& scene, engine::GameObject* canvas, const GameData& data) {
    engine::GameObject* root = ui::CanvasRoot(scene, "Missions", TabScreenOrder);
    engine::GameObject* window = ui::DimmedWindow(root, "MissionsWindow", ui::BelowTopBar);
    ui::Picture(window, "Panel", Panel, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", Title, ui::TextStyle::Header, texts::missions::Title);
    engine::GameObject* allDone =
        &ui::Tinted(ui::LocalizedLabel(window, "AllDone", AllDone, ui::TextStyle::Body, AllDoneKey),
                    ui::palette::TextMuted)
             ->GetGameObject();
    engine::GameObject* list = ui::FullScreen(window, "List");
    // Created before the loop, because the rows are added to its list as they are built.
    MissionController& controller = Controller(scene, canvas);
    // The config order becomes the child order of the list, and so the order of the shown rows
    // from top to bottom.
    for (const MissionsConfig::Mission& m : data.missions.missions) {
        MissionDaily* mission = MissionRow(list, m);
        controller.missions.push_back(mission);
        // Lays the rows out again after a claim, so that a row hidden by then leaves no gap and
        // the all-done text can appear.
        mission->GetOnRewardClaimed().AddPersistentListener(
            [rows = engine::Ref<engine::GameObject>(list), done = engine::Ref<engine::GameObject>(allDone)] {
                StackShownRows(rows.Get(), done.Get());
            });
    }
    engine::Button* opener =
        ui::MakeButton(window, "OpenAchievements", AchievementsOpener, ui::palette::Action,
                       texts::navigation::Achievements, "ui/icon_trophy.svg");
    auto* screen = root->GetComponent<engine::Canvas>();
    WireOpenAndClose(root, window, list, allDone);
    // Disables the canvas component and leaves the object active, so the tab starts out invisible
    // while the root's other components stay in place.
    screen->SetEnabled(false);
    return *opener;
}

}  // namespace game::screens
