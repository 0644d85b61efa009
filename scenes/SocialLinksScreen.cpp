/*
 * Adds two round social buttons to the start menu's row and hands them, with their links from the
 * game data, to a SocialLink component on the same full-screen object.
 */
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/SocialLink.h"

namespace game::screens {
namespace {
// Between the start menu's link and info buttons, on their row.
constexpr ui::Rect First{367, 260, 120, 120};
// The row is evenly spaced: the first button ends at 487, 106 before this one, which ends at 713,
// 107 before the info button.
constexpr ui::Rect Second{593, 260, 120, 120};
}  // namespace

void SocialLinks(engine::GameObject* parent, const GameData& data) {
    engine::GameObject* row = ui::FullScreen(parent, "SocialLink");
    auto* social = row->AddComponent<SocialLink>();
    social->firstLink = data.links.socialLinkA;
    social->firstButton =
        ui::RoundButton(row, "FirstSocial", First, ui::palette::Action, "ui/icon_community.svg");
    social->secondLink = data.links.socialLinkB;
    social->secondButton =
        ui::RoundButton(row, "SecondSocial", Second, ui::palette::Action, "ui/icon_news.svg");
}

}  // namespace game::screens
