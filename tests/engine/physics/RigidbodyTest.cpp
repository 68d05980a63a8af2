/*
 * Drives rigid bodies through a test world and reads back transforms, velocities, collider
 * attachments, raycast hits and console lines. The fixture owns the world, and its helpers create
 * named objects in it, so a test sets up its scene, calls physicsSteps and compares the outcome
 * with a value worked out by hand. Impulses and teleports are checked before the next step because
 * they act at once. Forces, gravity and edits to a transform need a step to show. Step counts
 * matter throughout, since one step is 0.02 s and expected positions come from summing that many
 * steps.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct Bodies : ::testing::Test {
  World w;
  // A unit box with a body, at `at`.
  Rigidbody& body(const std::string& name, glm::vec3 at = {0, 0, 0}) {
    auto& o = SceneObject::create(name);
    o.transform().localPosition = at;
    o.addComponent<BoxCollider>();
    return o.addComponent<Rigidbody>();
  }
  // The box is one unit high and centred at y = -0.5, so its top face lies at y = 0 and a unit box
  // rests on it with its centre at 0.5.
  BoxCollider& ground() {
    auto& g = SceneObject::create("ground");
    g.transform().localPosition = {0, -0.5f, 0};
    auto& box = g.addComponent<BoxCollider>();
    box.size = {100, 1, 100};
    return box;
  }
  // Distance fallen from rest after n steps of the fixed step (the integrator's own sum).
  double fallen(int n) const {
    double dt = 0.02;
    // Speed is raised before position in each step, so step k moves 9.81 * dt * dt * k and the sum
    // of k gives n * (n + 1) / 2. For n = 10 that is 0.2158, against 0.1962 from the continuous
    // formula, a gap far wider than the 1e-4 tolerance used below.
    return 9.81 * dt * dt * n * (n + 1) / 2;
  }
};

TEST_F(Bodies, DynamicBodiesFallKinematicAndWeightlessOnesStay) {
  auto& falling = body("falling", {0, 10, 0});
  auto& kinematic = body("kinematic", {5, 10, 0});
  kinematic.isKinematic = true;
  auto& weightless = body("weightless", {10, 10, 0});
  weightless.useGravity = false;
  w.physicsSteps(10);
  EXPECT_NEAR(falling.transform().position().y, 10 - fallen(10), 1e-4);
  EXPECT_NEAR(falling.velocity().y, -9.81 * 0.2, 1e-4);
  EXPECT_EQ(kinematic.transform().position(), glm::vec3(5, 10, 0));
  EXPECT_EQ(weightless.transform().position(), glm::vec3(10, 10, 0));

  w.engine().service<PhysicsWorld>().setGravity({0, 0, 9.81f});
  // Created after gravity has turned towards +z, so it starts from rest and fallen(10) holds along
  // z. The older bodies already carry speed or ignore gravity.
  auto& sideways = body("sideways");
  w.physicsSteps(10);
  EXPECT_NEAR(sideways.transform().position().z, fallen(10), 1e-4);
  EXPECT_NEAR(sideways.transform().position().y, 0, 1e-6);
}

TEST_F(Bodies, KinematicCanBeSwitchedAtRunTime) {
  auto& b = body("b", {0, 10, 0});
  w.physicsSteps(10);
  b.isKinematic = true;
  EXPECT_EQ(b.velocity(), glm::vec3(0));  // switching clears the velocity
  // Held height is read after the switch and compared exactly, so even a tiny drift of the
  // kinematic body fails.
  float held = b.transform().position().y;
  w.physicsSteps(10);
  EXPECT_EQ(b.transform().position().y, held);
  b.addForce({0, 100, 0}, ForceMode::Impulse);  // forces do nothing to a kinematic body
  b.transform().localPosition = {3, 20, 0};     // it follows its transform
  w.physicsSteps(1);
  EXPECT_EQ(b.transform().position(), glm::vec3(3, 20, 0));

  // fallen(10) assumes zero starting speed, so this also shows that the impulse of 100 given while
  // kinematic was not stored for later.
  b.isKinematic = false;  // falls again, from rest
  w.physicsSteps(10);
  EXPECT_NEAR(b.transform().position().y, 20 - fallen(10), 1e-4);
  EXPECT_EQ(b.transform().position().x, 3);
}

TEST_F(Bodies, AKinematicBodyPushesDynamicOnes) {
  ground();
  auto& pusher = body("pusher", {-2, 0.5f, 0});
  pusher.isKinematic = true;
  auto& crate = body("crate", {0, 0.5f, 0});
  // The facing sides start 1 unit apart. At 0.05 per step the first 20 steps close the gap and the
  // other 20 push, ending with the pusher at x = 0, where an unmoved crate would overlap it.
  for (int i = 0; i < 40; ++i) {
    pusher.transform().localPosition.x += 0.05f;
    w.physicsSteps(1);
  }
  EXPECT_GT(crate.transform().position().x, 0.4f);
}

TEST_F(Bodies, ImpulseAtAnOffCentrePointSpinsTheBody) {
  auto& b = body("b");
  b.useGravity = false;
  b.mass = 2;
  // The arm (1, 0, 0) crossed with the impulse (0, 0, 4) gives (0, -4, 0), so the spin is about y
  // alone.
  b.addForceAtPosition({0, 0, 4}, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(b.velocity().z, 2, 1e-5);  // impulse / mass, at once
  EXPECT_LT(b.angularVelocity().y, -1);  // arm x impulse points down y
  EXPECT_NEAR(b.angularVelocity().x, 0, 1e-5);
  EXPECT_NEAR(b.angularVelocity().z, 0, 1e-5);
  w.physicsSteps(5);
  // A negative turn about y swings local x towards +z, which ties the sign of the rotation to the
  // sign of the angular velocity.
  glm::vec3 facing = b.transform().rotation() * glm::vec3(1, 0, 0);
  EXPECT_GT(facing.z, 0.1f);  // turned about y by the spin

  auto& still = body("still", {5, 0, 0});
  still.useGravity = false;
  // Through the centre of mass the arm is zero, so the whole impulse becomes linear speed: 4 with
  // the default mass.
  still.addForceAtPosition({0, 0, 4}, still.worldCenterOfMass(), ForceMode::Impulse);
  still.addForce({0, 1, 0}, ForceMode::Impulse);
  EXPECT_EQ(still.angularVelocity(), glm::vec3(0));
  EXPECT_NEAR(still.velocity().z, 4, 1e-5);
}

TEST_F(Bodies, ForceActsOverTheNextStepImpulseAtOnce) {
  auto& b = body("b");
  b.useGravity = false;
  b.mass = 2;
  b.addForce({10, 0, 0});
  EXPECT_EQ(b.velocity(), glm::vec3(0));
  w.physicsSteps(1);
  // Acceleration 10 / 2 over 0.02 s gives 0.1. The same force as an impulse later adds 10 / 2 = 5
  // without the time factor, making 5.1.
  EXPECT_NEAR(b.velocity().x, 10 / 2.0 * 0.02, 1e-6);
  w.physicsSteps(1);  // forces last one step
  EXPECT_NEAR(b.velocity().x, 10 / 2.0 * 0.02, 1e-6);
  b.addForce({10, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(b.velocity().x, 0.1 + 5, 1e-5);
}

TEST_F(Bodies, ABodyAddedAtRunTimeTakesTheCollidersItFinds) {
  auto& o = SceneObject::create("egg");
  o.transform().localPosition = {0, 5, 0};
  auto& box = o.addComponent<BoxCollider>();
  box.center = {0.5f, 0, 0};
  auto& part = SceneObject::create("part", &o);
  part.addComponent<SphereCollider>().center = {0.5f, 0, 0};
  // The ray must hit the box for the arrow to be valid. An empty rigidbody here means a hit on a
  // static collider, not a miss.
  EXPECT_FALSE(physics::raycast({{0.5f, 10, 0}, {0, -1, 0}}, 100)->rigidbody);

  auto& rb = o.addComponent<Rigidbody>();
  EXPECT_EQ(&o.addComponent<Rigidbody>(), &rb);  // one per object
  EXPECT_EQ(o.getComponents<Rigidbody>().size(), 1u);
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  EXPECT_EQ(part.getComponent<SphereCollider>()->attachedRigidbody(), &rb);
  EXPECT_EQ(physics::raycast({{0.5f, 10, 0}, {0, -1, 0}}, 100)->rigidbody.get(), &rb);
  EXPECT_NEAR(rb.centerOfMass().x, 0.5f, 1e-6);  // both shapes are centred there
  EXPECT_NEAR(rb.worldCenterOfMass().x, 0.5f, 1e-6);
  w.physicsSteps(10);
  EXPECT_NEAR(o.transform().position().y, 5 - fallen(10), 1e-4);
  // The mass centre sits 0.5 to the side of the object's origin, so x staying at 0 shows that the
  // offset is taken out again when the pose is written back.
  EXPECT_NEAR(o.transform().position().x, 0, 1e-5);

  // Without the body they stay where it left them, static.
  destroy(rb);
  w.frame();
  // Read after the frame that carries out the removal, so only movement without the body could
  // change it.
  float y = o.transform().position().y;
  w.physicsSteps(5);
  EXPECT_EQ(o.transform().position().y, y);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_FALSE(physics::raycast({{0.5f, 10, 0}, {0, -1, 0}}, 100)->rigidbody);
}

TEST_F(Bodies, CentreOfMassIsTheVolumeWeightedCentreOfItsShapes) {
  auto& o = SceneObject::create("o");
  o.transform().localPosition = {1, 0, 0};
  o.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  auto& rb = o.addComponent<Rigidbody>();
  // Both boxes arrive after the body, so the centre has to be worked out again as shapes are
  // added: (1 * 0 + 8 * 3) / 9 = 2.667.
  o.addComponent<BoxCollider>();  // volume 1 at the origin
  auto& big = o.addComponent<BoxCollider>();
  big.size = glm::vec3(2);  // volume 8, three units along local x
  big.center = {3, 0, 0};
  EXPECT_NEAR(rb.centerOfMass().x, 8 * 3 / 9.0, 1e-5);
  glm::vec3 world = rb.worldCenterOfMass();  // local x is world y here
  EXPECT_NEAR(world.x, 1, 1e-5);
  EXPECT_NEAR(world.y, 8 * 3 / 9.0, 1e-5);
}

TEST_F(Bodies, TeleportingMovesBodyAndTransformAndKeepsVelocity) {
  auto& b = body("b", {0, 10, 0});
  b.useGravity = false;
  b.setVelocity({1, 0, 0});
  b.setPosition({0, 50, 0});
  EXPECT_EQ(b.transform().position(), glm::vec3(0, 50, 0));
  // No step runs between the teleport and this ray, so the collider must already have moved: its
  // top is at 50.5, and 100 - 50.5 = 49.5.
  EXPECT_NEAR(physics::raycast({{0, 100, 0}, {0, -1, 0}}, 200)->distance, 49.5f, 1e-4);
  w.physicsSteps(1);
  EXPECT_NEAR(b.transform().position().x, 0.02f, 1e-6);
  EXPECT_EQ(b.velocity(), glm::vec3(1, 0, 0));

  // Setting the transform of a dynamic body teleports it at the next step.
  b.transform().localPosition = {-5, 0, 0};
  w.physicsSteps(1);
  // The teleport is applied before the step integrates, so the kept velocity still adds 1 * 0.02
  // to the new x.
  EXPECT_NEAR(b.transform().position().x, -5 + 0.02f, 1e-6);
  EXPECT_EQ(b.transform().position().y, 0);
  b.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // A turn of 90 degrees about y has the quaternion y part sin(45 degrees), the square root of
  // 0.5.
  EXPECT_NEAR(b.rotation().y, std::sqrt(0.5f), 1e-6);
}

TEST_F(Bodies, RestingBodiesFallAsleepAndWakeWhenPushedOrWhenTheGroundGoes) {
  auto& floor = ground();
  auto& b = body("b", {0, 0.5f, 0});
  w.physicsSteps(50);
  // One second of simulated time is too short to fall asleep; four seconds in all are enough.
  EXPECT_FALSE(b.isSleeping());
  w.physicsSteps(150);
  EXPECT_TRUE(b.isSleeping());
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.01f);
  b.addForce({0, 0, 1}, ForceMode::Impulse);
  EXPECT_FALSE(b.isSleeping());
  w.physicsSteps(200);
  ASSERT_TRUE(b.isSleeping());
  // The body has to be asleep at this point, or the fall below would not prove that losing the
  // ground wakes it. Left asleep, it would stay about 0.216 too high.
  floor.setEnabled(false);
  w.physicsSteps(10);
  EXPECT_NEAR(b.transform().position().y, 0.5f - fallen(10), 0.01f);
}

TEST_F(Bodies, BadValuesAreRefusedWithOneLine) {
  auto& b = body("b");
  b.useGravity = false;
  b.addForce({NAN, 0, 0}, ForceMode::Impulse);
  b.setVelocity({0, INFINITY, 0});
  b.setPosition({NAN, 0, 0});
  // NaN compares unequal even to itself, so these exact checks also fail if a bad value got
  // through.
  EXPECT_EQ(b.velocity(), glm::vec3(0));
  EXPECT_EQ(b.transform().position(), glm::vec3(0));
  EXPECT_EQ(w.console().count("is not finite; ignored"), 3);
  b.mass = 0;
  // Several steps run with the bad mass, yet the message may appear once only, not once per step.
  w.physicsSteps(3);
  EXPECT_EQ(w.console().count("b (Rigidbody): mass 0.000000 is not a positive number; using 1e-7"),
            1);
}

}  // namespace
}  // namespace engine::testing
