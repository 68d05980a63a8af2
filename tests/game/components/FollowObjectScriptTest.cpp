/*
 * Checks two followers: one copies chosen axes of a target's transform on physics steps, the other
 * moves a camera rig on ordinary frames. The tests therefore advance the world with physicsSteps()
 * for the first and frame() for the second. Neither moves anything before it is switched on or
 * given a target.
 */
#include "game/components/FollowObjectScript.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using engine::testing::World;

// Tolerant comparison for rotations, whose angles may pick up rounding; copied positions and
// scales are compared exactly.
bool near(const Vector3& a, const Vector3& b) {
  return engine::distance(a, b) < 1e-3f;
}

TEST(Follow, CopiesTheFlaggedAxesOnEveryPhysicsStep) {
  World w;
  SceneObject& target = SceneObject::create("target");
  SceneObject& follower = SceneObject::create("follower");
  follower.transform().localPosition = {1, 2, 3};
  follower.transform().localScale = {1, 1, 1};
  auto& f = SceneObject::create("follow").addComponent<FollowObjectScript>();
  f.transformFollow = Ref<Transform>(follower.transform());
  f.targetFollow = Ref<Transform>(target.transform());
  f.isFollowPosition_Y = true;
  f.isFollowRotate_Z = true;
  f.isFollowScale_X = true;
  target.transform().localPosition = {7, 8, 9};
  target.transform().setEulerAngles({10, 20, 30});
  target.transform().localScale = {4, 5, 6};

  w.physicsSteps(3);  // switched off: nothing
  EXPECT_EQ(follower.transform().position(), Vector3(1, 2, 3));
  f.setActiveFollow(true);
  w.frame(0.01);  // a frame without a physics step
  EXPECT_EQ(follower.transform().position(), Vector3(1, 2, 3));
  w.physicsSteps(1);
  // Only y is flagged, so 8 comes from the target while x = 1 and z = 3 stay the follower's own.
  EXPECT_EQ(follower.transform().position(), Vector3(1, 8, 3));
  // Only the z angle is taken from (10, 20, 30); x and y stay at the follower's 0.
  EXPECT_TRUE(near(follower.transform().eulerAngles(), {0, 0, 30}));
  EXPECT_EQ(follower.transform().localScale, Vector3(4, 1, 1));

  target.transform().localPosition = {0, -1, 0};
  w.physicsSteps(1);
  EXPECT_EQ(follower.transform().position(), Vector3(1, -1, 3));

  f.targetFollow = {};
  w.physicsSteps(3);
  // Three steps without a target log one line, not three.
  EXPECT_EQ(w.console().count("targetFollow is missing"), 1);
}

TEST(CameraRig, KeepsTheRigOnTheTargetEachFrame) {
  World w;
  SceneObject& root = SceneObject::create("rig");
  SceneObject& spot = SceneObject::create("spot", &root);
  spot.transform().localPosition = {0, 5, -10};
  SceneObject& camera = SceneObject::create("camera");
  SceneObject& hero = SceneObject::create("hero");
  hero.transform().localPosition = {3, 0, 0};
  auto& rig = SceneObject::create("follow").addComponent<CameraFollowTarget>();
  rig.rootFollowPos = Ref<Transform>(root.transform());
  rig.cameraFollowPos = Ref<Transform>(spot.transform());
  rig.cameraFollowTransform = Ref<Transform>(camera.transform());

  w.frame();  // no target: nothing moves
  EXPECT_EQ(camera.transform().position(), Vector3(0, 0, 0));
  rig.startFollow(&hero.transform());
  // startFollow() places the rig at once, without waiting for a frame.
  EXPECT_EQ(root.transform().position(), Vector3(3, 0, 0));
  hero.transform().localPosition = {6, 1, 0};
  w.frame();
  EXPECT_EQ(root.transform().position(), Vector3(6, 1, 0));
  // The camera is no child of the rig; it takes the spot's world position, (6, 1, 0) + (0, 5,
  // -10). The root has to move before the spot is read, or the camera would trail by a frame at
  // (3, 5, -10).
  EXPECT_EQ(camera.transform().position(), Vector3(6, 6, -10));
}

}  // namespace
}  // namespace game
