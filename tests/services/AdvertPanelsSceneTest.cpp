#include <gtest/gtest.h>

#include <vector>

#include "engine/AdvertScreen.h"
#include "engine/DesktopAdverts.h"
#include "engine/Time.h"
#include "scenes/GameData.h"
#include "services/AdsManager.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::AdsManager;

constexpr int FramesPerSecond = 60;

// The game scene with adverts that always fill.
class AdvertPanelsScene : public scenetest::GameFixture {
protected:
    void SetUp() override {
        Service().settings = engine::DesktopAdverts::Scripted(true, 1);
        OpenGame();
    }
    // Taps a child of a shown panel.
    void TapIn(const char* panel, const char* child) {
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
    Step(FramesPerSecond / 2);
    ASSERT_NE(Find("PanelQuestion"), nullptr);
    TapIn("PanelQuestion", AdsManager::OkName);
    EXPECT_TRUE(Service().IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    Step(FramesPerSecond + 2);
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

}  // namespace
