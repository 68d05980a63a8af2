#include "game/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/monetisation/AdsController.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/RunBattleController.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::testing::World;

// Where a graphic lands on the screen, in pixels.
engine::Rect onScreen(const engine::Graphic& g) {
  const auto corners = static_cast<engine::RectTransform&>(g.transform()).worldCorners();
  const engine::Canvas* canvas = g.canvas();
  const engine::Camera* camera = canvas ? canvas->rootCanvas().worldCamera.get() : nullptr;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : corners) {
    const engine::Vector3 p = camera ? camera->worldToScreenPoint(c) : c;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return engine::Rect::minMax(x0, y0, x1, y1);
}

struct Scenes : ::testing::Test {
  World w;
  Scenes() { registerScenes(w.engine().scenes()); }
  void open(const std::string& name, int frames = 30) {
    w.engine().scenes().loadSceneNow(name);
    w.frames(frames);
  }
  void screen(int width, int height) {
    w.engine().service<engine::Device>().setScreenSize(width, height);
  }
};

TEST_F(Scenes, EachWakesAndStartsWithoutAWarningOrAnError) {
  for (const char* name : {"LoadingScene", "Gameplay", "RunBattle"}) {
    SCOPED_TRACE(name);
    open(name);
    EXPECT_EQ(w.engine().scenes().activeSceneName(), name);
    for (const auto& line : w.console().lines())
      EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    w.console().clear();
  }
}

TEST_F(Scenes, GameplayOpensOnTheHomeViewWithItsSoundGroupsNamedOnce) {
  open("Gameplay", 60);
  GameplayController* hub = GameplayController::instance->get();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->menuPanel->gameObject().activeInHierarchy());
  EXPECT_FALSE(hub->ingamePanel->gameObject().activeInHierarchy());
  EXPECT_FALSE(UIController::instance->get()->loadingScenePanel->gameObject().activeSelf());
  ASSERT_NE(CoreGameplay_Controller::instance->get(), nullptr);

  // Groups are looked up by name: each key once.
  std::set<std::string> names;
  int groups = 0;
  for (engine::Transform* g : SoundController::instance->get()->transform().child(0)->children()) {
    names.insert(g->gameObject().name());
    ++groups;
  }
  EXPECT_EQ(static_cast<int>(names.size()), groups);
  EXPECT_EQ(groups, 86 + 3);
}

// The win, lose and home screens each hold a native ad panel under their own placement,
// its views inside its container, all hidden while there is no ad.
TEST_F(Scenes, GameplayHoldsANativeAdPanelOnEachScreenThatShowsOne) {
  open("Gameplay");
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  GameplayController* hub = GameplayController::instance->get();
  ASSERT_TRUE(shell && hub);
  struct Row {
    const char* what;
    NativeAdPanel* panel;
    engine::Transform* screen;
    bool enabled;  // the win flow shows its panel only when an ad is ready
  };
  const Row rows[] = {{"win", shell->nativeAd_PopupWin.get(), shell->winPanel.get(), false},
                      {"lose", shell->nativeAd_PopupLose.get(), shell->losePanel.get(), true},
                      {"menu", shell->nativeAd_Menu.get(), hub->menuPanel.get(), true}};
  std::set<std::string> placements;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_NE(r.panel, nullptr);
    EXPECT_TRUE(r.panel->transform().isChildOf(*r.screen));
    EXPECT_EQ(r.panel->gameObject().activeSelf(), r.enabled);
    placements.insert(r.panel->AdsPosition);
    ASSERT_TRUE(r.panel->ContainerObj);
    const engine::Transform& container = r.panel->ContainerObj->transform();
    for (const engine::Component* view :
         {static_cast<const engine::Component*>(r.panel->ContentImage.get()),
          static_cast<const engine::Component*>(r.panel->IconLogoImage.get()),
          static_cast<const engine::Component*>(r.panel->IconAdChoicesImage.get()),
          static_cast<const engine::Component*>(r.panel->HeadLineText.get()),
          static_cast<const engine::Component*>(r.panel->AdvertiserText.get()),
          static_cast<const engine::Component*>(r.panel->CallToActionText.get())}) {
      ASSERT_NE(view, nullptr);
      EXPECT_TRUE(view->transform().isChildOf(container)) << view->gameObject().name();
    }
    // The rating sits in a row of its own, which a rating below 1 hides.
    ASSERT_TRUE(r.panel->RatingText);
    const engine::Transform* ratingRow = r.panel->RatingText->transform().parent();
    EXPECT_TRUE(ratingRow != &container && ratingRow->isChildOf(container));
    EXPECT_FALSE(r.panel->ContainerObj->activeSelf());
    EXPECT_FALSE(r.panel->ContainerDefaultNull->activeSelf());
  }
  EXPECT_EQ(placements.size(), 3u);
}

