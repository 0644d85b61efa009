/*
 * Plays the advert flow in the whole game scene, through taps on its real panels and on the card
 * that the desktop service draws for a video. The base fixture scripts the service and opens the
 * game; tests then step frames to let animations, videos and loads finish before they look at the
 * result. The checks cover the panels' order, the paused game time, the advert button's state
 * after failed loads, and the card's texts per language.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/desktop/AdvertScreen.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::AdsManager;

constexpr int FramesPerSecond = 60;

// The game scene with adverts that always fill.
class AdvertPanelsScene : public scenetest::GameFixture {
protected:
    void SetUp() override {
        // Set before the game opens, because the scene asks for its first video while it starts.
        Service().settings = engine::DesktopAdverts::Scripted(true, 1);
        OpenGame();
    }
    // Taps a child of a shown panel.
    void TapIn(const char* panel, const char* child) {
        // Gives null for a panel that is not shown, which the tests also use to check that a panel
        // is closed. The assert leaves only this helper; the calling test carries on after it.
        engine::GameObject* o = Find(panel);
        ASSERT_NE(o, nullptr) << panel << " is not shown";
        TapObject(o->Find(child));
    }
    engine::DesktopAdverts& Service() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
};

TEST_F(AdvertPanelsScene, AskedQuestionPlaysTheVideoAndShowsTheRewardAfterIt) {
    ASSERT_TRUE(AdsManager::IsRewardedReady());
    for (const char* panel : {"PanelQuestion", "PanelWatch", "PanelReward"}) EXPECT_EQ(Find(panel), nullptr);
    int rewards = 0;
    AdsManager::AskRewarded([&] { ++rewards; }, nullptr, nullptr, false);
    // Half a second, 30 frames, lets the show animation end before the tap.
    Step(FramesPerSecond / 2);
    ASSERT_NE(Find("PanelQuestion"), nullptr);
    TapIn("PanelQuestion", AdsManager::OkName);
    EXPECT_TRUE(Service().IsShowing());
    // Game time stands still during the video, yet frames go on: the card still accepts its Close
    // below, and the time scale is back at 1 afterwards.
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    Step(FramesPerSecond + 2);
    // Tapped 62 frames into the video, so the close counts as watched and brings the reward,
    // unlike AbortShowing in the next test.
    TapIn(engine::AdvertScreen::ObjectName, "Showing/Card/Close");
    Step(FramesPerSecond / 2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Find("PanelQuestion"), nullptr);
    EXPECT_EQ(Find("PanelWatch"), nullptr) << "the reward hid the watch panel";
    ASSERT_NE(Find("PanelReward"), nullptr);
    TapIn("PanelReward", "OK");
    Step(FramesPerSecond / 2);
    EXPECT_EQ(Find("PanelReward"), nullptr);
}

TEST_F(AdvertPanelsScene, AFailedFillLeavesTheAdvertButtonsUnusableUntilALaterLoadFills) {
    const auto data = game::GameData::Load(game::DataFolder());
    // Uses up the video loaded at the start; otherwise the button would stay usable whatever later
    // loads do.
    AdsManager::ShowRewarded(nullptr);
    Step();
    // Has to come before the abort: the client loads a new video after the old one closes, and
    // that load must already fail.
    Service().FillEveryLoad(false);
    Service().AbortShowing();
    int failures = 0;
    game::AdmobBackground::Instance()->onRewardedVideoFailedToLoad.AddListener(
        [&](engine::Advert&, const engine::AdFailedToLoadArgs&) { ++failures; });
    // Opens the boost window, whose advert button is then looked up inside it.
    Find("Canvas")->Find("Boosts")->GetComponent<engine::Button>()->onClick.Invoke();
    Step(3 * FramesPerSecond);
    engine::GameObject* advert = Find("SpeedBoostWindow")->Find("Content/Advert");
    auto* button = advert->GetComponent<engine::Button>();
    // A lower bound, since the number of failures within the three seconds depends on the frame in
    // which the first request fell.
    EXPECT_GE(failures, 2) << "asked again every second, failing each time";
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(advert->GetComponent<engine::Image>()->color, data->colors.disabledButtonColor);

    Service().FillEveryLoad(true);
    // The window stays open and is not touched, so the button has to follow the new load by
    // itself. One retry period is 60 frames; two more let the result arrive.
    Step(FramesPerSecond + 2);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(advert->GetComponent<engine::Image>()->color, data->colors.adButtonColor);
}

// One language code with the exact card texts expected for it.
struct CardLanguage {
    const char* language;
    const char* title;
    const char* kind;
    const char* close;
};
// GoogleTest finds this overload by the argument's namespace and names the parameter with it;
// without it the struct would be printed as raw bytes.
void PrintTo(const CardLanguage& c, std::ostream* os) {
    *os << c.language;
}

// The stand-in's card speaks the game's language, from the game's text table.
class AdvertCardScene : public AdvertPanelsScene, public ::testing::WithParamInterface<CardLanguage> {
protected:
    void SetUp() override {
        // Comes before the base SetUp, which opens the game, so the scene starts in this language.
        System().language = GetParam().language;
        AdvertPanelsScene::SetUp();
    }
    // Works only while the card is showing: neither the lookups nor the component are checked for
    // null.
    std::string CardText(const char* path) {
        return Find(engine::AdvertScreen::ObjectName)->Find(path)->GetComponent<engine::Text>()->text;
    }
};

TEST_P(AdvertCardScene, TheCardReadsInTheGamesLanguage) {
    AdsManager::ShowRewarded(nullptr);
    Step(FramesPerSecond + 2);
    EXPECT_EQ(CardText("Showing/Card/Title"), GetParam().title);
    EXPECT_EQ(CardText("Showing/Card/Kind"), GetParam().kind);
    EXPECT_EQ(CardText("Showing/Card/Close/Text"), GetParam().close);
    // The hint's wording is left open; it just has to be there.
    EXPECT_FALSE(CardText("Showing/Card/Video/Hint").empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, AdvertCardScene,
                         ::testing::Values(CardLanguage{"ru", "Реклама", "Видео с наградой", "Закрыть"},
                                           CardLanguage{"en", "Advertisement", "Rewarded video", "Close"}),
                         [](const ::testing::TestParamInfo<CardLanguage>& info) {
                             // Becomes the end of the test's name, so a code may hold only
                             // letters, digits and underscores and must not repeat.
                             return std::string(info.param.language);
                         });

}  // namespace
