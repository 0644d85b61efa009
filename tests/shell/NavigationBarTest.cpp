/*
 * Builds a five-tab bar by hand and checks how it switches tabs and refuses locked ones. A button
 * click passes through the lock check and may end in a toast, while SelectTab switches directly,
 * so tests use it to reach a tab without unlocking it. Animator triggers last until the next frame
 * takes them: tests read them straight after a switch and read the resulting states after a Step.
 * The changes counter records each tab change the bar announces.
 */
#include "shell/NavigationBar.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "buildings/BuildMission.h"
#include "buildings/BuildRating.h"
#include "buildings/BuildRoulette.h"
#include "core/LevelManager.h"
#include "core/LocalizationBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Notifications.h"
#include "tests/engine/EngineFixture.h"

namespace {
using game::NavigationBar;

// Also sizes the icon and screen arrays, which are indexed by tab number.
constexpr int TabCount = 5;
// Tabs 1 and 3 have screens; 0, 2 and 4 show only the bare main screen.
constexpr std::array<bool, TabCount> HasScreen = {false, true, false, true, false};

// Two states switched by a pair of triggers, so that a test can see a trigger set before the frame
// takes it.
engine::Animator* TwoStates(engine::GameObject& o, const char* on, const char* off) {
    // Off is added first and is the state an animator rests in until a trigger arrives.
    auto* animator = o.AddComponent<engine::Animator>();
    animator->AddState("Off", std::make_shared<engine::AnimationClip>("off"))
        .AddState("On", std::make_shared<engine::AnimationClip>("on"))
        .AddTransition("", on, "On")
        .AddTransition("", off, "Off");
    return animator;
}

// A bar of five tabs built as the designer would, with the buildings, the player level, the toast
// panel and the texts it reaches.
class NavigationBarTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        Load([&](engine::Scene& s) {
            // Each row holds the key, the Russian text and the English one; the expected toasts
            // below are the English ones.
            s.CreateObject("Texts")->AddComponent<game::LocalizationBase>()->entries = {
                {NavigationBar::RouletteLockedKey, "ru wheel", "en wheel"},
                {NavigationBar::MissionsLockedKey, "ru post", "en post"},
                {NavigationBar::Tab3LockedKey, "ru level", "en level"},
                {NavigationBar::RatingLockedKey, "ru rating", "en rating"},
            };
            Toasts(s);
            roulette = s.CreateObject("Roulette")->AddComponent<game::BuildRoulette>();
            mission = s.CreateObject("Mission")->AddComponent<game::BuildMission>();
            // No pointer is kept, as no test builds the rating hall.
            s.CreateObject("Rating")->AddComponent<game::BuildRating>();
            s.CreateObject("Level")->AddComponent<game::LevelManager>();
            // Screens are created in tab order, so screen 1 starts earlier in the drawing order
            // than screen 3, which the reordering test relies on.
            for (int i = 0; i < TabCount; ++i)
                if (HasScreen[i]) screens[i] = Screen(s, "Screen" + std::to_string(i));
            bar = s.CreateObject("Bar")->AddComponent<NavigationBar>();
            bar->tabSpriteNormal = normal;
            bar->tabSpriteSelected = selected;
            // The two empty members are not set by the fixture, yet HeaderShown reads the header
            // after the first frame: the bar fills it in from the tab's children. Tabs without a
            // screen pass null.
            for (int i = 0; i < TabCount; ++i) bar->tabs.push_back({Tab(s, i), {}, {}, screens[i]});
            // Added before the first frame, so the selection of the main tab at the start is
            // counted too.
            bar->GetOnTabChanged().AddListener([this] { ++changes; });
        });
        Step();
    }

    void Toasts(engine::Scene& s) {
        engine::GameObject* panel = s.CreateObject("MessagePanel");
        // The label needs this child name for the toasts to find it under the panel.
        toastText = panel->CreateChild(game::Notifications::TextChildName)->AddComponent<engine::Text>();
        auto* toasts = s.CreateObject("Toasts")->AddComponent<game::Notifications>();
        toasts->messagePanel =
            TwoStates(*panel, game::Notifications::ShowTrigger, game::Notifications::HideTrigger);
    }
    static engine::Animator* Screen(engine::Scene& s, const std::string& name) {
        return TwoStates(*s.CreateObject(name), NavigationBar::ShowTrigger, NavigationBar::HideTrigger);
    }
    engine::Button* Tab(engine::Scene& s, int i) {
        engine::GameObject* tab = s.CreateObject("Tab" + std::to_string(i));
        tab->AddComponent<engine::Image>()->sprite = normal;
        // Hidden by the designer until its tab is selected.
        tab->CreateChild(NavigationBar::HeaderChild)->SetActive(false);
        // The icon's animator is kept so that tests can read its triggers and state.
        icons[i] = TwoStates(*tab->CreateChild(NavigationBar::IconChild), NavigationBar::SelectTrigger,
                             NavigationBar::UnselectTrigger);
        return tab->AddComponent<engine::Button>();
    }

    // Builds the tab's building or raises the player to the level it waits for.
    void Unlock(int tab) {
        // The level is set on the live component, not in the store, so the very next tap sees it.
        // The rating tab has no branch here and stays locked.
        if (tab == NavigationBar::RouletteTab) roulette->level = 1;
        if (tab == NavigationBar::MissionsTab) mission->level = 1;
        if (tab == NavigationBar::Tab3) game::LevelManager::Instance()->level = 2;
    }
    const engine::Sprite* SpriteOf(int i) const {
        return bar->tabs[i].button->GetComponent<engine::Image>()->sprite.get();
    }
    bool HeaderShown(int i) const { return bar->tabs[i].header->ActiveSelf(); }
    // Taps the tab's button and lets the frame run; returns the toast shown, if any.
    std::string Tap(int i) {
        // A toast left from an earlier tap would make the bar's next refusal get lost.
        game::Notifications::Instance()->HideMessage();
        toastText->text.clear();
        bar->tabs[i].button->onClick.Invoke();
        Step();
        return toastText->text;
    }

    // Tests compare sprites by address, so all tabs have to share this one object and the selected
    // one below.
    std::shared_ptr<engine::Sprite> normal =
        std::make_shared<engine::Sprite>("normal.svg", engine::Sprite::Settings{});
    std::shared_ptr<engine::Sprite> selected =
        std::make_shared<engine::Sprite>("selected.svg", engine::Sprite::Settings{});
    std::array<engine::Animator*, TabCount> icons{};
    // Entries 0, 2 and 4 stay null, so loops over the screens must check before use.
    std::array<engine::Animator*, TabCount> screens{};
    NavigationBar* bar = nullptr;
    game::BuildRoulette* roulette = nullptr;
    game::BuildMission* mission = nullptr;
    engine::Text* toastText = nullptr;
    int changes = 0;
};

