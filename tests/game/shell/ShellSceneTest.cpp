// The shell on the gameplay scene as the game builds it, with the bridge's analytics path:
// the network watchdog, the back-to-menu paths, the music stage, the settings events, the
// level shell's win and lose screens and the may-interact test.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/OrvCommonPopupLoading.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/GameplayController.h"
#include "game/shell/RatePanel.h"
#include "game/shell/ShopController.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;
using Music = StaticVar::keyMusic;

struct Shell : ::testing::Test {
  World w;
  GameplayController* hub = nullptr;
  CoreGameplay_Controller* shell = nullptr;
  UIController* ui = nullptr;
  SoundController* sound = nullptr;
  OrvRemoteConfig* rc = nullptr;

  Shell() {
    registerScenes(w.engine().scenes());
    w.engine().scenes().loadSceneNow("Gameplay");
    auto& services = SceneObject::create("OrvFirebase");
    auto& firebase = services.addComponent<OrvFirebase>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(&firebase);
    auto& analytics = services.addComponent<OrvAnalytics>();
    firebase.analytics = engine::Ref<OrvAnalytics>(&analytics);
    rc = &services.addComponent<OrvRemoteConfig>();
    firebase.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
    firebase.IsFirebaseInitialized = analytics.IsFirebaseInitialized = true;
    analytics.EnableAnalytics = true;
    SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
    SceneObject::create("AdsController").addComponent<AdsController>();
    hub = GameplayController::instance->get();
    shell = CoreGameplay_Controller::instance->get();
    ui = UIController::instance->get();
    sound = SoundController::instance->get();
  }
  sdk::Recorder& recorder() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder();
  }
  int events(const std::string& name) {
    int n = 0;
    for (const auto& call : recorder().calls("analytics.logEvent")) n += call.args["event"] == name;
    return n;
  }
  std::string lastParams(const std::string& name) {
    std::string out;
    for (const auto& call : recorder().calls("analytics.logEvent"))
      if (call.args["event"] == name) out = engine::dump(call.args["params"]);
    return out;
  }
  void reachable(bool on) { w.engine().service<engine::Reachability>().setReachable(on); }
  static bool shown(const engine::Ref<engine::Transform>& t) {
    return t && t->gameObject().activeInHierarchy();
  }
  bool playing(Music m) { return sound->checkMusic(m); }
};

TEST_F(Shell, WatchdogShowsThePopupOnceAndOnlyTheRetryButtonReportsTheReturn) {
  reachable(false);
  w.advance(0.9);
  EXPECT_FALSE(shown(hub->checkNetworkPopup));
  w.advance(0.2);
  EXPECT_TRUE(shown(hub->checkNetworkPopup));
  w.advance(3);
  EXPECT_EQ(events("show_disconnect_network"), 1);  // not again while it is up

  hub->reconnectNetwork();  // still down: the body replays, nothing is sent
  EXPECT_TRUE(shown(hub->checkNetworkPopup));
  reachable(true);
  w.advance(1.1);  // the watchdog hides it without an event
  EXPECT_FALSE(shown(hub->checkNetworkPopup));
  EXPECT_EQ(events("reconnect_network"), 0);

  reachable(false);
  w.advance(1.1);
  EXPECT_EQ(events("show_disconnect_network"), 2);
  reachable(true);
  hub->reconnectNetwork();
  w.advance(0.5);
  EXPECT_FALSE(shown(hub->checkNetworkPopup));
  EXPECT_EQ(events("reconnect_network"), 1);
}

TEST_F(Shell, BackToMenuFromALevelAndFromTheSettings) {
  w.advance(0.5);
  // In a level with the win screen up and something in the holding places.
  hub->menuPanel->gameObject().setActive(false);
  hub->ingamePanel->gameObject().setActive(true);
  shell->winPanel->gameObject().setActive(true);
  engine::Ref<SceneObject> part(SceneObject::create("part", &shell->draftPos->gameObject()));
  hub->onMusicStage(Music::BG_Gameplay);
  hub->backToMenu();
  w.advance(0.5);
  EXPECT_TRUE(shown(hub->menuPanel));
  EXPECT_FALSE(shown(hub->ingamePanel));
  EXPECT_FALSE(shown(shell->winPanel));
  EXPECT_FALSE(part);
  EXPECT_TRUE(playing(Music::BG_Home));
  EXPECT_FALSE(playing(Music::BG_Gameplay));
  EXPECT_EQ(hub->keyMusicStageCurrent, Music::BG_Gameplay);  // the stage is unchanged

  // From the home view the settings path only closes the settings and plays home music.
  engine::Ref<SceneObject> loose(SceneObject::create("loose", &shell->draftPos->gameObject()));
  ui->settingPanel->gameObject().setActive(true);
  ui->offMusic(Music::BG_Home);
  hub->backToMenuFromSetting();
  w.advance(0.5);
  EXPECT_FALSE(shown(ui->settingPanel));
  EXPECT_TRUE(loose);
  EXPECT_TRUE(playing(Music::BG_Home));

  // In a level it clears the level too.
  hub->menuPanel->gameObject().setActive(false);
  hub->ingamePanel->gameObject().setActive(true);
  hub->backToMenuFromSetting();
  w.advance(0.5);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(shown(hub->menuPanel));
}

TEST_F(Shell, MusicComesBackOnAsTheRecordedStage) {
  w.advance(0.5);
  hub->onMusicStage(Music::BG_Gacha);
  hub->backToMenu();  // home track, stage still BG_Gacha
  w.advance(0.5);
  ui->setMusic();  // off
  EXPECT_FALSE(playing(Music::BG_Home));
  ui->setMusic();  // on: the recorded stage
  EXPECT_TRUE(playing(Music::BG_Gacha));
  EXPECT_FALSE(playing(Music::BG_Home));
}

TEST_F(Shell, EachSettingsSwitchSendsItsNewState) {
  struct Row {
    void (UIController::*flip)();
    const char* event;
  };
  for (auto [flip, event] : {Row{&UIController::setSound, "setting_sound"},
                             Row{&UIController::setMusic, "setting_music"},
                             Row{&UIController::setVibration, "setting_vibrate"}}) {
    SCOPED_TRACE(event);
    (ui->*flip)();
    w.advance(0.3);
    EXPECT_EQ(events(event), 1);
    EXPECT_NE(lastParams(event).find("False"), std::string::npos) << lastParams(event);
    (ui->*flip)();
    w.advance(0.3);
    EXPECT_EQ(events(event), 2);
    EXPECT_NE(lastParams(event).find("True"), std::string::npos) << lastParams(event);
  }
}

}  // namespace
}  // namespace game
