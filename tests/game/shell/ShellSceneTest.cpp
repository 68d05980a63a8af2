// The shell on the gameplay scene as the game builds it, with the bridge's analytics path:
// the network watchdog, the back-to-menu paths, the music stage, the settings events, the
// level shell's win and lose screens and the may-interact test.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/core/CustomRemoteConfig.h"
#include "game/kit/core/LevelTrackingMode.h"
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
#include "game/shell/RunBattleController.h"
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

// Runs the shell's panels, music and level results against recorded analytics calls. The fixture
// loads Gameplay, then puts together the analytics services by hand, marks them as initialised and
// only then creates the objects that report through them. A test changes a state or presses a key,
// advances the world's time and reads the panels, the SoundController or the recorder through
// small helpers such as shown and events. HubStart and RatePrompt stand outside the fixture: one
// needs its own world per identifier, the other calls a static rule that needs no scene.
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
    // The instance, the references and the flags are set by hand, so the analytics path is open
    // without waiting for an initialisation.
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
    // Each match overwrites the text, which leaves the latest one; empty means the event was not
    // sent.
    std::string out;
    for (const auto& call : recorder().calls("analytics.logEvent"))
      if (call.args["event"] == name) out = engine::dump(call.args["params"]);
    return out;
  }
  void reachable(bool on) { w.engine().service<engine::Reachability>().setReachable(on); }
  static bool shown(const engine::Ref<engine::Transform>& t) {
    // A reference whose object is gone counts as not shown, and so does a panel under a hidden
    // parent.
    return t && t->gameObject().activeInHierarchy();
  }
  bool playing(Music m) { return sound->checkMusic(m); }
  void remote(const std::string& key, const std::string& value) {
    // The list may not exist yet. Entries are added to the end, and a test must call this before
    // the code under test reads the key.
    if (!rc->customRemoteConfigs) rc->customRemoteConfigs = OrvRemoteConfig::Entries{};
    rc->customRemoteConfigs->push_back(
        std::make_shared<CustomRemoteConfig>(CustomRemoteConfig{key, value}));
  }
  // The win and lose tests call this first, so a level start is logged before the level end they
  // wait for.
  OrvLevelTracking& levelStarted() {
    auto& levels = SceneObject::create("OrvLevelTracking").addComponent<OrvLevelTracking>();
    levels.LogLevelStart(0, LevelTrackingMode::Easy, 0, 0);
    return levels;
  }
  std::string levelEnd() { return lastParams("level_end"); }
};

TEST_F(Shell, WatchdogShowsThePopupOnceAndOnlyTheRetryButtonReportsTheReturn) {
  reachable(false);
  // The watchdog needs about a second: 0.9 s offline shows nothing, 1.1 s shows the popup.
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
  // The retry comes before another frame passes, so it finds the network back ahead of the
  // watchdog and sends the event that the watchdog leaves out.
  hub->reconnectNetwork();
  w.advance(0.5);
  EXPECT_FALSE(shown(hub->checkNetworkPopup));
  EXPECT_EQ(events("reconnect_network"), 1);
}