// The placeholder, when a designer switches it on, opens the store page.
TEST_F(Scenes, TheNativePlaceholderOpensTheStorePage) {
  open("Gameplay");
  engine::SceneObject::create("AdsController").addComponent<AdsController>();
  NativeAdPanel* menu = CoreGameplay_Controller::instance->get()->nativeAd_Menu.get();
  ASSERT_NE(menu, nullptr);
  menu->showDefaultWhileNull = true;
  menu->setContainerDefaultNull(true);
  w.frames(2);
  const engine::Rect r = onScreen(*menu->ContainerDefaultNull->getComponent<engine::Graphic>());
  w.tap(r.x + r.width / 2, r.y + r.height / 2);
  w.frames(2);
  EXPECT_EQ(w.console().count("open url "), 1);
}

TEST_F(Scenes, RunBattleFitsItsCamerasThroughItsHub) {
  screen(1536, 2048);
  open("RunBattle", 3);
  auto* controller = RunBattleController::instance->get();
  ASSERT_NE(controller, nullptr);
  EXPECT_NEAR(controller->cameraUI->orthographicSize, 12.8f, 1e-3f);
  EXPECT_NEAR(controller->cameraIngame->orthographicSize, 12.8f, 1e-3f);
  EXPECT_FLOAT_EQ(UIController::instance->get()->matchWidthOrHeight, 1);
}

// Every shown graphic lies on the screen (a pixel of slack for rounding).
void expectAllOnScreen(int width, int height) {
  int seen = 0;
  for (auto* g : engine::Engine::current().scenes().findObjectsOfType<engine::Graphic>()) {
    if (!g->gameObject().activeInHierarchy() || !g->enabled()) continue;
    ++seen;
    const engine::Rect r = onScreen(*g);
    EXPECT_GE(r.x, -1.0f) << g->gameObject().name();
    EXPECT_GE(r.y, -1.0f) << g->gameObject().name();
    EXPECT_LE(r.x + r.width, width + 1.0f) << g->gameObject().name();
    EXPECT_LE(r.y + r.height, height + 1.0f) << g->gameObject().name();
  }
  EXPECT_GT(seen, 3);
}

// The screen against its picture under tests/game/scenes/reference (SE_WRITE_REFERENCE=1
// writes it), within a small tolerance for glyph rasterising.
void expectPicture(const std::string& name) {
  const engine::PixelBuffer& shot =
      engine::Engine::current().service<engine::RenderSystem>().renderScreen();
  const std::vector<std::uint8_t> actual = shot.toRgba8TopDown();
  const int width = shot.width(), height = shot.height();
  const auto file = std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" / "game" /
                    "scenes" / "reference" / (name + ".png");
  auto write = [&](const std::filesystem::path& to) {
    const auto png = engine::encodePng(width, height, actual);
    std::ofstream(to, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  };
  if (std::getenv("SE_WRITE_REFERENCE")) {
    std::filesystem::create_directories(file.parent_path());
    write(file);
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "no reference picture at " << file;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto reference = engine::decodePng(bytes);
  ASSERT_TRUE(reference);
  ASSERT_EQ(reference->width, width);
  ASSERT_EQ(reference->height, height);
  long long total = 0;
  int worst = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const int d = std::abs(actual[i] - reference->rgba[i]);
    total += d;
    worst = std::max(worst, d);
  }
  const double mean = static_cast<double>(total) / static_cast<double>(actual.size());
  if (mean > 0.5) write(name + "-actual.png");
  EXPECT_LE(mean, 0.5) << name;
}

// The boot screen, the home view and the win and lose screens: on the screen at both
// shapes, and as their pictures at a quarter of the tall one.
struct View {
  const char* name;
  const char* scene;
  double seconds;
  engine::KeyCode key;  // Escape: none
};

class Screens : public Scenes, public ::testing::WithParamInterface<View> {};

TEST_P(Screens, StayOnTheScreenAndLookAsBefore) {
  const View& v = GetParam();
  for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{270, 480}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    screen(width, height);
    w.engine().scenes().loadSceneNow(v.scene);
    w.advance(v.seconds);
    if (v.key != engine::KeyCode::Escape) {
      w.key(v.key);
      w.advance(2.5);
    }
    expectAllOnScreen(width, height);
    if (width == 270) expectPicture(v.name);
  }
  EXPECT_EQ(w.console().count(LogLevel::Error, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, Screens,
                         ::testing::Values(View{"boot", "LoadingScene", 2.0,
                                                engine::KeyCode::Escape},
                                           View{"home", "Gameplay", 1.0, engine::KeyCode::Escape},
                                           View{"win", "Gameplay", 1.0, engine::KeyCode::W},
                                           View{"lose", "Gameplay", 1.0, engine::KeyCode::L}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
