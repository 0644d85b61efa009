/*
 * Builds the achievements screen: a canvas that starts switched off, a framed window, and one row
 * per configured achievement. Each row carries an AchievementsMission, which AchievementRow
 * creates first so that Progress and Reward can store the widgets they build in it. The opener and
 * the back button then do no more than switch the canvas on and off.
 */
#include "buildings/AchievementsMission.h"
#include "core/TextKeys.h"
#include "engine/ui/Canvas.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"

namespace game::screens {
namespace {
// Above the missions screen it is opened from.
constexpr int ScreenOrder = 11;

// Rectangles are x, y, width, height with y pointing up. The panel's top is at 300 + 1340 = 1640,
// so the ribbon (1560 to 1680) straddles that edge.
constexpr ui::Rect Panel{40, 300, 1000, 1340};
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Back{950, 1550, 100, 100};

// One row per achievement, from the top down.
constexpr float RowX = 80, RowWidth = 920, RowHeight = 170, RowGap = 14, TopRowY = 1370;
// From here on positions are relative to the parent: the row, or the progress group for Trough and
// Count, which end at 312 + 148 = 460, the group's width.
constexpr ui::Rect Description{150, 96, 460, 60};
constexpr ui::Rect UnitIcon{6, 10, 150, 150};
constexpr ui::Rect ProgressGroup{150, 22, 460, 60};
constexpr ui::Rect Trough{0, 8, 300, 44};
constexpr ui::Rect Count{312, 0, 148, 60};
// The same place as ProgressGroup, so the label and the bar would overlap if shown together.
constexpr ui::Rect CompleteRect{150, 22, 460, 60};
constexpr ui::Rect RewardIcon{640, 112, 48, 48};
constexpr ui::Rect RewardText{696, 106, 204, 60};
constexpr ui::Rect ClaimRect{620, 10, 280, 92};
constexpr float DescriptionSize = 36;

void Progress(engine::GameObject* row, AchievementsMission& a) {
    engine::GameObject* group = ui::Node(row, "Progress", ProgressGroup);
    a.progressFill = ui::ProgressBar(group, "Trough", "Fill", Trough);
    a.progressText =
        ui::Tinted(ui::Label(group, "Count", Count, ui::TextStyle::Body, "", engine::TextAnchor::MiddleLeft));
    ui::Tinted(ui::LocalizedLabel(row, AchievementsMission::CompleteName, CompleteRect, ui::TextStyle::Button,
                                  texts::achievements::Complete, engine::TextAnchor::MiddleLeft),
               ui::palette::Good);
}

void Reward(engine::GameObject* row, AchievementsMission& a) {
    // The group spans the whole row, so its children keep row coordinates while icon and text can
    // be switched together. The claim button hangs on the row instead and is unaffected by hiding
    // the group.
    engine::GameObject* group = ui::Node(row, "Reward", {0, 0, RowWidth, RowHeight});
    ui::Picture(group, "RewardIcon", RewardIcon, "ui/icon_gem.svg");
    a.rewardText = ui::Tinted(ui::Label(group, "RewardText", RewardText, ui::TextStyle::Button, "",
                                        engine::TextAnchor::MiddleLeft));
    a.rewardGroup = group;
    a.claimButton = ui::MakeButton(row, "Claim", ClaimRect, ui::palette::Good, texts::common::Claim);
}

void AchievementRow(engine::GameObject* window, const AchievementsConfig::Row& data,
                    const std::shared_ptr<const engine::Sprite>& unitSprite, size_t index) {
    // Rows step down by 170 + 14 = 184: index 0 is at 1370, index 2 at 1002. Index 6 would land at
    // 266, below the panel's bottom edge of 300, so six rows fit.
    const float y = TopRowY - static_cast<float>(index) * (RowHeight + RowGap);
    engine::GameObject* row = &ui::Picture(window, "Achievement" + std::to_string(data.achievementId),
                                           {RowX, y, RowWidth, RowHeight}, "ui/panel_inset.svg")
                                   ->GetGameObject();
    auto* a = row->AddComponent<AchievementsMission>();
    a->achievementId = data.achievementId;
    a->unitLevel = data.unitLevel;
    a->rewards = data.rewards;
    auto* unit = ui::Node(row, "Unit", UnitIcon)->AddComponent<engine::Image>();
    unit->sprite = unitSprite;
    unit->preserveAspect = true;
    a->descriptionText = ui::Tinted(
        ui::Label(row, "Description", Description, ui::TextStyle::Body, "", engine::TextAnchor::MiddleLeft));
    // Set after the label is built, to replace the size its text style gave it.
    a->descriptionText->fontSize = DescriptionSize;
    Progress(row, *a);
    Reward(row, *a);
}
}  // namespace

void Achievements(engine::Scene& scene, engine::Button& opener, const GameData& data) {
    engine::GameObject* root = ui::CanvasRoot(scene, "Achievements", ScreenOrder);
    engine::GameObject* window = ui::DimmedWindow(root, "AchievementsWindow", ui::BelowTopBar);
    ui::Picture(window, "Panel", Panel, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", Title, ui::TextStyle::Header, texts::achievements::Title);
    const std::vector<AchievementsConfig::Row>& rows = data.achievements.rows;
    // A row's unitLevel is used directly as the index of its unit, so it has to be a valid
    // position in data.units.
    for (size_t i = 0; i < rows.size(); ++i)
        AchievementRow(window, rows[i], data.units[static_cast<size_t>(rows[i].unitLevel)].spriteIdle1, i);
    // The rows keep counting while the screen is hidden: only its canvas is switched off.
    auto* screen = root->GetComponent<engine::Canvas>();
    engine::Ref<engine::Canvas> target(screen);
    opener.onClick.AddPersistentListener([target] { target->SetEnabled(true); });
    ui::CloseButton(window, Back, "Back")->onClick.AddPersistentListener([target] {
        target->SetEnabled(false);
    });
    screen->SetEnabled(false);
}

}  // namespace game::screens
