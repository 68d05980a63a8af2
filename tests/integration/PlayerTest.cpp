// The scripted player on the shipped game: whole passes by touch at the phone and tablet
// shapes, one picture per stage, and the stall rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "PlaySession.h"
#include "engine/core/Engine.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"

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

// The screen against its picture under tests/integration/reference (SE_WRITE_REFERENCE=1
// writes it), within the tolerance of the other reference pictures.
void expectPicture(const std::string& name) {
  const engine::PixelBuffer& shot =
      engine::Engine::current().service<engine::RenderSystem>().renderScreen();
  const std::vector<std::uint8_t> actual = shot.toRgba8TopDown();
  const auto file = std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" /
                    "integration" / "reference" / (name + ".png");
  auto write = [&](const std::filesystem::path& to) {
    const auto png = engine::encodePng(shot.width(), shot.height(), actual);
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
  ASSERT_EQ(reference->width, shot.width());
  ASSERT_EQ(reference->height, shot.height());
  long long total = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) total += std::abs(actual[i] - reference->rgba[i]);
  const double mean = static_cast<double>(total) / static_cast<double>(actual.size());
  if (mean > 0.5) write(name + "-actual.png");
  EXPECT_LE(mean, 0.5) << name;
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
    expectPicture(std::string("pass-") + app::Player::stageName(now));
  }
  EXPECT_EQ(s.player().passes(), 1);
  EXPECT_EQ(pictured, (std::set<Stage>{Stage::Home, Stage::Gacha, Stage::Choice, Stage::Assembly,
                                       Stage::Stickers, Stage::Shelf}));
}

}  // namespace
}  // namespace proofs