// Offline the popup stays up (only the network's return hides it), so it must leave the view
// under it playable: every control that took a touch before still takes it, and Retry too.
TEST_F(Shell, TheNetworkPopupCoversNoControl) {
  w.advance(2);
  // A local name that hides the fixture's events() counter in this test.
  auto& events = w.engine().service<engine::EventSystem>();
  auto screenAt = [](SceneObject& o) {
    return static_cast<engine::RectTransform&>(o.transform()).screenPoint();
  };
  std::vector<std::pair<SceneObject*, engine::Vector2>> controls;
  for (engine::Button* b : w.engine().scenes().findObjectsOfType<engine::Button>()) {
    SceneObject& o = b->gameObject();
    const auto at = screenAt(o);
    if (!o.activeInHierarchy() || !at) continue;
    SceneObject* hit = events.raycast(*at);
    // Only controls that take a touch at their own point before the outage are kept, so one
    // covered from the start is not blamed on the popup. A hit on a child, such as a label, counts
    // for its button.
    if (hit && hit->transform().isChildOf(o.transform())) controls.emplace_back(&o, *at);
  }
  ASSERT_FALSE(controls.empty());

  reachable(false);
  w.advance(1.5);
  ASSERT_TRUE(shown(hub->checkNetworkPopup));
  for (const auto& [o, at] : controls) {
    SceneObject* hit = events.raycast(at);
    EXPECT_TRUE(hit && hit->transform().isChildOf(o->transform()))
        << o->name() << " is under " << (hit ? hit->name() : "nothing");
  }
  // Retry was hidden when the list was made, so it needs its own check.
  engine::Transform* retry = hub->checkNetworkPopup->find("Body/RetryButton");
  ASSERT_TRUE(retry);
  const auto at = screenAt(retry->gameObject());
  ASSERT_TRUE(at);
  SceneObject* hit = events.raycast(*at);
  EXPECT_TRUE(hit && hit->transform().isChildOf(*retry));
}

TEST_F(Shell, BackToMenuFromALevelAndFromTheSettings) {
  w.advance(0.5);
  // In a level with the win screen up and something in the holding places.
  hub->menuPanel->gameObject().setActive(false);
  hub->ingamePanel->gameObject().setActive(true);
  shell->winPanel->gameObject().setActive(true);
  // The reference turns false when its object is destroyed, which is how the checks below tell a
  // cleared holding place from an untouched one.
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
  // Home music is turned off first, so hearing it afterwards shows that the call started it.
  ui->offMusic(Music::BG_Home);
  hub->backToMenuFromSetting();
  w.advance(0.5);
  EXPECT_FALSE(shown(ui->settingPanel));
  EXPECT_TRUE(loose);
  EXPECT_TRUE(playing(Music::BG_Home));

  // In a level it clears the level too.
  hub->menuPanel->gameObject().setActive(false);
  hub->ingamePanel->gameObject().setActive(true);
  // The same call as before; what differs is that the game panel is up and the menu is down, and
  // this time the loose object must go.
  hub->backToMenuFromSetting();
  w.advance(0.5);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(shown(hub->menuPanel));
}

TEST_F(Shell, RunBattleModeRaisesTheBlockerAndLoadingPanelThenItsSceneTakesOver) {
  w.advance(0.5);
  ASSERT_FALSE(ui->loadingScenePanel->gameObject().activeSelf());
  // Kept as a Ref to see the old controller destroyed; the raw ui pointer could not tell.
  const engine::Ref<UIController> gameplayHub(ui);
  shell->goToRunBattleMode();
  EXPECT_TRUE(ui->notRaycastItem->activeSelf());
  EXPECT_TRUE(ui->loadingScenePanel->gameObject().activeSelf());
  // The switch is not immediate: right after the call the old scene is still active behind the
  // loading panel.
  EXPECT_EQ(w.engine().scenes().activeSceneName(), "Gameplay");
  // Waits at most 120 frames and stops at the first one in the new scene. The assert after it
  // tells the two endings apart.
  for (int i = 0; i < 120 && w.engine().scenes().activeSceneName() != "RunBattle"; ++i) w.frame();
  ASSERT_EQ(w.engine().scenes().activeSceneName(), "RunBattle");
  w.frames(2);
  EXPECT_FALSE(gameplayHub);
  EXPECT_FALSE(GameplayController::instance->get());
  RunBattleController* battle = RunBattleController::instance->get();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->cameraIngame && battle->cameraUI);
  // This hub is the new scene's UIController; the fixture's own hub belonged to the scene that is
  // gone.
  UIController* hub = UIController::instance->get();
  ASSERT_NE(hub, nullptr);
  EXPECT_NEAR(battle->cameraUI->orthographicSize, hub->sizeOrthographic, 1e-4f);
}

