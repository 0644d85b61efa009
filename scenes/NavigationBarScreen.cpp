#include <array>

#include "core/TextKeys.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"

namespace game::screens {
namespace {
struct Tab {
    const char* icon;
    const char* label;
};
constexpr std::array<Tab, 5> Tabs = {{
    {"ui/icon_wheel.svg", texts::navigation::Wheel},
    {"ui/icon_missions.svg", texts::navigation::Missions},
    {"ui/icon_tank.svg", texts::navigation::Main},
    {"ui/icon_buildings.svg", texts::navigation::Buildings},
    {"ui/icon_trophy.svg", texts::navigation::Rating},
}};
constexpr size_t MainTab = 2;
constexpr float TabWidth = 216;
}  // namespace

void NavigationBar(engine::GameObject* canvas) {
    engine::GameObject* bar =
        &ui::Picture(canvas, "NavigationBar", {0, 150, 1080, 170}, "ui/navbar.svg")->GetGameObject();
    for (size_t i = 0; i < Tabs.size(); ++i) {
        float centre = TabWidth * 0.5f + TabWidth * static_cast<float>(i);
        bool selected = i == MainTab;
        engine::Image* face = ui::Picture(bar, "Tab" + std::to_string(i), {centre - 100, 7, 200, 150},
                                          selected ? "ui/tab_selected.svg" : "ui/tab.svg");
        engine::GameObject* tab = &face->GetGameObject();
        tab->AddComponent<engine::Button>()->targetGraphic = face;
        float lift = selected ? 12 : 0;
        ui::Picture(tab, "Icon", {52, 41 + lift, 96, 96}, Tabs[i].icon)->raycastTarget = false;
        engine::Text* label =
            ui::LocalizedLabel(tab, "Text", {0, 4, 200, 40}, ui::TextStyle::Small, Tabs[i].label);
        label->bold = true;
        label->color = engine::Color::White();
        label->GetGameObject().SetActive(selected);
    }
}

}  // namespace game::screens
