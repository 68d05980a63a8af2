// Labels a player must read stand out from what is drawn behind them, measured on the
// screens as the shipped scenes draw them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/scenes/Scenes.h"
#include "support/Legibility.h"
#include "support/World.h"

namespace game {
namespace {

// One screen to measure. The scene is loaded and left running for the given seconds; a key other
// than Escape is then pressed to reach a further screen, as W does for the win row.
struct View {
  const char* name;
  const char* scene;
  double seconds;
  engine::KeyCode key;  // Escape: none
};

class Legibility : public ::testing::TestWithParam<View> {};

TEST_P(Legibility, EveryShownLabelHasAContrastOfAtLeastFourAndAHalfToOne) {
  const View& v = GetParam();
  engine::testing::World w;
  registerScenes(w.engine().scenes());
  // The size is set before the load, so whatever reads it while the scene wakes already gets 540
  // by 960.
  w.engine().service<engine::Device>().setScreenSize(540, 960);
  w.engine().scenes().loadSceneNow(v.scene);
  w.advance(v.seconds);
  if (v.key != engine::KeyCode::Escape) {
    w.key(v.key);
    // The win row is measured 3.5 s after its load: 1 s, the key, then 2.5 s.
    w.advance(2.5);
  }
  engine::testing::expectLegible(v.name);
}

// At each screen size: labels clear of each other, buttons uncovered.
TEST_P(Legibility, NoLabelRunsIntoAnotherAndNothingCoversAButton) {
  const View& v = GetParam();
  for (auto [width, height] :
       {std::pair{540, 960}, std::pair{720, 1280}, std::pair{900, 1500}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // A new world for each size, so a key pressed at the size before leaves no open screen behind.
    engine::testing::World w;
    registerScenes(w.engine().scenes());
    w.engine().service<engine::Device>().setScreenSize(width, height);
    w.engine().scenes().loadSceneNow(v.scene);
    w.advance(v.seconds);
    if (v.key != engine::KeyCode::Escape) {
      w.key(v.key);
      w.advance(2.5);
    }
    engine::testing::expectLaidOut(v.name);
  }
}

// The name becomes part of the test's name, where gtest takes letters, digits and underscores and
// wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Screens, Legibility,
                         ::testing::Values(View{"boot", "LoadingScene", 2.0,
                                                engine::KeyCode::Escape},
                                           View{"home", "Gameplay", 1.0, engine::KeyCode::Escape},
                                           View{"win", "Gameplay", 1.0, engine::KeyCode::W}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
