/*
 * Checks that an enabled path component is found by its name, that the latest one enabled wins,
 * and that disabling or destroying the holder removes it.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(TweenPaths, EnabledPathsAnswerByNameAndTheLastEnabledWins) {
  World w;
  EXPECT_EQ(tween::findPath("arc"), nullptr);
  SceneObject& a = SceneObject::create("a");
  auto& first = a.addComponent<TweenPath>();
  first.pathName = "arc";
  first.nodes = {{0, 1, 0}, {0, 2, 0}};
  // Fields are set after the component was enabled: the scene builder re-enables.
  a.setActive(false);
  a.setActive(true);
  ASSERT_NE(tween::findPath("arc"), nullptr);
  EXPECT_EQ(tween::findPath("arc")->size(), 2u);

  SceneObject& b = SceneObject::create("b");
  b.setActive(false);
  auto& second = b.addComponent<TweenPath>();
  second.pathName = "arc";
  second.nodes = {{5, 0, 0}};
  b.setActive(true);
  // Compares addresses: the lookup returns the component's own nodes, not a copy, so the pointer
  // is good only while that component lives.
  EXPECT_EQ(tween::findPath("arc"), &second.nodes);
  a.setActive(false);  // an older holder going away leaves the newer one in place
  EXPECT_EQ(tween::findPath("arc"), &second.nodes);
  b.setActive(false);
  EXPECT_EQ(tween::findPath("arc"), nullptr);

  a.setActive(true);
  SceneObject& mover = SceneObject::create("mover");
  tween::moveAlongPath(mover, *tween::findPath("arc"), {.time = 1.0f});
  // One second is 60 frames, after which the mover stands on the last node.
  w.frames(60);
  EXPECT_EQ(mover.transform().position(), Vector3(0, 2, 0));
  destroy(a);
  // The path is expected to be gone once a frame has run after destroy().
  w.frame();
  EXPECT_EQ(tween::findPath("arc"), nullptr);
}

}  // namespace
}  // namespace engine::testing