TEST_F(NavigationBarTest, TheSceneStartsOnTheMainTabWithOnlyItsHeaderAndSprite) {
    EXPECT_EQ(bar->GetCurrentTab(), NavigationBar::MainTab);
    // The one change is the bar's own selection of the main tab at the start.
    EXPECT_EQ(changes, 1);
    for (int i = 0; i < TabCount; ++i) {
        const bool main = i == NavigationBar::MainTab;
        EXPECT_EQ(HeaderShown(i), main) << i;
        EXPECT_EQ(SpriteOf(i), main ? selected.get() : normal.get()) << i;
        EXPECT_EQ(icons[i]->CurrentState(), main ? "On" : "Off") << i;
        if (screens[i]) {
            EXPECT_EQ(screens[i]->CurrentState(), "Off") << i;
        }
    }
}

TEST_F(NavigationBarTest, SwitchingHidesAndShowsOnlyTheScreensThatExist) {
    struct Case {
        int from, to;
    };
    // Screen to screen, screen to none, none to screen, none to none.
    for (Case c : {Case{1, 3}, Case{3, 2}, Case{0, 1}, Case{4, 0}}) {
        // Brings the bar to the starting tab; the Step after it uses up the triggers, so those
        // seen later belong to the second switch alone. In the second case tab 3 is already
        // selected from the first, and this call does nothing.
        bar->SelectTab(c.from);
        Step();
        const int before = changes;
        bar->SelectTab(c.to);
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(bar->GetCurrentTab(), c.to);
        // Triggers must be read before the Step at the end of the loop, which consumes them.
        EXPECT_TRUE(icons[c.from]->IsTriggerSet(NavigationBar::UnselectTrigger));
        EXPECT_TRUE(icons[c.to]->IsTriggerSet(NavigationBar::SelectTrigger));
        EXPECT_FALSE(HeaderShown(c.from));
        EXPECT_TRUE(HeaderShown(c.to));
        EXPECT_EQ(SpriteOf(c.from), normal.get());
        EXPECT_EQ(SpriteOf(c.to), selected.get());
        for (int i = 0; i < TabCount; ++i) {
            if (!screens[i]) continue;
            // From 1 to 3, screen 1 gets the hide trigger and screen 3 the show trigger; from 4 to
            // 0, neither screen gets one.
            EXPECT_EQ(screens[i]->IsTriggerSet(NavigationBar::HideTrigger), i == c.from)
                << c.from << c.to << i;
            EXPECT_EQ(screens[i]->IsTriggerSet(NavigationBar::ShowTrigger), i == c.to) << c.from << c.to << i;
        }
        Step();
    }
}

