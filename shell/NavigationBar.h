#pragma once
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "shell/NavigationTab.h"

namespace game {

// The bottom bar: one of five tabs is selected and its screen shown; the wheel, missions, tab 3 and
// rating tabs stay shut behind a toast until their building or the player's level lets them open.
// Nothing is stored: every start begins on the main tab.
class NavigationBar : public Singleton<NavigationBar> {
public:
    static constexpr int RouletteTab = 0;
    static constexpr int MissionsTab = 1;
    static constexpr int MainTab = 2;
    static constexpr int Tab3 = 3;
    static constexpr int RatingTab = 4;
    static constexpr int NoTab = -1;

    static inline const char* const HeaderChild = "Text";
    static inline const char* const IconChild = "Icon";
    static inline const char* const SelectTrigger = "select";
    static inline const char* const UnselectTrigger = "unselect";
    static inline const char* const ShowTrigger = "show";
    static inline const char* const HideTrigger = "hide";
    static inline const char* const RouletteLockedKey = "Wheel of fortune not built";
    static inline const char* const MissionsLockedKey = "Command post not built";
    static inline const char* const Tab3LockedKey = "Will open at level";
    static inline const char* const Tab3LockedSuffix = " 2";
    static inline const char* const RatingLockedKey = "Not built rating building";

    std::vector<NavigationTab> tabs;
    int currentTab = NoTab;
    std::shared_ptr<const engine::Sprite> tabSpriteNormal;
    std::shared_ptr<const engine::Sprite> tabSpriteSelected;
    engine::Event<> onTabChanged;

    void Start() override;

    void SelectTab(int tab);
    int GetCurrentTab() const { return currentTab; }
    engine::Event<>& GetOnTabChanged() { return onTabChanged; }

    void OnRouletteTab();
    void OnMissionsTab();
    void OnMainTab();
    void OnTab3();
    void OnRatingTab();

private:
    void TakeTabParts();
    void ListenToButtons();
    void Deselect(NavigationTab& tab);
    void Select(NavigationTab& tab);
    void SwitchScreens(NavigationTab* old, NavigationTab& next);
    void SelectOrRefuse(int tab, bool open, const char* refusalKey);
    static void Refuse(const std::string& text);
};

}  // namespace game
