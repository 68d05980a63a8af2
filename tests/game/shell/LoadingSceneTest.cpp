/*
 * Checks the boot scene from its first frame to the switch to Gameplay, along with the version
 * label and the persistent root. BootWorld builds the canvas, panel and debug object, and start()
 * adds the controller separately so that a test can script the random draw or the screen size
 * first. The timing test watches the controller frame by frame, while the number tests call its
 * static helpers directly. Analytics are judged by what reaches the log file in the World's data
 * folder.
 */
#include "game/shell/LoadingScene.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/persistence/SaveGame.h"
#include "game/scenes/Build.h"
#include "game/shell/BuildVersionScript.h"
#include "game/shell/DontDestroyOnload.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

// The boot controller over a loading panel, with an empty "Gameplay" to load.
struct BootWorld {
  // Declaration order matters: the World must exist before any object is created, and the panel is
  // built on the canvas above it.
  World w;
  SceneObject& canvas = build::screenCanvas("Canvas", 0);
  SceneObject& panel = build::loadingPanel(canvas);
  SceneObject& debug = SceneObject::create("InGameDebug");
  LoadingScene* boot = nullptr;

  BootWorld() {
    w.engine().scenes().registerScene("Gameplay", [] { SceneObject::create("gameplay"); });
    debug.setActive(false);
  }
  void start() {
    boot = &SceneObject::create("LoadingScene").addComponent<LoadingScene>();
    boot->loadingPanel = engine::Ref<SceneObject>(panel);
    boot->_inGameDebugObj = engine::Ref<SceneObject>(debug);
    boot->canvas = {engine::Ref<engine::Canvas>(canvas.getComponent<engine::Canvas>())};
  }
  // The bar's text; empty once the boot scene is gone.
  std::string percent() {
    engine::Ref<engine::Text> text(
        panel.transform().child(1)->child(1)->gameObject().getComponent<engine::Text>());
    return text ? text->text : "";
  }
};

struct Boot : ::testing::Test, BootWorld {};

// The two draws give the shortest and the longest fake count, 60 and 79. A longer count must not
// delay the real load: the last step comes at about 3.64 s or 4.78 s, yet the load starts at about
// 5.34 s in both cases.
TEST(BootBar, TheFakePhaseLastsFourPointEightSecondsForAnyLength) {
  for (int draw : {0, 19}) {
    const int fake = LoadingScene::fakeLength(draw);
    SCOPED_TRACE(fake);
    BootWorld b;
    auto& w = b.w;
    // The draw has to be scripted before the controller exists, because the controller takes it
    // while starting.
    w.random().script({static_cast<double>(draw)});
    b.start();
    LoadingScene* boot = b.boot;
    double lastStepAt = -1, loadAt = -1;
    std::string last = "0%";
    engine::Ref<LoadingScene> alive(boot);
    // The switch destroys the boot scene, so the controller is followed through a Ref and the loop
    // leaves before touching it again. The 8 s limit ends the loop if the switch never comes.
    while (alive && w.time().realTime < 8) {
      w.frame();
      if (!alive) break;
      // The start of the load is noted before the text is compared, so a percentage from the real
      // load is not mistaken for a fake step.
      if (loadAt < 0 && boot->async) loadAt = w.time().realTime;
      if (b.percent() != last && loadAt < 0) last = b.percent(), lastStepAt = w.time().realTime;
    }
    // Steps of 0.06 s after two fixed steps; the last fake step shows F - 1.
    EXPECT_NEAR(lastStepAt, 0.04 + 0.06 * fake, 1.5 / 60);
    // The two fixed steps take 0.04 s, the fake phase fills up to 4.8 s, which is 80 steps of 0.06
    // s, and a pause of 0.5 s follows. The tolerance is one and a half frames.
    EXPECT_NEAR(loadAt, 0.04 + 4.8 + 0.5, 1.5 / 60);
    EXPECT_EQ(w.engine().scenes().activeSceneName(), "Gameplay");
    EXPECT_TRUE(w.engine().service<engine::Device>().keepAwake());
    EXPECT_EQ(w.console().count("showAppOpenAds"), 1);
    EXPECT_EQ(w.console().count("checkAppOpenAds loading false"), 1);
    EXPECT_EQ(last, std::to_string(fake - 1) + "%");
  }
}

