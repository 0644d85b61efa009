/*
 * Turns clicks on the tab buttons into a change of tab or a refusal toast. Start finds the parts
 * of each button, adds the click handlers and selects the main tab. A handler checks its
 * condition, if it has one, and ends in SelectTab or Refuse. SelectTab restyles both tabs, swaps
 * their screens, records the index and then invokes onTabChanged. The locks are checked in the
 * handlers alone, so a direct call to SelectTab opens a tab whatever its building or level.
 */
#include "shell/NavigationBar.h"

#include <array>
#include <string>

#include "buildings/BuildMission.h"
#include "buildings/BuildRating.h"
#include "buildings/BuildRoulette.h"
#include "buildings/MissionController.h"
#include "core/LevelManager.h"
#include "core/LocalizationBase.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "services/Notifications.h"

namespace game {
namespace {
// Click handlers of tabs 0 to 4.
constexpr std::array<void (NavigationBar::*)(), 5> Handlers = {
    &NavigationBar::OnRouletteTab, &NavigationBar::OnMissionsTab, &NavigationBar::OnMainTab,
    &NavigationBar::OnTab3,        &NavigationBar::OnRatingTab,
};

// An absent building counts as not built.
template <class T>
bool Built(const T* building) {
    return building && building->GetLevel() != 0;
}

void ShowSprite(const NavigationTab& tab, const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!tab.button) return;
    if (auto* image = tab.button->GetComponent<engine::Image>()) image->sprite = sprite;
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void ShowHeader(const NavigationTab& tab, bool shown) {
    if (tab.header) tab.header->SetActive(shown);
}
}  // namespace

void NavigationBar::Start() {
    // The parts come first because SelectTab reaches the header and the icon's animator through
    // them.
    TakeTabParts();
    ListenToButtons();
    SelectTab(MainTab);
}

void NavigationBar::TakeTabParts() {
    for (NavigationTab& tab : tabs) {
        if (!tab.button) continue;
        engine::GameObject& button = tab.button->GetGameObject();
        tab.header = button.Find(HeaderChild);
        engine::GameObject* icon = button.Find(IconChild);
        tab.AnimatorIcon = icon ? icon->GetComponent<engine::Animator>() : nullptr;
    }
}

void NavigationBar::ListenToButtons() {
    // A tab's position in the list picks its handler. Both sizes bound the loop: of seven tabs the
    // last two would get no listener, and with three tabs the last two handlers go unused.
    for (size_t i = 0; i < tabs.size() && i < Handlers.size(); ++i)
        if (tabs[i].button) tabs[i].button->onClick.AddListener(*this, [this, i] { (this->*Handlers[i])(); });
}

void NavigationBar::SelectTab(int tab) {
    // Choosing the open tab again restarts no animation and raises no event. In Start currentTab
    // is normally still NoTab, so selecting tab 2 passes this test.
    if (tab == currentTab) return;
    if (tab < 0 || tab >= static_cast<int>(tabs.size())) {
        engine::Log::Error("The navigation bar has no tab " + std::to_string(tab));
        return;
    }
    // NoTab is -1 and must not be used as an index; the first selection has no old tab to deselect
    // or hide.
    NavigationTab* old = currentTab == NoTab ? nullptr : &tabs[currentTab];
    NavigationTab& next = tabs[tab];
    if (old) Deselect(*old);
    Select(next);
    SwitchScreens(old, next);
    // Set before the event, so a listener that calls GetCurrentTab gets the new tab.
    currentTab = tab;
    onTabChanged.Invoke();
}

void NavigationBar::Deselect(NavigationTab& tab) {
    Trigger(tab.AnimatorIcon, UnselectTrigger);
    ShowSprite(tab, tabSpriteNormal);
    ShowHeader(tab, false);
}

void NavigationBar::Select(NavigationTab& tab) {
    Trigger(tab.AnimatorIcon, SelectTrigger);
    ShowSprite(tab, tabSpriteSelected);
    ShowHeader(tab, true);
}

// The new screen must draw above the one it replaces while that one plays its hiding.
void NavigationBar::SwitchScreens(NavigationTab* old, NavigationTab& next) {
    engine::Animator* oldScreen = old ? old->screen.Get() : nullptr;
    // A tab without a screen only hides the old one, if there is one.
    if (!next.screen) {
        if (oldScreen) oldScreen->SetTrigger(HideTrigger);
        return;
    }
    if (oldScreen) {
        engine::GameObject& incoming = next.screen->GetGameObject();
        const int below = oldScreen->GetGameObject().SiblingIndex();
        // With the old screen at index 4 and the new one at 1, the new one is set to 4; at 6 it is
        // already above and keeps its place.
        if (incoming.SiblingIndex() < below) incoming.SetSiblingIndex(below);
        oldScreen->SetTrigger(HideTrigger);
    }
    next.screen->SetTrigger(ShowTrigger);
}

void NavigationBar::OnRouletteTab() {
    SelectOrRefuse(RouletteTab, Built(BuildRoulette::Instance()), RouletteLockedKey);
}

// The missions are redrawn before the tab opens, so a new day's pair shows at once.
void NavigationBar::OnMissionsTab() {
    if (!Built(BuildMission::Instance())) {
        Refuse(LocalizationBase::GetText(MissionsLockedKey));
        return;
    }
    for (const engine::Ref<MissionDaily>& mission : MissionController::Instance()->missions)
        if (mission) mission->Refresh();
    SelectTab(MissionsTab);
}

void NavigationBar::OnMainTab() {
    SelectTab(MainTab);
}

void NavigationBar::OnTab3() {
    // The number is joined on after the lookup, so it does not depend on the translated text.
    if (LevelManager::Instance()->level > LevelManager::FirstLevel)
        SelectTab(Tab3);
    else
        Refuse(LocalizationBase::GetText(Tab3LockedKey) + Tab3LockedSuffix);
}

// The rating hall is never built, so this tab always refuses.
void NavigationBar::OnRatingTab() {
    SelectOrRefuse(RatingTab, Built(BuildRating::Instance()), RatingLockedKey);
}

// The key is looked up only on refusal, and a refusal leaves the current tab selected.
void NavigationBar::SelectOrRefuse(int tab, bool open, const char* refusalKey) {
    if (open)
        SelectTab(tab);
    else
        Refuse(LocalizationBase::GetText(refusalKey));
}

void NavigationBar::Refuse(const std::string& text) {
    Notifications::Instance()->ShowMessage(text);
}

}  // namespace game
