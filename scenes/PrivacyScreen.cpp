#include <algorithm>

#include "core/TextKeys.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/AnalyticsBackground.h"
#include "services/PrivacyPolicyOnStart.h"

namespace game::screens {
namespace {
constexpr const char* StartWindowName = "InfoPanel";
// A banner along the bottom of the start menu, below its round buttons: it asks without blocking.
constexpr ui::Rect Banner{20, 8, 1040, 244};
constexpr ui::Rect Text{44, 116, 952, 116};
// The small type of the style guide, so that the notice fits in two or three lines.
constexpr float NoticeTextSize = 30;
// Smaller than the usual button type, so that the longer Russian labels fit three to a row.
constexpr float ButtonTextSize = 40;
constexpr const char* ButtonTextName = "Text";
constexpr float ButtonY = 24, ButtonWidth = 300, ButtonHeight = 96, FirstButtonX = 44, ButtonPitch = 326;

engine::Button* NoticeButton(engine::GameObject* panel, const char* name, int column, engine::Color tint,
                             const char* label) {
    const ui::Rect r{FirstButtonX + static_cast<float>(column) * ButtonPitch, ButtonY, ButtonWidth,
                     ButtonHeight};
    engine::Button* button = ui::MakeButton(panel, name, r, tint, label);
    button->GetGameObject().Find(ButtonTextName)->GetComponent<engine::Text>()->fontSize = ButtonTextSize;
    return button;
}

void PrivacyNotice(engine::Scene& scene, engine::GameObject* parent, const GameData& data) {
    scene.CreateObject("AnalyticsBackground")->AddComponent<AnalyticsBackground>();
    engine::GameObject* notice = ui::FullScreen(parent, "PrivacyNotice");
    engine::GameObject* panel = &ui::Picture(notice, "NoticePanel", Banner, "ui/panel.svg")->GetGameObject();
    engine::Text* text = ui::LocalizedLabel(panel, "Text", Text, ui::TextStyle::Body, texts::privacy::Text);
    text->wrap = true;
    text->fontSize = NoticeTextSize;

    auto* policy = notice->AddComponent<PrivacyPolicyOnStart>();
    policy->policyUrl = data.links.policyUrl;
    policy->noticePanel = panel;
    policy->policyButton = NoticeButton(panel, "Policy", 0, ui::palette::Action, texts::privacy::Policy);
    policy->declineButton = NoticeButton(panel, "Decline", 1, ui::palette::Bad, texts::privacy::Decline);
    policy->acceptButton = NoticeButton(panel, "Accept", 2, ui::palette::Good, texts::privacy::Accept);
    panel->SetActive(false);
}

// The start menu's windows open over all of these prompts.
void PlaceBelowWindows(engine::GameObject* canvas, engine::GameObject* prompts) {
    const auto& children = canvas->Children();
    auto window = std::find_if(children.begin(), children.end(),
                               [](const auto& child) { return child->Name() == StartWindowName; });
    if (window != children.end()) prompts->SetSiblingIndex(static_cast<int>(window - children.begin()));
}
}  // namespace

void StartPrompts(engine::Scene& scene, engine::GameObject* canvas, const GameData& data) {
    engine::GameObject* prompts = ui::FullScreen(canvas, "Prompts");
    PlaceBelowWindows(canvas, prompts);
    RatingPrompt(scene, prompts, data);
    SocialLinks(prompts, data);
    PrivacyNotice(scene, prompts, data);
}

}  // namespace game::screens
