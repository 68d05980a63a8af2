/*
 * Checks how colliders follow the scene: which body they belong to, whether they block or let
 * through, which layer they count as and when they join the physics world. The tests change a
 * transform, flag or active state and then look at the result through raycasts, attachedRigidbody
 * or the path of a falling ball, in places with no physics step in between.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(Collider, BelongsToTheNearestBodyAboveItAsTheHierarchyIsNow) {
  World w;
  auto& first = SceneObject::create("first");
  auto& a = first.addComponent<Rigidbody>();
  a.useGravity = false;
  auto& second = SceneObject::create("second");
  second.transform().localPosition = {10, 0, 0};
  auto& b = second.addComponent<Rigidbody>();
  b.isKinematic = true;
  auto& part = SceneObject::create("part", &first);
  auto& shape = part.addComponent<SphereCollider>();
  EXPECT_EQ(shape.attachedRigidbody(), &a);
  EXPECT_EQ(a.centerOfMass(), glm::vec3(0));

  // Passing false keeps the local position, so the part jumps to its new parent at (10, 0, 0),
  // where the ray below looks for it.
  part.transform().setParent(&second.transform(), false);
  EXPECT_EQ(shape.attachedRigidbody(), &b);
  auto hit = physics::raycast({{10, 5, 0}, {0, -1, 0}}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody.get(), &b);
  second.transform().localPosition.z = 3;  // carried by its new body
  EXPECT_TRUE(physics::raycast({{10, 5, 3}, {0, -1, 0}}, 10));

  // Passing true keeps the world position, so the part stays at (10, 0, 3) and the last ray still
  // finds it, now without a body.
  part.transform().setParent(nullptr, true);
  w.physicsSteps(1);
  EXPECT_EQ(shape.attachedRigidbody(), nullptr);
  EXPECT_FALSE(physics::raycast({{10, 5, 3}, {0, -1, 0}}, 10)->rigidbody);
}

TEST(Collider, BecomingATriggerLetsBodiesThrough) {
  World w;
  auto& floor = SceneObject::create("floor").addComponent<BoxCollider>();
  floor.size = {10, 1, 10};
  auto& ball = SceneObject::create("ball");
  ball.transform().localPosition = {0, 2, 0};
  ball.addComponent<SphereCollider>();
  ball.addComponent<Rigidbody>();
  w.physicsSteps(100);
  // The floor's top is at 0.5 and the ball's radius is 0.5, so it rests with its centre at 1.
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
  floor.isTrigger = true;
  w.physicsSteps(50);
  // The floor's underside is at -0.5, so a centre below -1 means that the whole ball has passed
  // through.
  EXPECT_LT(ball.transform().position().y, -1.0f);
}

TEST(Collider, ALayerOutsideTheRangeCountsAsLayerZero) {
  World w;
  auto& o = SceneObject::create("odd");
  o.layer = 40;
  o.addComponent<BoxCollider>();
  EXPECT_EQ(w.console().count("odd (BoxCollider): layer 40 is outside 0-31"), 1);
  // The mask 1u holds layer 0 alone and ~1u holds all the others, so the two casts together pin
  // the box to layer 0.
  EXPECT_TRUE(physics::raycast({{0, 5, 0}, {0, -1, 0}}, 10, 1u));
  EXPECT_FALSE(physics::raycast({{0, 5, 0}, {0, -1, 0}}, 10, ~1u));
}

TEST(Collider, AnObjectBuiltInactiveJoinsWhenActivated) {
  World w;
  auto& o = SceneObject::create("late");
  o.setActive(false);
  auto& box = o.addComponent<BoxCollider>();
  EXPECT_FALSE(physics::raycast({{0, 5, 0}, {0, -1, 0}}, 10));
  o.setActive(true);
  auto hit = physics::raycast({{0, 5, 0}, {0, -1, 0}}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), &box);
}

}  // namespace
}  // namespace engine::testing
