/*
 * Checks how sounds, music and vibration follow the stored switches, both through SoundController
 * itself and through the UIController hub. The playback tests first hang audio sources under named
 * groups with source(), then call build(), which adds the controller; its groups can be read at
 * once, without a frame. A request names a key, and the controller plays or stops sources whose
 * clip carries that name. The switches are integers in the key-value store: 0 means on, and the 1,
 * 2 and 3 used here mean off.
 */
#include "game/shell/SoundController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::SceneObject;
using engine::testing::World;
using keyMusic = StaticVar::keyMusic;
using keySound = StaticVar::keySound;

// A controller as a scene holds it: one group per child of its first child.
struct Sound : ::testing::Test {
  // Declared first because members are initialised in order and the scene objects below are
  // created in this world. For the same reason root precedes groups, which takes it as parent and
  // becomes its first child.
  World w;
  UIController& hub = SceneObject::create("UIController").addComponent<UIController>();
  SceneObject& root = SceneObject::create("SoundController");
  SceneObject& groups = SceneObject::create("groups", &root);
  SoundController* sound = nullptr;

  // Reuses the child when the group name is already there: two calls with "sfx_Click" give one
  // child with two sources, not two children. An empty clip name leaves the source without a clip.
  AudioSource& source(const std::string& group, const std::string& clip, float length = 2) {
    engine::Transform* g = groups.transform().find(group);
    SceneObject& holder = g ? g->gameObject() : SceneObject::create(group, &groups);
    auto& s = holder.addComponent<AudioSource>();
    if (!clip.empty()) s.clip = std::make_shared<engine::AudioClip>(clip, length);
    return s;
  }
  SoundController& build() {
    sound = &root.addComponent<SoundController>();
    return *sound;
  }
  engine::KeyValueStore& store() { return w.engine().service<engine::KeyValueStore>(); }
  engine::Device& device() { return w.engine().service<engine::Device>(); }
};

TEST_F(Sound, GroupsComeFromTheChildrenOfTheFirstChild) {
  source("sfx_Click", "sfx_Click");
  source("BG_Home", "BG_Home");
  source("sfx_Click", "sfx_Click");  // a later group of the same name
  auto& s = build();
  ASSERT_EQ(s.audioSource.size(), 2u);
  EXPECT_EQ(s.audioSource[0].audioName, "sfx_Click");
  EXPECT_EQ(s.audioSource[0].audioSources.size(), 2u);
  EXPECT_EQ(s.getIndex("BG_Home"), 1);
  EXPECT_EQ(s.getIndex("Get_Coin"), -1);
  EXPECT_EQ(SoundController::instance->get(), &s);
  // Held through a Ref because the second controller takes its object down within the next frame;
  // the Ref then reads as false, where a plain reference would dangle.
  engine::Ref<SceneObject> copy(SceneObject::create("copy"));
  copy->addComponent<SoundController>();
  w.frame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(SoundController::instance->get(), &s);
}