TEST(BootNumbers, FakeLengthLoadPercentAndTheGatesChance) {
  struct Fake {
    int draw, length;
  };
  // The length is 60 plus the draw modulo 20, so it stays between 60 and 79: 20 wraps to 60, and
  // 9999 leaves 19 and gives 79.
  for (auto [draw, length] : {Fake{0, 60}, Fake{19, 79}, Fake{20, 60}, Fake{9999, 79}})
    EXPECT_EQ(LoadingScene::fakeLength(draw), length) << draw;
  struct Load {
    int fake;
    float progress;
    int percent;
  };
  // Real progress adds up to 60 points on top of the fake count, with 0.9 as complete, and the sum
  // is held at 100. From 79, a progress of 0.3 adds 20 and gives 99, and 0.45 would give 109 and
  // shows 100. A progress of 0.0225 adds 1.5 and shows as 81.
  for (auto [fake, progress, percent] :
       {Load{60, 0, 60}, Load{60, 0.45f, 90}, Load{60, 0.9f, 100}, Load{79, 0.9f, 100},
        Load{79, 0.0225f, 81}, Load{79, 0.3f, 99}, Load{79, 0.45f, 100}})
    EXPECT_EQ(LoadingScene::loadPercent(fake, progress), percent) << fake << " " << progress;
  struct Chance {
    std::int32_t remote, chance;
  };
  // The remote value is an unchecked number, so it is clamped to 0 to 100. INT32_MIN is included
  // because arithmetic done before the clamp could overflow on it.
  for (auto [remote, chance] :
       {Chance{0, 0}, Chance{100, 100}, Chance{150, 100}, Chance{-10, 0}, Chance{INT32_MIN, 0}})
    EXPECT_EQ(LoadingScene::interChance(remote), chance) << remote;
}

TEST_F(Boot, CameraFitAndTheDebugObjectAfterTheCommonCore) {
  auto& camera = build::camera("Main Camera", nullptr, true, 0, true);
  struct Row {
    int width, height;
    float size, match;
  };
  for (auto [width, height, size, match] : {Row{1080, 1920, 9.6f, 0}, Row{1536, 2048, 12.8f, 1}}) {
    w.engine().service<engine::Device>().setScreenSize(width, height);
    // The controller is created in the first pass, after the screen size is set, and reused in the
    // second, which shows that a later call fits the camera again.
    if (!boot) start();
    boot->setOrthographicSize(0.6f);
    EXPECT_NEAR(boot->sizeOrthographic, size, 1e-3f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, boot->sizeOrthographic);
    EXPECT_FLOAT_EQ(canvas.getComponent<engine::CanvasScaler>()->matchWidthOrHeight, match);
  }
  w.frames(2);
  EXPECT_FALSE(debug.activeSelf());  // 0.05 s after the start
  // Past the delay the debug object follows the common setting, so the expectation is read from
  // that setting and holds for either value.
  w.advance(0.1);
  EXPECT_EQ(debug.activeSelf(), !OrvCommonConst::DisableInGameDebug.get());
}

// What reached analytics.jsonl under that event name.
std::vector<engine::Json> sent(World& w, const std::string& event) {
  std::vector<engine::Json> out;
  // A line without an event field yields an empty name through the default and is skipped instead
  // of throwing.
  for (auto& line : engine::testing::readJsonLines(w.dataDir() / "analytics.jsonl"))
    if (line.value("event", "") == event) out.push_back(line);
  return out;
}

