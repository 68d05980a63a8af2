#include "engine/ui/Gui.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// Two buttons in the top row, as a test panel would draw them.
class TestPanel : public Component {
  ENGINE_TYPE(TestPanel, Component)

 public:
  void onGUI() override {
    Gui::label({0, 0, 1080, 100}, "Title");
    if (Gui::button({0, 100, 270, 147}, "Left")) ++left;
    if (Gui::button({270, 100, 270, 147}, "Right")) ++right;
  }
  int left = 0, right = 0;
};

TEST(Gui, ButtonClicksWhenPressedAndReleasedInsideItsRectangle) {
  World w;
  auto& panel = SceneObject::create("panel").addComponent<TestPanel>();
  // GUI space has y down: the top row is near the screen's top (y 1920 - 100 - ...).
  w.tap(100, 1920 - 150);
  EXPECT_EQ(panel.left, 1);
  EXPECT_EQ(panel.right, 0);
  const GuiItem* left = w.engine().service<Gui>().find("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->clicked);
  EXPECT_EQ(w.engine().service<Gui>().items().size(), 3u);

  w.frame();  // a new pass: no click any more
  EXPECT_FALSE(w.engine().service<Gui>().find("Left")->clicked);

  // Pressed on one, released on the other: neither.
  w.pointerDown(100, 1770);
  w.pointerMove(400, 1770);
  w.pointerUp();
  EXPECT_EQ(panel.left, 1);
  EXPECT_EQ(panel.right, 0);
}

}  // namespace
}  // namespace engine::testing