TEST_F(Sound, TwoSourcesOfOneClipPlayStopAndTheGateTable) {
  // The key's own clip sits behind a source with another clip name and one with no clip. Both must
  // stay silent to the end, which shows that a source is picked by clip name and not by its place
  // in the group.
  AudioSource& other = source("sfx_Click", "not the key");
  AudioSource& empty = source("sfx_Click", "");
  AudioSource& first = source("sfx_Click", "sfx_Click");
  AudioSource& second = source("sfx_Click", "sfx_Click");
  auto& s = build();

  EXPECT_TRUE(s.turnOnSound(keySound::sfx_Click, true));  // looped: only the first
  EXPECT_TRUE(first.isPlaying());
  EXPECT_FALSE(second.isPlaying());
  w.advance(0.5);
  EXPECT_TRUE(s.turnOnSound(keySound::sfx_Click, true));  // already playing: not restarted
  // Half a second has passed, so a restart by the second request would have put the position back
  // to 0.
  EXPECT_GT(first.time(), 0.4f);
  EXPECT_TRUE(s.turnOnSoundWhileOff(keySound::sfx_Click));  // the idle second one
  EXPECT_TRUE(second.isPlaying());
  EXPECT_FALSE(s.turnOnSoundWhileOff(keySound::sfx_Click));  // both busy
  EXPECT_TRUE(s.turnOnSound(keySound::sfx_Click, false));    // a one-shot over the first
  EXPECT_EQ(first.oneShotsPlaying(), 1);
  EXPECT_TRUE(s.checkSound(keySound::sfx_Click));
  // One call stops both matching sources. The result is false even so, so it does not report that
  // something was stopped.
  EXPECT_FALSE(s.turnOffSound(keySound::sfx_Click));
  EXPECT_FALSE(first.isPlaying());
  EXPECT_FALSE(second.isPlaying());
  EXPECT_FALSE(other.isPlaying());
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_FALSE(s.turnOnSound(keySound::Get_Coin, false));  // no group

  // A switch that is off: the next request stops what plays and plays nothing.
  s.turnOnSound(keySound::sfx_Click, true);
  store().setInt("Sound", 2);
  EXPECT_TRUE(first.isPlaying());  // switching off stops nothing by itself
  EXPECT_FALSE(s.turnOnSound(keySound::sfx_Click, false));
  EXPECT_FALSE(first.isPlaying());
  EXPECT_FALSE(s.getStatusSound());
  // Switching on writes 0 whatever off value was stored: here 2 becomes 0, not 1.
  s.setSound();
  EXPECT_EQ(store().getInt("Sound"), 0);
  EXPECT_TRUE(s.turnOnSound(keySound::sfx_Click, false));
  store().setString("Sound", "off");  // a text reads as on
  EXPECT_TRUE(s.getStatusSound());
}

TEST_F(Sound, MusicRestartsAndTheHubActsOnlyAboveTimeScaleOneHundredth) {
  AudioSource& home = source("BG_Home", "BG_Home", 60);
  AudioSource& click = source("sfx_Click", "sfx_Click", 60);
  build();
  hub.onMusic(keyMusic::BG_Home);
  w.advance(1);
  EXPECT_GT(home.time(), 0.9f);
  hub.onMusic(keyMusic::BG_Home);  // restarts
  // Unlike a looped sound, which keeps its position when asked for again, music goes back to 0 at
  // once.
  EXPECT_FLOAT_EQ(home.time(), 0);
  EXPECT_TRUE(sound->checkMusic(keyMusic::BG_Home));

  hub.onSound(keySound::sfx_Click, true);
  // Exactly on the limit, so the comparison has to be strict: requests at 0.01 are ignored, while
  // 0.02 below gets through.
  w.time().timeScale = 0.01;
  hub.offMusic(keyMusic::BG_Home);
  hub.offSound(keySound::sfx_Click);
  EXPECT_TRUE(home.isPlaying());
  EXPECT_TRUE(click.isPlaying());
  hub.stopSound(keySound::sfx_Click);  // whatever the time scale
  EXPECT_FALSE(click.isPlaying());
  w.time().timeScale = 0.02;
  hub.offMusic(keyMusic::BG_Home);
  EXPECT_FALSE(home.isPlaying());
  EXPECT_FALSE(sound->turnOffMusic(keyMusic::BG_Home));  // nothing left to stop
}

