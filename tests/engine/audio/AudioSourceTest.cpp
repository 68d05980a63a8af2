#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct AudioFixture : ::testing::Test {
  World w;
  std::shared_ptr<AudioClip> coin = std::make_shared<AudioClip>("Get_Coin", 0.5f);
  std::shared_ptr<AudioClip> music = std::make_shared<AudioClip>("BG_Home", 1.0f);
  AudioSource& source = make("Get_Coin");

  AudioSource& make(const std::string& name) {
    auto& s = SceneObject::create(name).addComponent<AudioSource>();
    s.clip = coin;
    return s;
  }
};

using AudioPlayback = AudioFixture;

// A clip played once stops after its length; a looping one goes on. Real time counts:
// the time scale does not slow sound.
TEST_F(AudioPlayback, TheClipStopsAfterItsLengthUnlessItLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    AudioSource& s = make("music");
    s.clip = music;
    s.loop = loop;
    w.time().timeScale = 0;
    s.play();
    EXPECT_TRUE(s.isPlaying());
    w.advance(0.9);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.9, 1e-6);
    w.advance(0.2);
    EXPECT_EQ(s.isPlaying(), loop);
    EXPECT_NEAR(s.time(), loop ? 0.1 : 0.0, 1e-6);
    w.advance(5);
    EXPECT_EQ(s.isPlaying(), loop);
    s.loop = false;  // a loop let go of ends at the end of the current pass
    w.advance(1);
    EXPECT_FALSE(s.isPlaying());
  }
}

TEST_F(AudioPlayback, WhatASourceReportsHoldsAtAnyPointOfAFrame) {
  std::vector<bool> seen;  // early in each frame, before the audio bookkeeping
  w.engine().addHook(Phase::CanvasPointerEvents, [&] { seen.push_back(source.isPlaying()); });
  source.play();  // 0.5 s
  w.frames(3, 0.25);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST_F(AudioPlayback, OneShotsOverlapEachForItsOwnLength) {
  source.playOneShot(coin, 0.5f);
  w.advance(0.25);
  source.playOneShot(coin);
  EXPECT_EQ(source.oneShotsPlaying(), 2);
  w.advance(0.35);  // the first ended at 0.5 s
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0);  // the clip itself is not playing
  w.advance(0.2);
  EXPECT_FALSE(source.isPlaying());

  // A one-shot sounds over the clip and outlives a restart of it; stop ends both.
  source.clip = music;
  source.play();
  source.playOneShot(coin);
  w.advance(0.25);
  source.play();
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  EXPECT_FLOAT_EQ(source.time(), 0);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotsPlaying(), 0);
}

TEST_F(AudioPlayback, PlaysAreRecordedAndMutedSourcesStillPlay) {
  source.volume = 0.8f;
  source.mute = true;
  source.play();
  source.playOneShot(music, 0.5f);
  EXPECT_TRUE(source.isPlaying());
  auto& plays = w.engine().service<AudioSystem>().plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "Get_Coin");
  EXPECT_FALSE(plays[0].oneShot);
  EXPECT_TRUE(plays[0].muted);
  EXPECT_EQ(plays[1].clip, "BG_Home");
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
  EXPECT_EQ(plays[1].source, "Get_Coin");
}

TEST_F(AudioPlayback, DisablingStopsAndADisabledOrClipLessSourceRefusesToPlay) {
  source.loop = true;
  source.play();
  source.playOneShot(coin);
  source.gameObject().setActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  source.gameObject().setActive(true);
  source.setEnabled(false);
  source.playOneShot(coin);
  EXPECT_EQ(w.console().count("disabled or inactive; play ignored"), 1);
  EXPECT_EQ(w.console().count("disabled or inactive; one-shot ignored"), 1);
  source.setEnabled(true);
  source.clip = nullptr;
  source.play();
  source.playOneShot(nullptr);
  EXPECT_EQ(w.console().count("no clip to play"), 1);
  EXPECT_EQ(w.console().count("one-shot without a clip"), 1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(w.engine().service<AudioSystem>().countPlays("Get_Coin"), 2);
}

}  // namespace
}  // namespace engine::testing