TEST_F(Boot, LogEventSendsTheNamedEventThroughTheBridgeAndWithoutItNothing) {
  start();
  boot->logEvent("boot_probe");  // no bridge yet
  w.advance(0.5);
  EXPECT_TRUE(sent(w, "boot_probe").empty());
  // The early call must leave no trace, not even a warning. The single line expected at the end
  // also shows that it was not queued and sent later.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, ""), 0);

  auto& services = SceneObject::create("OrvFirebase");
  auto& firebase = services.addComponent<OrvFirebase>();
  OrvFirebase::instance = engine::Ref<OrvFirebase>(&firebase);
  auto& analytics = services.addComponent<OrvAnalytics>();
  firebase.analytics = engine::Ref<OrvAnalytics>(&analytics);
  // The ready flags are set by hand, so the event can pass without a real service start-up.
  firebase.IsFirebaseInitialized = analytics.IsFirebaseInitialized = true;
  analytics.EnableAnalytics = true;
  SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
  SceneObject::create("AdsController").addComponent<AdsController>();
  w.frame();
  boot->logEvent("boot_probe");
  w.advance(0.5);
  const auto lines = sent(w, "boot_probe");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(engine::dump(lines[0]["params"]), "[]");  // sent without parameters
}

TEST(BootBar, WithoutAPanelOrDebugObjectTheBootStillGivesWay) {
  World w;
  w.engine().scenes().registerScene("Gameplay", [] {});
  SceneObject::create("LoadingScene").addComponent<LoadingScene>();
  // The switch is due soon after 5.34 s, so 6 s is enough; a missing panel or debug object must
  // not stop the sequence on the way.
  w.advance(6);
  EXPECT_EQ(w.engine().scenes().activeSceneName(), "Gameplay");
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
}

TEST(VersionLabel, ComposedFromTheFieldsAndTodayInUtc) {
  World w;  // the device clock starts at 2026-01-15 12:00 UTC
  auto& label = SceneObject::create("Version").addComponent<engine::Text>();
  label.text = "1.0";
  auto& version = label.gameObject().addComponent<BuildVersionScript>();
  version.gameId = "eggs";
  version.versionId = "1.2";
  version.versionIndex = 7;
  version.textVersion = engine::Ref<engine::Text>(label);
  w.frames(2);
  EXPECT_EQ(label.text, "1.0");  // nothing until a control asks
  version.generateVersion();
  // The parts are game id, version id, day.month.year and build number, joined by underscores. The
  // result goes both to the label and to VersionId, which is separate from the versionId field it
  // was composed from.
  EXPECT_EQ(label.text, "Ver: eggs_1.2_15.01.2026_build7");
  EXPECT_EQ(version.VersionId, label.text);
}

TEST(PersistentRoot, ASecondRootDestroysItselfAndTheFirstKeepsItsLevel) {
  World w;
  w.engine().scenes().registerScene("Next", [] {
    // The next scene brings its own save and root, so the load creates the duplicate that has to
    // give way.
    SceneObject::create("SaveGame").addComponent<SaveGame>();
    SceneObject::create("DontDestroyOnload").addComponent<DontDestroyOnload>();
  });
  auto& save = SceneObject::create("SaveGame").addComponent<SaveGame>();
  save.setValueNode("Level", 4, true);
  auto& root = SceneObject::create("DontDestroyOnload").addComponent<DontDestroyOnload>();
  // A different rate is set first so that the 60 read below must come from the root.
  w.engine().service<engine::Device>().setTargetFrameRate(30);
  w.frame();
  EXPECT_EQ(root.level, 4);
  EXPECT_EQ(w.engine().service<engine::Device>().targetFrameRate(), 60);
  // The saved level moves on to 9 before the load. The surviving root must still say 4, which
  // shows that it read the level once, at its own start, and that the newcomer did not overwrite
  // it.
  save.setValueNode("Level", 9, true);
  w.engine().scenes().loadScene("Next");
  w.frames(2);
  EXPECT_EQ(DontDestroyOnload::instance->get(), &root);
  EXPECT_EQ(root.level, 4);
  EXPECT_EQ(w.engine().scenes().findObjectsOfType<DontDestroyOnload>().size(), 1u);
}

}  // namespace
}  // namespace game
