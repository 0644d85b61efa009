/*
 * Opens and closes the main screen's four secondary windows by their buttons and checks what the
 * shell reports at each stage of the wipe. Every opening and closing is one transition: the open
 * flag and the counter change with the tap, the window object itself comes or goes only once the
 * wipe covers the screen. The parameterised tests run once for each row of the table, and the last
 * test follows the counter up to the interstitial and back to zero.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/desktop/DesktopAdverts.h"
#include "shell/SecondaryWindows.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::SecondaryWindows;

// Frames of 1/60 s before the wipe covers the screen, where the windows swap.
constexpr int BeforeMiddle = 10;

// openButton is searched for below Canvas and closeButton below the window, so either can be a
// path such as "Content/Close".
struct MainScreenWindow {
    const char* name;
    const char* openButton;
    const char* window;
    const char* closeButton;
};
// GoogleTest picks this up by argument type and prints the row's name in failures instead of its
// raw bytes.
void PrintTo(const MainScreenWindow& w, std::ostream* os) {
    *os << w.name;
}

const MainScreenWindow Windows[] = {
    {"Settings", "TopBar/Settings", "SettingsWindow", "Close"},
    {"Shop", "OpenShop", "ShopWindow", "Close"},
    {"BuyMoney", "TopBar/Money", "BuyMoneyWindow", "Close"},
    {"SpeedBoost", "Boosts", "SpeedBoostWindow", "Content/Close"},
};

// The game scene with adverts that always fill, so that an interstitial asked for is shown.
class WindowsInGame : public scenetest::GameFixture {
protected:
    void SetUp() override {
        // Set before the scene opens, so that loads asked for during its start already follow
        // these settings.
        Service().settings = engine::DesktopAdverts::Scripted(true, 5);
        OpenGame();
    }
    // The cast is unchecked: it relies on the fixture's platform having been built with
    // DesktopAdverts.
    engine::DesktopAdverts& Service() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    engine::GameObject* OpenButton(const MainScreenWindow& w) { return Find("Canvas")->Find(w.openButton); }
    SecondaryWindows& Shell() { return *SecondaryWindows::Instance(); }
};

class EachMainScreenWindow : public WindowsInGame, public ::testing::WithParamInterface<MainScreenWindow> {};

TEST_P(EachMainScreenWindow, OpensAndClosesBehindTheWipeAndCountsBothTransitions) {
    const MainScreenWindow& w = GetParam();
    // Later counts are compared with this one, so the test does not depend on where the counter
    // starts.
    const int before = Shell().transitionsSinceAd;
    TapObject(OpenButton(w), BeforeMiddle);
    EXPECT_EQ(Find(w.window), nullptr) << "the window waits for the wipe to cover the screen";
    EXPECT_TRUE(Shell().windowOpen);
    EXPECT_EQ(Shell().transitionsSinceAd, before + 1);
    Step(TransitionFrames);
    engine::GameObject* window = Find(w.window);
    ASSERT_NE(window, nullptr);

    // Closing mirrors opening: flag and counter change at once, while the window stays until the
    // screen is covered.
    TapObject(window->Find(w.closeButton), BeforeMiddle);
    EXPECT_NE(Find(w.window), nullptr);
    EXPECT_FALSE(Shell().windowOpen);
    EXPECT_EQ(Shell().transitionsSinceAd, before + 2);
    Step(TransitionFrames);
    EXPECT_EQ(Find(w.window), nullptr);
}

TEST_P(EachMainScreenWindow, OpeningItReplacesAnotherOpenWindow) {
    const MainScreenWindow& w = GetParam();
    // Settings serves as the other window for each row but its own, where Shop takes its place, so
    // no window is paired with itself.
    const MainScreenWindow& other = std::string(w.name) == Windows[0].name ? Windows[1] : Windows[0];
    TapObject(OpenButton(other), TransitionFrames);
    ASSERT_NE(Find(other.window), nullptr);
    // The open window's dim covers the main screen, so the button is clicked directly.
    OpenButton(w)->GetComponent<engine::Button>()->onClick.Invoke();
    Step(TransitionFrames);
    EXPECT_NE(Find(w.window), nullptr);
    EXPECT_EQ(Find(other.window), nullptr) << "one window at a time";
}

INSTANTIATE_TEST_SUITE_P(Windows, EachMainScreenWindow, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<MainScreenWindow>& info) {
                             // The name becomes the end of the test's name, as in
                             // Windows/EachMainScreenWindow.OpeningItReplacesAnotherOpenWindow/Shop,
                             // so the names in the table must be unique.
                             return std::string(info.param.name);
                         });

TEST_F(WindowsInGame, TheFifthTransitionShowsAnInterstitial) {
    ASSERT_EQ(Shell().transitionsSinceAd, 0);
    const MainScreenWindow& shop = Windows[1];
    // Odd transitions open the shop and even ones close it. After the fourth it is closed, so the
    // fifth has to open it again.
    for (int transition = 1; transition <= 4; ++transition) {
        if (transition % 2 == 1)
            TapObject(OpenButton(shop), TransitionFrames);
        else
            TapObject(Find(shop.window)->Find("Close"), TransitionFrames);
        ASSERT_FALSE(Service().IsShowing()) << "transition " << transition;
    }
    TapObject(OpenButton(shop));
    EXPECT_TRUE(Service().IsShowing());
    EXPECT_EQ(Service().ShowingKind(), engine::AdvertKind::Interstitial);
    EXPECT_EQ(Shell().transitionsSinceAd, 0);
}

}  // namespace