TEST_F(NavigationBarTest, SelectingTheSelectedTabAgainDoesNothing) {
    bar->SelectTab(3);
    // Clears the triggers of the first selection, which would otherwise look like the work of the
    // second.
    Step();
    const int before = changes;
    bar->SelectTab(3);
    EXPECT_EQ(changes, before);
    EXPECT_FALSE(icons[3]->IsTriggerSet(NavigationBar::SelectTrigger));
    EXPECT_FALSE(screens[3]->IsTriggerSet(NavigationBar::ShowTrigger));
    EXPECT_FALSE(screens[3]->IsTriggerSet(NavigationBar::HideTrigger));
}

TEST_F(NavigationBarTest, ANewScreenEarlierInTheDrawingOrderMovesToTheOldOnesPlace) {
    engine::GameObject& one = screens[1]->GetGameObject();
    engine::GameObject& three = screens[3]->GetGameObject();
    ASSERT_LT(one.SiblingIndex(), three.SiblingIndex());
    bar->SelectTab(1);
    Step();
    // Read after the switch to tab 1, so the comparison covers the move to tab 3 alone.
    const int oneAt = one.SiblingIndex();
    bar->SelectTab(3);
    EXPECT_EQ(one.SiblingIndex(), oneAt) << "a later screen is left where it is";
    Step();
    const int threeAt = three.SiblingIndex();
    bar->SelectTab(1);
    // Screen 1 takes the index of screen 3, which slips back: with 4 and 5 before, they end as 5
    // and 4. The incoming screen is thus drawn over the one that is leaving.
    EXPECT_EQ(one.SiblingIndex(), threeAt);
    EXPECT_GT(one.SiblingIndex(), three.SiblingIndex());
}

TEST_F(NavigationBarTest, EachLockedTabAnswersWithItsToastUntilItsConditionHolds) {
    struct Case {
        int tab;
        std::string refusal;
        bool unlocks;
    };
    const Case cases[] = {
        {NavigationBar::RouletteTab, "en wheel", true},
        {NavigationBar::MissionsTab, "en post", true},
        {NavigationBar::Tab3, "en level 2", true},
        {NavigationBar::RatingTab, "en rating", false},
    };
    for (const Case& c : cases) {
        // Each case starts from the main tab, so a refused tap can be seen to leave it selected.
        bar->SelectTab(NavigationBar::MainTab);
        Step();
        // Taken after the return to the main tab, which may count as a change itself.
        const int before = changes;
        EXPECT_EQ(Tap(c.tab), c.refusal) << c.tab;
        EXPECT_EQ(bar->GetCurrentTab(), NavigationBar::MainTab) << c.tab;
        EXPECT_EQ(changes, before) << c.tab;
        // The rating tab stays locked in this fixture, so its case ends with the refusal.
        if (!c.unlocks) continue;
        Unlock(c.tab);
        // The same tap, with just the condition changed, now opens the tab without a toast.
        EXPECT_EQ(Tap(c.tab), "") << c.tab;
        EXPECT_EQ(bar->GetCurrentTab(), c.tab);
    }
}

TEST_F(NavigationBarTest, TheMainTabAlwaysOpensAndARefusalWhileAToastIsUpIsDropped) {
    // SelectTab skips the lock, so the mission building need not be built to leave the main tab.
    bar->SelectTab(NavigationBar::MissionsTab);
    Step();
    EXPECT_EQ(Tap(NavigationBar::MainTab), "");
    EXPECT_EQ(bar->GetCurrentTab(), NavigationBar::MainTab);
    EXPECT_EQ(Tap(NavigationBar::RatingTab), "en rating");
    // Invoked directly because Tap would hide the rating toast first, and the refusal has to
    // arrive while that toast is up.
    bar->tabs[NavigationBar::RouletteTab].button->onClick.Invoke();
    EXPECT_EQ(toastText->text, "en rating");
}

}  // namespace
