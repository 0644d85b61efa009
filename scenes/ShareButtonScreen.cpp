#include "core/LocElement.h"
#include "core/TextKeys.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/NativeShare.h"
#include "services/ScreenShot.h"

namespace game::screens {
namespace {
// The settings window's top-left corner, mirroring its close button.
constexpr ui::Rect Button{30, 1550, 100, 100};

const LocElement* Row(const GameData& data, const char* key) {
    for (const LocElement& e : data.texts)
        if (e.key == key) return &e;
    return nullptr;
}

// The texts come from the text table, which holds both languages side by side.
void TakeTexts(NativeShare& share, const GameData& data) {
    if (const LocElement* text = Row(data, texts::share::Text)) {
        share.rusText = text->rusText;
        share.engText = text->engText;
    }
    if (const LocElement* title = Row(data, texts::share::Title)) {
        share.rusTitle = title->rusText;
        share.engTitle = title->engText;
    }
}
}  // namespace

void ShareButton(engine::Scene& scene, engine::GameObject* window, const GameData& data) {
    // On its own object, so that closing the window never cuts a share short.
    auto* share = scene.CreateObject("NativeShare")->AddComponent<NativeShare>();
    share->shareButton = ui::RoundButton(window, "Share", Button, ui::palette::Good, "ui/icon_share.svg");
    share->appLink = data.links.storeUrl;
    TakeTexts(*share, data);
    scene.CreateObject("ScreenShot")->AddComponent<ScreenShot>();
}

}  // namespace game::screens
