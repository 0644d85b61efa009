/*
 * Follows the player between the start scene and the game scene: the Play button, the stored flag
 * that skips the start scene, the info panel, the loading bar and the restart. Each test opens a
 * scene by name, taps and steps frames, then reads the active scene, the store or the opened
 * addresses.
 */
#include <gtest/gtest.h>

#include "core/LoadingScripts.h"
#include "core/SaveKeys.h"
#include "engine/ui/Slider.h"
#include "scenes/GameData.h"
#include "tests/scenes/GameFixture.h"

namespace {

using StartAndGameScenes = scenetest::GameFixture;

// Entries in the store carry the game's prefix, so a test must add it to reach the same entry as
// the game.
std::string Key(const char* key) {
    return std::string(game::StoreKeyPrefix) + key;
}

TEST_F(StartAndGameScenes, PlayLoadsTheGameScene) {
    Open(game::StartSceneName);
    ASSERT_EQ(engine.ActiveSceneName(), game::StartSceneName);
    Tap("Play");
    Step();
    EXPECT_EQ(engine.ActiveSceneName(), game::GameSceneName);
}

TEST_F(StartAndGameScenes, StoredGameScreenFlagJumpsOnceAndIsCleared) {
    Store().SetInt(Key(game::keys::GameScreen), 1);
    Open(game::StartSceneName);
    Step();
    EXPECT_EQ(engine.ActiveSceneName(), game::GameSceneName);
    // The default of -1 shows that the flag was written back as 0 and not just removed.
    EXPECT_EQ(Store().GetInt(Key(game::keys::GameScreen), -1), 0);

    // With the flag at 0 the start scene has to stay. Three frames are more than the single one
    // the jump needed above.
    Open(game::StartSceneName);
    Step(3);
    EXPECT_EQ(engine.ActiveSceneName(), game::StartSceneName);
}

TEST_F(StartAndGameScenes, InfoPanelOpensItsLinkAndCloses) {
    auto data = game::GameData::Load(game::DataFolder());
    Open(game::StartSceneName);
    EXPECT_EQ(Find("InfoPanel"), nullptr);
    Tap("Info");
    ASSERT_NE(Find("InfoPanel"), nullptr);

    Tap("OK");
    ASSERT_EQ(System().openedUrls.size(), 1u);
    EXPECT_EQ(System().openedUrls[0], data->start.infoLink);
    EXPECT_NE(Find("InfoPanel"), nullptr) << "OK leaves the panel open";

    Tap("Close");
    EXPECT_EQ(Find("InfoPanel"), nullptr);
    // The list of addresses is not emptied in between, so this button's address is the second
    // entry.
    Tap("Link");
    ASSERT_EQ(System().openedUrls.size(), 2u);
    EXPECT_EQ(System().openedUrls[1], data->start.link);
}

TEST_F(StartAndGameScenes, LoadingBarCountsTheFirstFrameTwiceThenHides) {
    auto data = game::GameData::Load(game::DataFolder());
    float duration = data->start.loadingDuration;
    ASSERT_GT(duration, 0);
    Open(game::GameSceneName);

    auto* slider = Find("LoadingBar")->GetComponent<engine::Slider>();
    // For a loading time of 2 s and frames of 1/60 s the bar would stand at 2/120, about 0.017,
    // after the opening.
    EXPECT_FLOAT_EQ(slider->Value(), static_cast<float>(2 * Frame / duration));

    // The cast drops any part of a frame, and the two extra frames make up for it.
    int frames = static_cast<int>(duration / Frame) + 2;
    Step(frames);
    EXPECT_EQ(Find("LoadingOverlay"), nullptr);
    EXPECT_EQ(game::LoadingScripts::Instance()->duration, 0);
}

TEST_F(StartAndGameScenes, RestartReloadsTheGameScene) {
    Open(game::GameSceneName);
    Step(200);
    engine::GameObject* before = Find("Board");
    ASSERT_NE(before, nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested after the restart, when
    // the raw pointer must no longer be used.
    engine::Ref<engine::GameObject> old(before);
    Tap("Restart");
    Step();
    EXPECT_FALSE(old) << "the scene's objects are built anew";
    EXPECT_EQ(engine.ActiveSceneName(), game::GameSceneName);
    EXPECT_NE(Find("LoadingOverlay"), nullptr) << "the loading overlay runs again";
}

}  // namespace
