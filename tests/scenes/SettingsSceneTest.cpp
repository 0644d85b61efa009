/*
 * Checks the settings window inside the running game scene, together with the sounds, colours and
 * toast that the scene sets up. The tests tap buttons by name and read the result where it lands:
 * the mute flags of the audio sources, the store, the recorded share requests and opened
 * addresses, or a text on screen. Opening and closing the window go through a wipe and are given
 * TransitionFrames, while toggles and links are checked straight after the tap.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/AudioManager.h"
#include "core/ColorsKit.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/TextKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/headless/HeadlessSharing.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "services/Notifications.h"
#include "tests/scenes/GameFixture.h"

namespace {

// The game scene once its loading overlay has gone.
class SettingsInGame : public scenetest::GameFixture {
protected:
    void SetUp() override { OpenGame(); }
    // Effects play from the AudioManager object and music from BackAudio, two separate sources, so
    // one can be muted without the other.
    engine::AudioSource* Effects() { return Find("AudioManager")->GetComponent<engine::AudioSource>(); }
    engine::AudioSource* Music() { return Find("BackAudio")->GetComponent<engine::AudioSource>(); }
    // Each toggle has a child called State whose text reads ON or OFF. The lookup is unchecked, so
    // the settings window must be open.
    std::string State(const std::string& toggle) {
        return Find(toggle)->Find("State")->GetComponent<engine::Text>()->text;
    }
    // The default of -1 tells a key that was never written from a stored 0, which means switched
    // off.
    int Stored(const char* key) { return Store().GetInt(std::string(game::StoreKeyPrefix) + key, -1); }
};

// With no share sheet to come up, only a toast shows the player that the share went anywhere.
TEST_F(SettingsInGame, SharingWithoutAShareSheetSaysWhereThePictureWasKept) {
    constexpr int ShareFrames = 90;  // capture, the file's wait and the sheet's second
    auto& sheet = static_cast<engine::HeadlessSharing&>(*engine.GetPlatform().sharing);
    // Finds the panel anew at each call and uses it unchecked, so it may be called only after
    // shown() has returned true.
    auto toast = [this] { return Find("MessagePanel")->Find("Text")->GetComponent<engine::Text>()->text; };
    // A panel that cannot be found counts as not shown, which covers the time before the first
    // toast.
    auto shown = [this] {
        engine::GameObject* panel = Find("MessagePanel");
        return panel && panel->ActiveInHierarchy();
    };
    Tap("Settings", TransitionFrames);
    Tap("Share", ShareFrames);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_FALSE(shown()) << "a phone's sheet is its own answer";

    // This path is the only thing that changes between the two shares, so the toast after the
    // second one is due to it.
    sheet.keptAt = "/home/player/shared.png";
    Tap("Share", ShareFrames);
    ASSERT_EQ(sheet.requests.size(), 2u);
    ASSERT_TRUE(shown());
    std::string expected = game::LocalizationBase::GetText(game::texts::share::KeptAt);
    // The 3 is the length of "{0}". The text must contain that mark, as replace throws when find
    // has returned npos.
    expected.replace(expected.find("{0}"), 3, sheet.keptAt);
    EXPECT_EQ(toast(), expected);
    EXPECT_NE(toast().find("/home/player/shared.png"), std::string::npos);
}

TEST_F(SettingsInGame, TopBarButtonOpensTheWindowAndCloseShutsIt) {
    EXPECT_EQ(Find("SettingsWindow"), nullptr);
    Tap("Settings", TransitionFrames);
    ASSERT_NE(Find("SettingsWindow"), nullptr);
    // No toggle has been tapped yet, so these are the states the game starts with.
    EXPECT_EQ(State("Sound"), "ON");
    EXPECT_EQ(State("Music"), "ON");
    EXPECT_EQ(State("Push"), "ON");
    Tap("Close", TransitionFrames);
    EXPECT_EQ(Find("SettingsWindow"), nullptr);
}

TEST_F(SettingsInGame, TogglesMuteEffectsAndMusicAtOnceAndStayAfterARestart) {
    // The music has to be playing here for the later check to show that muting leaves it running.
    ASSERT_TRUE(Music()->IsPlaying());
    EXPECT_FALSE(Effects()->Mute());
    EXPECT_FALSE(Music()->Mute());
    Tap("Settings", TransitionFrames);

    Tap("Sound");
    EXPECT_TRUE(Effects()->Mute());
    EXPECT_FALSE(Music()->Mute());
    EXPECT_EQ(State("Sound"), "OFF");
    // The choice is in the store right after the tap, without waiting for the window to close.
    EXPECT_EQ(Stored(game::keys::Sound), 0);

    Tap("Music");
    EXPECT_TRUE(Music()->Mute());
    // Muted is not stopped: the source plays on in silence, so switching the toggle back only has
    // to lift the mute.
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Stored(game::keys::Music), 0);

    Tap("Close", TransitionFrames);
    Tap("Restart");
    // Opens the game again on the same fixture. Both toggles were switched off before the restart,
    // so the newly opened game has to bring both mutes back from what was stored.
    SetUp();
    EXPECT_TRUE(Effects()->Mute());
    EXPECT_TRUE(Music()->Mute());
    Tap("Settings", TransitionFrames);
    EXPECT_EQ(State("Sound"), "OFF");
    // Switching the music back on must leave the effects muted, which shows that the two restored
    // settings are still independent.
    Tap("Music");
    EXPECT_FALSE(Music()->Mute());
    EXPECT_TRUE(Effects()->Mute());
}

TEST_F(SettingsInGame, LinkButtonsOpenTheDesignersAddresses) {
    // The expected addresses are read from the game's data and not written out here, so a changed
    // link does not break the test.
    auto data = game::GameData::Load(game::DataFolder());
    Tap("Settings", TransitionFrames);
    const std::pair<const char*, std::string> cases[] = {{"SocialA", data->links.socialLinkA},
                                                         {"SocialB", data->links.socialLinkB},
                                                         {"MoreGames", data->links.link},
                                                         {"Privacy", data->links.infoLink}};
    for (const auto& [button, url] : cases) {
        // Emptied before each tap, so a size of 1 means that this button opened exactly one
        // address and entry 0 is its own.
        System().openedUrls.clear();
        Tap(button);
        ASSERT_EQ(System().openedUrls.size(), 1u) << button;
        EXPECT_EQ(System().openedUrls[0], url);
    }
    EXPECT_NE(Find("SettingsWindow"), nullptr) << "a link leaves the window open";
}

TEST_F(SettingsInGame, SoundsAndColoursComeFromTheGamesFiles) {
    // The order counts as well as the names: clips are compared index by index, so two swapped
    // sounds fail even if all five are loaded.
    const std::array<const char*, 5> files = {"sounds/coin.wav", "sounds/drive.wav", "sounds/delete.wav",
                                              "sounds/merge.wav", "sounds/openbox.wav"};
    auto* audio = game::AudioManager::Instance();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(audio->clips.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(audio->clips[i]->Path(), files[i]) << i;
    EXPECT_EQ(Music()->clip->Path(), "sounds/music.ogg");
    EXPECT_TRUE(Music()->loop);

    auto data = game::GameData::Load(game::DataFolder());
    auto* kit = game::ColorsKit::Instance();
    // The expected colours come from the same data folder as the game's own, so this checks that
    // each one reaches its own field, not a particular shade.
    EXPECT_EQ(kit->moneyButtonColor, data->colors.moneyButtonColor);
    EXPECT_EQ(kit->adButtonColor, data->colors.adButtonColor);
    EXPECT_EQ(kit->premiumButtonColor, data->colors.premiumButtonColor);
    EXPECT_EQ(kit->lockedButtonColor, data->colors.lockedButtonColor);
    EXPECT_EQ(kit->disabledButtonColor, data->colors.disabledButtonColor);
    EXPECT_EQ(kit->tabOpenColor, data->colors.tabOpenColor);
    EXPECT_TRUE(System().neverSleeps);
    EXPECT_EQ(System().targetFrameRate, 60);
}

TEST_F(SettingsInGame, AToastShowsOverTheTrackAndHides) {
    EXPECT_EQ(Find("MessagePanel"), nullptr);
    game::Notifications::Instance()->ShowMessage("No free slots on the board!");
    Step();
    engine::GameObject* panel = Find("MessagePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Find("Text")->GetComponent<engine::Text>()->text, "No free slots on the board!");
    // Converts two seconds into frames, by which time the toast has to be gone.
    Step(static_cast<int>(2.0 / Frame));
    EXPECT_EQ(Find("MessagePanel"), nullptr);
}

}  // namespace