TEST_F(Shell, MusicComesBackOnAsTheRecordedStage) {
  w.advance(0.5);
  hub->onMusicStage(Music::BG_Gacha);
  hub->backToMenu();  // home track, stage still BG_Gacha
  w.advance(0.5);
  ui->setMusic();  // off
  EXPECT_FALSE(playing(Music::BG_Home));
  ui->setMusic();  // on: the recorded stage
  // The track heard last was the home one, so the switch goes by the recorded stage and not by
  // what it silenced.
  EXPECT_TRUE(playing(Music::BG_Gacha));
  EXPECT_FALSE(playing(Music::BG_Home));
}

TEST_F(Shell, EachSettingsSwitchSendsItsNewState) {
  struct Row {
    void (UIController::*flip)();
    const char* event;
  };
  // The switches start on in a new save, so the first flip must report False and the second True.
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

TEST_F(Shell, WinShowsTheScreenWithItsPictureOnceAndSendsTheLevelEnd) {
  levelStarted();
  w.advance(0.5);
  ui->settingPanel->gameObject().setActive(true);
  hub->onMusicStage(Music::BG_Gameplay);
  w.key(engine::KeyCode::W);
  EXPECT_TRUE(shell->isShowWin);
  EXPECT_FALSE(shown(ui->settingPanel));
  EXPECT_EQ(hub->keyMusicStageCurrent, Music::None);
  EXPECT_FALSE(playing(Music::BG_Gameplay));
  w.advance(1);
  EXPECT_TRUE(shown(shell->winPanel));
  EXPECT_TRUE(sound->checkSound(StaticVar::keySound::sfx_Win));
  EXPECT_TRUE(shell->screenshotPos->activeSelf());
  ASSERT_TRUE(shell->textureScreenShot);
  EXPECT_EQ(shell->textureScreenShot->width(), 1080);
  EXPECT_EQ(shell->textureScreenShot->height(), 1920);
  const engine::Vector2 size = shell->screenshotRectTransform->sizeDelta();
  EXPECT_FLOAT_EQ(size.x, shell->widthScreenshotImage);
  // The picture keeps its shape at the given width: for a width of 540 the height is 540 x 1920 /
  // 1080 = 960.
  EXPECT_NEAR(size.y, shell->widthScreenshotImage * 1920 / 1080, 1e-3f);
  EXPECT_FALSE(shown(ui->ratePanel->ratePanel));  // no rate_level_config
  w.advance(3);
  EXPECT_EQ(events("level_end"), 1);
  EXPECT_NE(levelEnd().find(R"("name":"result","type":"long","value":1)"), std::string::npos)
      << levelEnd();

  // A second W does nothing: no second picture, no second level end.
  const auto picture = shell->textureScreenShot;
  w.key(engine::KeyCode::W);
  w.advance(6);
  EXPECT_EQ(shell->textureScreenShot, picture);
  EXPECT_EQ(events("level_end"), 1);
}

TEST_F(Shell, LoseShowsItsScreenAndSendsTheLevelEndOnce) {
  levelStarted();
  w.advance(0.5);
  w.key(engine::KeyCode::L);
  EXPECT_TRUE(shell->isShowLose);
  w.advance(0.2);
  EXPECT_TRUE(shown(shell->losePanel));
  EXPECT_TRUE(sound->checkSound(StaticVar::keySound::sfx_Fail));
  // The screen and the sound come at once, the event later: none after 0.2 s, one after 1.4 s.
  EXPECT_EQ(events("level_end"), 0);
  w.advance(1.2);
  EXPECT_EQ(events("level_end"), 1);
  EXPECT_NE(levelEnd().find(R"("name":"result","type":"long","value":0)"), std::string::npos)
      << levelEnd();
  w.key(engine::KeyCode::L);
  w.advance(2);
  EXPECT_EQ(events("level_end"), 1);
}

TEST(HubStart, TestBuildsTurnTheFrameRateReadoutOnOtherBuildsHideIt) {
  for (bool testBuild : {true, false}) {
    SCOPED_TRACE(testBuild);
    // A new world per round, because the identifier must be in place before the scene loads.
    World w;
    w.engine().service<engine::Device>().setApplicationIdentifier(testBuild ? "com.example.test"
                                                                            : "com.example.eggs");
    registerScenes(w.engine().scenes());
    w.engine().scenes().loadSceneNow("Gameplay");
    auto& root = SceneObject::create("DontDestroyOnload").addComponent<DontDestroyOnload>();
    UIController* ui = UIController::instance->get();
    w.advance(0.2);
    EXPECT_EQ(ui->FPSText->gameObject().activeSelf(), testBuild);
    // The text is already switched after 0.2 s, the flag comes later: 0.2 + 1.9 = 2.1 s takes the
    // time past the two second start.
    w.advance(1.9);
    EXPECT_EQ(root.isCheckFPS, testBuild);
  }
}

TEST(RatePrompt, OpensOnlyForAListedLevelThatIsTheSavedOneBeforeTheGameIsRated) {
  struct Row {
    int saved, level;
    const char* config;
    bool rated, opens;
  };
  // The entries between the hyphens are compared as text: 5 is not in "05", and " 2-" with its
  // space does not give 2. Level 1 fails against "0-2-5" since it is not listed, saved 1 with
  // level 2 fails since they differ, and a rated game fails even on a listed level.
  for (const Row& r : {Row{0, 0, "0-2-5", false, true}, Row{2, 2, "0-2-5", false, true},
                       Row{1, 2, "0-2-5", false, false}, Row{0, 0, "0-2-5", true, false},
                       Row{0, 0, "", false, false}, Row{1, 1, "0-2-5", false, false},
                       Row{5, 5, "05", false, false}, Row{2, 2, " 2-", false, false}})
    EXPECT_EQ(CoreGameplay_Controller::shouldOpenRate(r.saved, r.level, r.config, r.rated), r.opens)
        << r.saved << " " << r.level << " '" << r.config << "' " << r.rated;
}

TEST_F(Shell, TheWinOfAListedLevelOpensTheRatePrompt) {
  remote("rate_level_config", "0-2-5");
  w.advance(0.5);
  w.key(engine::KeyCode::W);
  // The prompt follows the win screen: after 1.2 s only the win is up, after 2.2 s the prompt too.
  w.advance(1.2);
  EXPECT_TRUE(shown(shell->winPanel));
  EXPECT_FALSE(shown(ui->ratePanel->ratePanel));
  w.advance(1);
  EXPECT_TRUE(shown(ui->ratePanel->ratePanel));
  EXPECT_EQ(events("rate_show"), 1);
  for (engine::Transform* star : ui->ratePanel->starPos->children())
    EXPECT_TRUE(star->child(0)->gameObject().activeSelf());
}

TEST_F(Shell, MayInteractOnlyWhileNoPanelOrOverlayIsUp) {
  w.advance(0.5);
  EXPECT_TRUE(shell->checkAvailableInteractObject());
  // Called before UI(), with its result unused, so that the shared object is there when the canvas
  // is asked for.
  OrvCommon::Instance();
  OrvCommonCanvas* overlay = OrvCommon::UI();
  ASSERT_NE(overlay, nullptr);
  struct Row {
    const char* name;
    SceneObject* panel;
  };
  for (const Row& r : {Row{"loading overlay", &overlay->PopupLoading->gameObject()},
                       Row{"settings", &ui->settingPanel->gameObject()},
                       Row{"notice", ui->noticationTextPanel.get()},
                       Row{"coin offer", &hub->coinOfferPanel->gameObject()},
                       Row{"shop", &ShopController::instance->get()->shopPanel->gameObject()}}) {
    SCOPED_TRACE(r.name);
    // The panels are set active directly, without their opening methods, so the rule is tested on
    // panel state alone. Each is closed before the next, and the second check shows that it alone
    // was blocking.
    r.panel->setActive(true);
    EXPECT_FALSE(shell->checkAvailableInteractObject());
    r.panel->setActive(false);
    EXPECT_TRUE(shell->checkAvailableInteractObject());
  }
}

}  // namespace
}  // namespace game
