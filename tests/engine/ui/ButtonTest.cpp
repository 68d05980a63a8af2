/*
 * Taps and drags a simulated pointer over a button or toggle at the screen's centre and checks
 * which callbacks arrive. The boxes sit at the canvas centre, where the taps at (540, 960) land,
 * and the listeners are added before the pointer does anything, so the counters miss no report.
 */
#include "engine/ui/Button.h"

#include <functional>

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct ButtonCase {
  const char* name;
  std::function<void(SceneObject& button, SceneObject& canvas)> setup;
  int clicks;
};

TEST(Button, ClicksOnlyWhileEnabledAndInteractable) {
  const ButtonCase cases[] = {
      {"plain", [](SceneObject&, SceneObject&) {}, 1},
      {"not interactable",
       [](SceneObject& b, SceneObject&) { b.getComponent<Button>()->interactable = false; }, 0},
      {"disabled",
       [](SceneObject& b, SceneObject&) { b.getComponent<Button>()->setEnabled(false); }, 0},
      {"group above not interactable",
       [](SceneObject&, SceneObject& c) { c.addComponent<CanvasGroup>().interactable = false; }, 0},
      {"group ignoring its non-interactable parent",
       [](SceneObject& b, SceneObject& c) {
         c.addComponent<CanvasGroup>().interactable = false;
         b.addComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       1},
  };
  for (const ButtonCase& row : cases) {
    SCOPED_TRACE(row.name);
    World w;
    auto& canvas = makeCanvas();
    auto& b = makeBox("button", canvas, {0, 0}, {200, 100});
    int clicks = 0;
    b.addComponent<Button>().onClick.add([&] { ++clicks; });
    // Runs after the Button is added, because rows fetch it with getComponent, and before the tap
    // that must see the change.
    row.setup(b, canvas);
    w.tap(540, 960);
    EXPECT_EQ(clicks, row.clicks);
  }
}

TEST(Button, PressedAndReleasedElsewhereIsNoClick) {
  World w;
  auto& canvas = makeCanvas();
  auto& b = makeBox("button", canvas, {0, 0}, {200, 100});
  int clicks = 0;
  b.addComponent<Button>().onClick.add([&] { ++clicks; });
  w.pointerDown(540, 960);
  // The button is 100 high around y 960, so y 1200 is well outside it.
  w.pointerMove(540, 1200);
  w.pointerUp();
  w.pointerDown(540, 1200);  // pressed outside, released inside
  w.pointerMove(540, 960);
  w.pointerUp();
  EXPECT_EQ(clicks, 0);
}

TEST(Toggle, ClickFlipsAndReportsTheNewState) {
  World w;
  auto& canvas = makeCanvas();
  auto& t = makeBox("toggle", canvas, {0, 0}, {100, 100}).addComponent<Toggle>();
  std::vector<bool> seen;
  t.onValueChanged.add([&](bool on) { seen.push_back(on); });
  // The toggle starts on, so the first tap reports false and the second true; that leaves it on,
  // and setIsOn(true) changes nothing.
  w.tap(540, 960);
  w.tap(540, 960);
  t.setIsOn(true);  // no change: no report
  t.setIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(t.isOn());
}

}  // namespace
}  // namespace engine::testing
