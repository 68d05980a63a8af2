// The scripted player on the shipped game: whole passes by touch at the phone and tablet
// shapes, one picture per stage, and the stall rule; what hides a thing from its look.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "PlaySession.h"
#include "app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "support/Picture.h"

namespace proofs {
namespace {

using Stage = app::Player::Stage;

struct Shape {
  int width, height;
};

class PlayerAtScreen : public ::testing::TestWithParam<Shape> {};

// Three passes (the rate prompt comes after the fourth egg): every pass reports its theme
// and hero, nothing warns, and the summary counts what the lines say.
TEST_P(PlayerAtScreen, PlaysWholePassesByTouchAlone) {
  const Shape shape = GetParam();
  PlaySession s({.seed = 3, .passes = 3, .width = shape.width, .height = shape.height});
  s.play(600);
  ASSERT_FALSE(s.player().stalled()) << s.lines("stalled:").front();
  EXPECT_EQ(s.player().passes(), 3);
  const auto passes = s.lines("pass ");
  ASSERT_EQ(passes.size(), 3u);
  for (std::size_t i = 0; i < passes.size(); ++i) {
    SCOPED_TRACE(passes[i]);
    EXPECT_EQ(passes[i].rfind("pass " + std::to_string(i + 1) + ": theme ", 0), 0u);
    EXPECT_EQ(passes[i].find('?'), std::string::npos);        // theme, hero and coins all seen
    EXPECT_NE(passes[i].find(", new, "), std::string::npos);  // three heroes, none owned yet
  }
  EXPECT_EQ(s.problems(), std::vector<std::string>{});
  const std::string summary = s.player().summary(0);
  EXPECT_EQ(summary.rfind("summary: 3 passes, 3 heroes shelved, coins ", 0), 0u) << summary;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayerAtScreen,
                         ::testing::Values(Shape{1080, 1920}, Shape{1536, 2048}, Shape{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// What hides a thing of the world: a drawn panel over it does; a clear touch area over it
// (a drag area, the hit area of a tap) takes touches but hides nothing.
TEST(Screen, AThingUnderAClearTouchAreaIsSeen) {
  engine::testing::World w(1);
  auto& eye = engine::SceneObject::create("eye");
  eye.transform().localPosition = {0, 0, -10};
  auto& camera = eye.addComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 5;
  auto& box = engine::SceneObject::create("Box");
  auto mesh = engine::Mesh::create("box");
  mesh->setBounds(engine::Bounds(engine::Vector3(0.0f), engine::Vector3(2.0f)));
  box.addComponent<engine::MeshFilter>().mesh = mesh;
  box.addComponent<engine::MeshRenderer>().setSharedMaterial(
      engine::Material::create(engine::Shader::find("Standard")));
  auto& canvas = engine::SceneObject::createWith<engine::RectTransform>("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& cover = engine::build::child("Cover", canvas, {0, 0});
  engine::build::stretch(cover);
  auto& image = engine::build::image(cover, engine::Color(1, 1, 1, 0));
  w.frame();
  for (const float alpha : {0.0f, 1.0f}) {
    SCOPED_TRACE(alpha);
    image.color.a = alpha;
    const app::Screen screen = app::Screen::look(w.engine());
    EXPECT_EQ(screen.thing("Box") != nullptr, alpha == 0.0f);
  }
}

// A screen with nothing the player knows: after 120 game seconds one error line says what
// was seen and tried, and the player stops.
TEST(Player, GivesUpWithOneLineWhenNothingMovesTheGameOn) {
  engine::testing::World w(1);
  app::Player player(w.engine(), {.passes = 1});
  while (!player.done() && w.time().gameTime < 200) {
    player.beforeFrame();
    w.frame();
  }
  EXPECT_TRUE(player.stalled());
  EXPECT_NEAR(w.time().gameTime, 120, 0.5);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error,
                              "stalled: pass 1 at none for 120 game s; "
                              "the screen shows buttons [], labels []; "
                              "tried [nothing]"),
            1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 1);
}

// One picture per stage of the first pass at 540x960: the screen the player first saw it on.
TEST(Player, EachStageOfAPassLooksAsBefore) {
  PlaySession s({.seed = 1, .passes = 1, .width = 540, .height = 960});
  std::set<Stage> pictured;
  engine::Engine& e = s.engine();
  while (!s.player().done() && e.time().gameTime < 300) {
    s.player().beforeFrame();
    e.frame(engine::testing::World::kFrame);
    const Stage now = s.player().stage();
    if (now == Stage::None || pictured.count(now)) continue;
    pictured.insert(now);
    SCOPED_TRACE(app::Player::stageName(now));
    engine::testing::expectScreenLike(
        std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" / "integration" /
        "reference" / (std::string("pass-") + app::Player::stageName(now) + ".png"));
  }
  EXPECT_EQ(s.player().passes(), 1);
  EXPECT_EQ(pictured, (std::set<Stage>{Stage::Home, Stage::Gacha, Stage::Choice, Stage::Opening,
                                       Stage::Assembly, Stage::Stickers, Stage::Shelf}));
}

}  // namespace
}  // namespace proofs
