/*
 * Steps the pointer and one key through single frames and checks that presses, moves and releases
 * are reported for the frame they fall in, while a held key stays readable after its press has
 * passed.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace engine::testing {
namespace {

TEST(Input, PressAndReleaseLastOneFrameAndKeysAreEdgeTriggered) {
  World w;
  Input& in = w.engine().input();
  w.pointerDown(10, 20);
  EXPECT_TRUE(in.pointerPressedThisFrame());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_EQ(in.touchPhase(), TouchPhase::Began);
  w.pointerMove(15, 20);
  EXPECT_FALSE(in.pointerPressedThisFrame());
  EXPECT_EQ(in.pointerDelta(), glm::vec2(5, 0));
  EXPECT_EQ(in.touchPhase(), TouchPhase::Moved);
  w.pointerUp();
  EXPECT_TRUE(in.pointerReleasedThisFrame());
  // The finger still counts in the frame of its release.
  EXPECT_EQ(in.touchCount(), 1);
  w.frame();
  EXPECT_EQ(in.touchCount(), 0);

  in.keyDown(KeyCode::Escape);
  in.keyDown(KeyCode::Escape);  // a repeat is not a new press
  w.frame();
  EXPECT_TRUE(in.keyPressedThisFrame(KeyCode::Escape));
  w.frame();
  EXPECT_FALSE(in.keyPressedThisFrame(KeyCode::Escape));
  EXPECT_TRUE(in.key(KeyCode::Escape));
}

}  // namespace
}  // namespace engine::testing