TEST_F(Sound, VibrationMatrix) {
  struct Row {
    const char* what;
    bool controller;
    int stored;  // under "Vibration"
    // The controller pointer is null in the row without a controller, so that row may act only
    // through the hub.
    void (*act)(UIController&, SoundController*);
    int vibrations;
  };
  // A switch is stored before the feedback is given: "vibration on again" goes from 1 to 0 and
  // vibrates once, "vibration off" goes from 0 to 1 and stays still. With no controller the stored
  // 1 holds nothing back.
  const Row rows[] = {
      {"button, on", true, 0, [](UIController& h, SoundController*) { h.buttonMusic(); }, 1},
      {"button, off", true, 1, [](UIController& h, SoundController*) { h.buttonMusic(); }, 0},
      {"no controller, off", false, 1, [](UIController& h, SoundController*) { h.vibrate(); }, 1},
      {"sound switch, on", true, 0, [](UIController& h, SoundController*) { h.setSound(); }, 1},
      {"sound switch, off", true, 1, [](UIController& h, SoundController*) { h.setSound(); }, 0},
      {"music switch, on", true, 0, [](UIController& h, SoundController*) { h.setMusic(); }, 1},
      {"vibration on again", true, 1, [](UIController& h, SoundController*) { h.setVibration(); },
       1},
      {"vibration off", true, 0, [](UIController& h, SoundController*) { h.setVibration(); }, 0},
      {"direct, off", true, 1, [](UIController&, SoundController* s) { s->Vibrate(40); }, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row starts with a new launch and a vibration count of zero, so it builds its own hub
    // and controller instead of using the fixture's.
    w.relaunch();
    auto& h = SceneObject::create("UIController").addComponent<UIController>();
    SoundController* s = nullptr;
    if (r.controller) s = &SceneObject::create("SoundController").addComponent<SoundController>();
    store().setInt("Vibration", r.stored);
    r.act(h, s);
    EXPECT_EQ(device().count("vibrate"), r.vibrations);
  }
  // A failing vibrator does not stop the rest of the feedback.
  device().scriptVibrationFailures(1);
  // The last row left 1 here. Without switching vibration back on, the button would never reach
  // the vibrator and the scripted failure would go unused.
  store().setInt("Vibration", 0);
  auto& h = *UIController::instance->get();
  // The blocker is raised by the same button press, so finding it active proves that the press
  // carried on past the failed vibration.
  h.notRaycast = engine::Ref<SceneObject>(SceneObject::create("blocker"));
  h.notRaycast->setActive(false);
  h.buttonMusic();
  EXPECT_TRUE(h.notRaycast->activeSelf());
}

TEST_F(Sound, ButtonFeedbackClicksAndPopupsSoundTheirKeys) {
  AudioSource& click = source("sfx_Click", "sfx_Click");
  AudioSource& open = source("sfx_Open_Popup", "sfx_Open_Popup");
  AudioSource& close = source("sfx_Close_Popup", "sfx_Close_Popup");
  build();
  hub.buttonMusic();
  hub.soundOpenPopup();
  hub.soundClosePopup();
  // A count of one on each source shows that the three calls use three different keys and play
  // them as one-shots.
  EXPECT_EQ(click.oneShotsPlaying(), 1);
  EXPECT_EQ(open.oneShotsPlaying(), 1);
  EXPECT_EQ(close.oneShotsPlaying(), 1);
}

// The settings panel: rows 2, 3 and 4 of its second child, each with its off and on marks.
struct Panel {
  // Index 1 follows the "Music" switch and index 2 the "Vibration" switch.
  SceneObject* off[3];
  SceneObject* on[3];
};

// The panel is read by child position, so the creation order matters. "title" makes "rows" the
// second child, row0 and row1 fill the first two places, and "label" puts the off mark at child 1
// and the on mark at child 2. For i = 1 the marks land in row3, at child index 3 of "rows".
Panel makePanel(UIController& hub) {
  auto& panel = SceneObject::create("settingPanel");
  SceneObject::create("title", &panel);
  auto& rows = SceneObject::create("rows", &panel);
  SceneObject::create("row0", &rows);
  SceneObject::create("row1", &rows);
  Panel p{};
  for (int i = 0; i < 3; ++i) {
    auto& row = SceneObject::create("row" + std::to_string(i + 2), &rows);
    SceneObject::create("label", &row);
    p.off[i] = &SceneObject::create("off", &row);
    p.on[i] = &SceneObject::create("on", &row);
  }
  hub.settingPanel = &panel.transform();
  return p;
}

TEST_F(Sound, SwitchesRefreshThePanelAndMusicOnReplaysTheRecordedStage) {
  AudioSource& home = source("BG_Home", "BG_Home", 60);
  AudioSource& gameplay = source("BG_Gameplay", "BG_Gameplay", 60);
  AudioSource& gacha = source("BG_Gacha", "BG_Gacha", 60);
  Panel panel = makePanel(hub);
  store().setInt("Vibration", 3);
  auto& s = build();
  w.frame();  // the start refreshes the panel
  EXPECT_TRUE(panel.on[0]->activeSelf());
  EXPECT_FALSE(panel.off[0]->activeSelf());
  EXPECT_TRUE(panel.off[2]->activeSelf());
  EXPECT_FALSE(panel.on[2]->activeSelf());

  auto& stage = SceneObject::create("GameplayController").addComponent<GameplayController>();
  // Plays the track and records it as the stage's current one; the home track started next through
  // the hub leaves that record alone.
  stage.onMusicStage(keyMusic::BG_Gacha);
  hub.onMusic(keyMusic::BG_Home);  // played beside the stage, as the back-to-menu path does
  s.setMusic();                    // off: all three stop
  EXPECT_EQ(store().getInt("Music"), 1);
  EXPECT_FALSE(home.isPlaying() || gameplay.isPlaying() || gacha.isPlaying());
  EXPECT_TRUE(panel.off[1]->activeSelf());
  EXPECT_FALSE(panel.on[1]->activeSelf());

  w.time().timeScale = 0.01;  // on again while paused: stored, but no track starts
  s.setMusic();
  EXPECT_EQ(store().getInt("Music"), 0);
  EXPECT_FALSE(gacha.isPlaying());
  EXPECT_TRUE(panel.on[1]->activeSelf());

  w.time().timeScale = 1;
  // The switch is already on from the paused attempt, so it takes two calls: 0 to 1 stops the
  // music, 1 to 0 starts the recorded track now that the time scale is 1.
  s.setMusic();
  s.setMusic();  // off and on: the recorded stage, not the home track
  EXPECT_TRUE(gacha.isPlaying());
  EXPECT_FALSE(home.isPlaying());
  EXPECT_EQ(stage.keyMusicStageCurrent, keyMusic::BG_Gacha);
  // Asking for None stops the track that was playing for the stage.
  stage.onMusicStage(keyMusic::None);
  EXPECT_FALSE(gacha.isPlaying());
}

TEST_F(Sound, DelayedRequestsWaitGameTimeAndEndWithTheController) {
  AudioSource& coin = source("Get_Coin", "Get_Coin", 0.5f);
  AudioSource& home = source("BG_Home", "BG_Home", 60);
  auto& s = build();
  // The 0.5f is a delay in game seconds, where a bool in this place chooses looping. After 0.4 s
  // nothing plays; at 0.6 s the coin clip is about 0.1 s into its 0.5 s.
  s.turnOnSound(keySound::Get_Coin, 0.5f);
  s.turnOnMusic(keyMusic::BG_Home, 0.5f);
  w.advance(0.4);
  EXPECT_FALSE(coin.isPlaying());
  w.advance(0.2);
  EXPECT_TRUE(coin.isPlaying());
  EXPECT_TRUE(home.isPlaying());
  s.turnOnMusic(keyMusic::BG_Home, 0.5f);
  // Silences the first playback, so that only the request still pending could make the source play
  // again. Destroying the controller drops that request, and the 1 s that follows is well past its
  // 0.5 s.
  home.stop();
  engine::destroy(s);
  w.advance(1);
  EXPECT_FALSE(home.isPlaying());
}

}  // namespace
}  // namespace game
