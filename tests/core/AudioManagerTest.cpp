/*
 * Plays sounds and presses the settings buttons in a scene from SettingsFixture, then reads the
 * result from the record of calls the audio device keeps. Toggles that a test needs stored go in
 * before Load, because the mute states are taken when the scene starts. Loading also starts the
 * music, so a test that counts plays either clears the record after the load or counts the music
 * in. Mute is checked on the two sources, loudness on the device.
 */
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "engine/core/Log.h"
#include "tests/core/SettingsFixture.h"

namespace {
using game::SoundId;
using settingstest::SettingsScene;
namespace keys = game::keys;

using Sound = SettingsScene;

TEST_F(Sound, EachSoundIdPlaysItsClipOnceOnTheEffectsSource) {
    Load();
    const std::pair<SoundId, const char*> cases[] = {{SoundId::Coin, "coin.wav"},
                                                     {SoundId::Drive, "drive.wav"},
                                                     {SoundId::Delete, "delete.wav"},
                                                     {SoundId::Merge, "merge.wav"},
                                                     {SoundId::OpenBox, "openbox.wav"}};
    for (const auto& [id, clip] : cases) {
        // Drops the music started by Load and the clip of the case before, so the count of one
        // below is this clip's alone.
        Device().ClearCalls();
        audio->PlaySound(id);
        ASSERT_EQ(Plays().size(), 1u) << clip;
        EXPECT_EQ(Plays()[0].clip, clip);
        EXPECT_FALSE(Plays()[0].loop);
        EXPECT_EQ(Plays()[0].volume, 1);
    }
    EXPECT_EQ(audio->effectsSource.Get(), effects);
    EXPECT_EQ(audio->musicSource.Get(), music);
}

TEST_F(Sound, EffectsOverlapAndLeaveTheMusicPlaying) {
    Load();
    audio->PlaySound(SoundId::Merge);
    audio->PlaySound(SoundId::Merge);
    audio->PlaySound(SoundId::Coin);
    EXPECT_EQ(Plays().size(), 4u) << "the music and three effects";
    // An effect that cut off the one before it would leave a Stop on record; the second Merge
    // follows the first with no frame between them.
    for (const auto& c : Device().Calls()) EXPECT_NE(c.kind, engine::AudioCall::Kind::Stop);
    EXPECT_TRUE(music->IsPlaying());
}

// The mute state at start follows the stored toggles; only an exact 1 is audible.
TEST_F(Sound, StoredTogglesMuteEachSourceAtStart) {
    struct Case {
        int sound, music;
        bool effectsMuted, musicMuted;
    };
    // The last row has 2 and -1, both nonzero and both muted, which a plain test for nonzero would
    // let through.
    const Case cases[] = {
        {1, 1, false, false}, {0, 1, true, false}, {1, 0, false, true}, {2, -1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound << "/" << c.music);
        StoreToggle(keys::Sound, c.sound);
        StoreToggle(keys::Music, c.music);
        // Cleared before the load here, not after it, because the music's own play is what the
        // volume check looks at.
        Device().ClearCalls();
        Load();
        EXPECT_EQ(effects->Mute(), c.effectsMuted);
        EXPECT_EQ(music->Mute(), c.musicMuted);
        ASSERT_FALSE(Plays().empty());
        EXPECT_EQ(Device().VolumeOf(Plays().back().sound), c.musicMuted ? 0 : 1) << "music heard as stored";
        Device().ClearCalls();
        audio->PlaySound(SoundId::Coin);
        // A muted effect is still played, at volume 0. If muting skipped the play, at(0) would
        // have nothing to return.
        EXPECT_EQ(Plays().at(0).volume, c.effectsMuted ? 0 : 1);
    }
}

TEST_F(Sound, NewGameIsAudible) {
    Load();
    EXPECT_FALSE(effects->Mute());
    EXPECT_FALSE(music->Mute());
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "music.ogg");
    EXPECT_TRUE(Plays()[0].loop);
}

// A press mutes or unmutes within the click, not at some later frame, and only its own source.
TEST_F(Sound, TogglesMuteTheirOwnSourceAtOnce) {
    Load();
    // The handle stands for this one play of the song, so the later volume checks show the mute
    // reaching a sound already under way.
    engine::SoundHandle song = Plays().at(0).sound;
    Click(settings->soundButton.Get());
    EXPECT_TRUE(effects->Mute());
    EXPECT_FALSE(music->Mute());
    Click(settings->soundButton.Get());
    EXPECT_FALSE(effects->Mute());

    Click(settings->musicButton.Get());
    EXPECT_TRUE(music->Mute());
    EXPECT_EQ(Device().VolumeOf(song), 0);
    EXPECT_TRUE(music->IsPlaying()) << "muted music goes on unheard";
    EXPECT_FALSE(effects->Mute());
    Click(settings->musicButton.Get());
    EXPECT_EQ(Device().VolumeOf(song), 1);
}

TEST_F(Sound, NotificationsToggleLeavesBothSourcesAlone) {
    Load();
    Click(settings->pushButton.Get());
    EXPECT_FALSE(effects->Mute());
    EXPECT_FALSE(music->Mute());
}

TEST_F(Sound, ASoundWithoutAClipIsReportedAndSkipped) {
    Load();
    // Leaves clips for indexes 0 and 1, so OpenBox, number 4 in the log line, lies past the end of
    // the list.
    audio->clips.resize(2);
    Device().ClearCalls();
    engine::LogCapture log;
    audio->PlaySound(SoundId::OpenBox);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(log.Count("no clip for sound 4"), 1u);
}

}  // namespace
