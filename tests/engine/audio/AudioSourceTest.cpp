/*
 * Checks AudioSource through the calls and sound states that the headless audio records. SetUp
 * makes one source for short effects and a child source whose music starts as the scene loads, so
 * each test begins with one Play already recorded, and the counts and indexes in the tests include
 * it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::AudioCall;
using engine::AudioClip;
using engine::AudioSource;

class Sounds : public PresentationTest {
protected:
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
    void SetUp() override {
        Build([&](engine::Scene& s) {
            auto* manager = s.CreateObject("AudioManager");
            effects = manager->AddComponent<AudioSource>();
            music = manager->CreateChild("BackAudio")->AddComponent<AudioSource>();
            music->clip = AudioClip::Load("music.ogg");
            music->loop = true;
            // Set after the component was added, yet still in time: the source is enabled once the
            // builder is done, as the one Play found by the first test shows.
            music->playOnEnable = true;
        });
    }
    std::vector<AudioCall> Plays() {
        std::vector<AudioCall> out;
        for (const auto& c : Audio().Calls())
            if (c.kind == AudioCall::Kind::Play) out.push_back(c);
        return out;
    }
};

TEST_F(Sounds, MusicLoopsFromTheStartAndStops) {
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "music.ogg");
    EXPECT_TRUE(Plays()[0].loop);
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Sounds, OneShotsOverlapWithoutStoppingAnything) {
    auto coin = AudioClip::Load("coin.wav"), merge = AudioClip::Load("merge.wav");
    effects->PlayOneShot(coin);
    effects->PlayOneShot(coin, 0.5f);
    effects->PlayOneShot(merge);
    auto plays = Plays();
    // The music and three one-shots; index 2 is therefore the coin played at half volume.
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[2].volume, 0.5f);
    EXPECT_FALSE(plays[3].loop);
    for (const auto& c : Audio().Calls()) EXPECT_NE(c.kind, AudioCall::Kind::Stop);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Sounds, MuteSilencesLiveAndPlaybackGoesOn) {
    engine::SoundHandle song = Plays()[0].sound;
    music->SetMute(true);
    EXPECT_EQ(Audio().VolumeOf(song), 0);
    EXPECT_TRUE(music->IsPlaying());
    effects->SetMute(true);
    // A one-shot from a muted source is still started, with volume 0, so it adds a second Play to
    // the record.
    effects->PlayOneShot(AudioClip::Load("coin.wav"));
    EXPECT_EQ(Plays().back().volume, 0);
    music->SetMute(false);
    EXPECT_EQ(Audio().VolumeOf(song), 1);
    EXPECT_EQ(Plays().size(), 2u);  // the music was never restarted
}

TEST_F(Sounds, AnInactiveSourceStopsAndStaysSilent) {
    engine::SoundHandle song = Plays()[0].sound;
    music->GetGameObject().SetActive(false);
    EXPECT_FALSE(Audio().IsPlaying(song));
    music->PlayOneShot(AudioClip::Load("coin.wav"));
    EXPECT_EQ(Plays().size(), 1u);
    // The music starts anew because it plays on enable. That is the second Play; the coin asked
    // for while inactive left none.
    music->GetGameObject().SetActive(true);
    EXPECT_EQ(Plays().size(), 2u);
}

}  // namespace
