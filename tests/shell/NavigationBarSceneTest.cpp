/*
 * Plays the navigation bar in the real game scene, with its actual screens, texts and locks. Tests
 * seed the store first and then open the game, since the buildings and the level are read from it.
 * TapTab taps by object name and returns the toast, while ShownScreen tells which tab screens have
 * an enabled canvas, named by the component they hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "boosters/ScreenRoulette.h"
#include "buildings/BuildGarage.h"
#include "buildings/MissionController.h"
#include "buildings/MissionDaily.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "services/Notifications.h"
#include "shell/NavigationBar.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::NavigationBar;

// The screen may be null just where a test does not compare it, as in the list of refusals;
// compared with a string it must be real text, with "" for no screen.
struct TabCase {
    int tab;
    // The canvas the tab opens, or none.
    const char* screen;
    // Empty means that the tap is accepted and raises no toast.
    std::string refusal;
};

// The real game scene once its loading overlay has gone; the store can be seeded before it opens.
class NavigationBarInGame : public scenetest::GameFixture {
protected:
    void Seed(const char* key, int value) { Store().SetInt(std::string(game::StoreKeyPrefix) + key, value); }
    // Everything the locked tabs wait for, except the rating hall, which is never built.
    void SeedAllBuilt() {
        Seed(game::keys::BuildRouletteLevel, 1);
        Seed(game::keys::BuildMissionLevel, 1);
        // Level 2 is what Tab3 waits for; its refusal ends in the same number.
        Seed(game::keys::CurrentLevel, 2);
    }
    // What the tab screens shown hold ("wheel", "missions", "buildings"), or "" for none.
    std::string ShownScreen() {
        // Names are joined, so two screens open at once give something like "wheelmissions" and
        // fail the comparison.
        std::string shown;
        for (const game::NavigationTab& tab : Bar()->tabs)
            if (tab.screen && tab.screen->GetComponent<engine::Canvas>()->IsEnabled())
                shown += Holds(tab.screen->GetGameObject());
        return shown;
    }
    static std::string Holds(const engine::GameObject& screen) {
        using Probe = bool (*)(const engine::GameObject&);
        // The lambdas capture nothing and so convert to plain function pointers, which lets one
        // array hold them all.
        const std::pair<const char*, Probe> kinds[] = {
            {"wheel",
             [](const engine::GameObject& o) {
                 return !!o.GetComponentInChildren<game::ScreenRoulette>(true);
             }},
            {"missions",
             [](const engine::GameObject& o) {
                 return !!o.GetComponentInChildren<game::MissionDaily>(true);
             }},
            {"buildings",
             [](const engine::GameObject& o) { return !!o.GetComponentInChildren<game::BuildGarage>(true); }},
        };
        for (const auto& [name, holds] : kinds)
            if (holds(screen)) return name;
        // A shown screen of no known kind still gives text, so it cannot pass for no screen.
        return "?";
    }
    // Taps the tab with no toast up; returns the toast it raised, if any.
    std::string TapTab(int tab) {
        // A refusal is dropped while another toast is up, so the old one has to go first.
        game::Notifications::Instance()->HideMessage();
        engine::Text* text = Find("Toasts")->Find("MessagePanel/Text")->GetComponent<engine::Text>();
        // Hiding the toast may leave its words in the label; clearing them ensures that the
        // returned text comes from this tap.
        text->text.clear();
        Tap("Tab" + std::to_string(tab));
        Step(20);
        return text->text;
    }
    static std::string Text(const char* key) { return game::LocalizationBase::GetText(key); }
    NavigationBar* Bar() { return NavigationBar::Instance(); }
};

TEST_F(NavigationBarInGame, AFreshGameRefusesEveryTabButTheMainOneWithItsToast) {
    OpenGame();
    EXPECT_EQ(Bar()->GetCurrentTab(), NavigationBar::MainTab);
    EXPECT_TRUE(Find("Tab2")->Find(NavigationBar::HeaderChild)->ActiveSelf());
    const TabCase refused[] = {
        {NavigationBar::RouletteTab, nullptr, Text(NavigationBar::RouletteLockedKey)},
        {NavigationBar::MissionsTab, nullptr, Text(NavigationBar::MissionsLockedKey)},
        {NavigationBar::Tab3, nullptr, Text(NavigationBar::Tab3LockedKey) + " 2"},
        {NavigationBar::RatingTab, nullptr, Text(NavigationBar::RatingLockedKey)},
    };
    for (const TabCase& c : refused) {
        // Guards the next check: with a missing text, an empty refusal would match a tap that
        // raised no toast.
        ASSERT_FALSE(c.refusal.empty()) << c.tab;
        EXPECT_EQ(TapTab(c.tab), c.refusal) << c.tab;
        EXPECT_EQ(Bar()->GetCurrentTab(), NavigationBar::MainTab) << c.tab;
        EXPECT_EQ(ShownScreen(), "") << c.tab;
    }
}

TEST_F(NavigationBarInGame, OpenTabsSwitchStraightFromScreenToScreenAndARestartBeginsOnTheMainTab) {
    SeedAllBuilt();
    OpenGame();
    const TabCase walk[] = {
        {NavigationBar::RouletteTab, "wheel", ""},
        {NavigationBar::MissionsTab, "missions", ""},
        {NavigationBar::Tab3, "buildings", ""},
        {NavigationBar::RouletteTab, "wheel", ""},
        {NavigationBar::MainTab, "", ""},
        {NavigationBar::MissionsTab, "missions", ""},
        {NavigationBar::RatingTab, "missions", Text(NavigationBar::RatingLockedKey)},
    };
    for (const TabCase& c : walk) {
        EXPECT_EQ(TapTab(c.tab), c.refusal) << c.tab;
        EXPECT_EQ(ShownScreen(), c.screen) << c.tab;
        // The one refused tap in the walk comes right after the missions tab, which must therefore
        // stay selected.
        const int selected = c.refusal.empty() ? c.tab : NavigationBar::MissionsTab;
        for (int i = 0; i <= NavigationBar::RatingTab; ++i)
            EXPECT_EQ(Find("Tab" + std::to_string(i))->Find(NavigationBar::HeaderChild)->ActiveSelf(),
                      i == selected)
                << c.tab << " " << i;
    }
    // The game is reopened with the missions screen still up, so the main tab is not simply left
    // over from the last tap.
    OpenGame();
    EXPECT_EQ(Bar()->GetCurrentTab(), NavigationBar::MainTab);
    EXPECT_EQ(ShownScreen(), "");
}

TEST_F(NavigationBarInGame, TheMissionsTabRedrawsTodaysMissionsBeforeItOpens) {
    SeedAllBuilt();
    OpenGame();
    game::MissionDaily* shown = nullptr;
    // A target above 1 is needed for a part-filled bar: 1 of 4 gives 0.25, whereas 1 of 1 would be
    // full.
    for (const engine::Ref<game::MissionDaily>& m : game::MissionController::Instance()->missions)
        if (m && m->GetGameObject().ActiveSelf() && m->targetCount > 1) shown = m.Get();
    ASSERT_NE(shown, nullptr);
    // A count that moved while the screen was shut, with no redraw of its own.
    shown->currentCount = 1;
    TapTab(NavigationBar::MissionsTab);
    ASSERT_EQ(ShownScreen(), "missions");
    EXPECT_FLOAT_EQ(shown->progressFill->FillAmount(), 1.0f / static_cast<float>(shown->targetCount));
}

TEST_F(NavigationBarInGame, AScreensCloseButtonGoesBackToTheMainTabSoTheTabOpensAgain) {
    SeedAllBuilt();
    OpenGame();
    TapTab(NavigationBar::Tab3);
    ASSERT_EQ(ShownScreen(), "buildings");
    // Selecting the tab that is already selected does nothing. If closing hid the screen without
    // going back to the main tab, the bar would still count Tab3 as selected and the next tap
    // could not reopen it.
    TapObject(Find("Buildings")->Find("BuildingsWindow/Close"));
    EXPECT_EQ(Bar()->GetCurrentTab(), NavigationBar::MainTab);
    EXPECT_EQ(ShownScreen(), "");
    TapTab(NavigationBar::Tab3);
    EXPECT_EQ(ShownScreen(), "buildings");
}

}  // namespace
