/*
 * Checks raycasts and boxcasts against one row of colliders along +z: what they hit, in what
 * order, and with which point, normal and distance. The fixture builds the row, and the tests
 * narrow a cast by layer mask, trigger mode and range, so that a result names the collider that
 * should be met first. Others move, disable or destroy colliders between casts, since a cast must
 * see the scene as it is at that moment. Expected numbers follow from unit boxes and a ball of
 * radius 0.5.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// Turns a layer number into its mask bit, so bit(1) | bit(3) lets a cast see layers 1 and 3 only.
// The layer must lie in 0 to 31.
constexpr std::uint32_t bit(int layer) {
  return 1u << layer;
}

// Along +z from the origin: a disabled box, a box, a trigger, a ball and a tilted box,
// each on its own layer.
struct CastScene : ::testing::Test {
  // Must stay the first member: members are built in the order they are declared, and the
  // colliders below are created in this world.
  World w;
  BoxCollider& off = box("off", 4, 1);
  BoxCollider& wall = box("wall", 5, 1);
  BoxCollider& zone = box("zone", 7, 3);
  SphereCollider& ball = sphere("ball", 10, 2);
  BoxCollider& tilted = box("tilted", 20, 4);

  CastScene() {
    off.setEnabled(false);
    zone.isTrigger = true;
    tilted.transform().localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
  }
  // The collider keeps its default size of 1, so a box at z covers z - 0.5 to z + 0.5: the wall
  // runs from 4.5 to 5.5.
  static BoxCollider& box(const std::string& name, float z, int layer) {
    auto& o = SceneObject::create(name);
    o.layer = layer;
    o.transform().localPosition = {0, 0, z};
    return o.addComponent<BoxCollider>();
  }
  static SphereCollider& sphere(const std::string& name, float z, int layer) {
    auto& o = SceneObject::create(name);
    o.layer = layer;
    o.transform().localPosition = {0, 0, z};
    return o.addComponent<SphereCollider>();
  }
  // A miss becomes "none", so hits and misses can be compared in the same way and a failure prints
  // a readable name.
  static std::string nameOf(const std::optional<RaycastHit>& h) {
    return h ? h->collider->gameObject().name() : "none";
  }
  static std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->gameObject().name());
    return out;
  }
};

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

using Names = std::vector<std::string>;

TEST_F(CastScene, RaycastHitsTheNearestColliderOnTheMask) {
  // The ray meets the turned box on its axis, where the tilt lengthens the way from face to centre
  // from 0.5 to 0.5 / cos 30 = 0.577, so the hit is at about z = 19.423.
  const float c30 = std::cos(glm::radians(30.0f));
  struct Row {
    const char* what;
    glm::vec3 origin;
    std::uint32_t mask;
    TriggerMode triggers;
    float maxDistance;
    const char* hit;
    glm::vec3 point, normal;
    float distance;
  };
  // For the ball met 0.3 off its axis, the depth is sqrt(0.25 - 0.09) = 0.4, which puts the hit at
  // 10 - 0.4 = 9.6. The normal is the offset from the centre divided by the radius: (0.3, 0, -0.4)
  // / 0.5 = (0.6, 0, -0.8).
  const Row rows[] = {
      {"all layers: the disabled box is skipped",
       {0, 0, 0},
       physics::kAllLayers,
       TriggerMode::UseGlobal,
       100,
       "wall",
       {0, 0, 4.5f},
       {0, 0, -1},
       4.5f},
      {"past the wall's layer, triggers hit by default",
       {0, 0, 0},
       bit(2) | bit(3) | bit(4),
       TriggerMode::UseGlobal,
       100,
       "zone",
       {0, 0, 6.5f},
       {0, 0, -1},
       6.5f},
      {"triggers ignored",
       {0, 0, 0},
       bit(2) | bit(3) | bit(4),
       TriggerMode::Ignore,
       100,
       "ball",
       {0, 0, 9.5f},
       {0, 0, -1},
       9.5f},
      {"off the ball's axis the normal leans out",
       {0.3f, 0, 0},
       bit(2),
       TriggerMode::UseGlobal,
       100,
       "ball",
       {0.3f, 0, 9.6f},
       {0.6f, 0, -0.8f},
       9.6f},
      {"a turned box: its turned face",
       {0, 0, 0},
       bit(4),
       TriggerMode::UseGlobal,
       100,
       "tilted",
       {0, 0, 20 - 0.5f / c30},
       {0, 0.5f, -c30},
       20 - 0.5f / c30},
      {"from inside the wall", {0, 0, 5}, bit(1), TriggerMode::UseGlobal, 100, "none", {}, {}, 0},
      {"a layer nobody is on", {0, 0, 0}, bit(5), TriggerMode::UseGlobal, 100, "none", {}, {}, 0},
      {"too short to reach the wall",
       {0, 0, 0},
       physics::kAllLayers,
       TriggerMode::UseGlobal,
       4.4f,
       "none",
       {},
       {},
       0},
  };
  for (const Row& r : rows) {
    auto hit = physics::raycast({r.origin, {0, 0, 1}}, r.maxDistance, r.mask, r.triggers);
    ASSERT_EQ(nameOf(hit), r.hit) << r.what;
    // Rows that expect a miss end here; their point, normal and distance are only fillers.
    if (!hit) continue;
    expectNear(hit->point, r.point, 1e-4f, r.what);
    expectNear(hit->normal, r.normal, 1e-4f, r.what);
    EXPECT_NEAR(hit->distance, r.distance, 1e-3f) << r.what;
    EXPECT_FALSE(hit->rigidbody) << r.what;
  }
}

TEST_F(CastScene, RaycastAllListsEveryHitNearestFirst) {
  // The direction has length 2 and the range is infinite; neither may upset the list or its order.
  auto hits = physics::raycastAll({{0, 0, 0}, {0, 0, 2}}, physics::kInfinity);
  EXPECT_EQ(names(hits), (Names{"wall", "zone", "ball", "tilted"}));
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  // The zone's layer is in the mask but its trigger is ignored, while the ball is missing because
  // its layer is left out.
  EXPECT_EQ(names(physics::raycastAll({{0, 0, 0}, {0, 0, 1}}, 100, bit(1) | bit(3) | bit(4),
                                      TriggerMode::Ignore)),
            (Names{"wall", "tilted"}));
  // A ray that starts inside a collider does not hit it.
  EXPECT_EQ(names(physics::raycastAll({{0, 0, 5}, {0, 0, 1}}, 3)), (Names{"zone"}));
}

TEST_F(CastScene, GlobalTriggerSettingDecidesWhatUseGlobalMeans) {
  w.engine().service<PhysicsWorld>().queriesHitTriggers = false;
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  EXPECT_EQ(nameOf(physics::raycast(ray, 100, bit(3))), "none");
  // A mode given with the call wins over the global setting.
  EXPECT_EQ(nameOf(physics::raycast(ray, 100, bit(3), TriggerMode::Collide)), "zone");
  EXPECT_EQ(nameOf(physics::boxcast({0, 0, 0}, glm::vec3(0.1f), {0, 0, 1}, 100, bit(3))), "none");
}

TEST_F(CastScene, BoxcastSweepsTheWholeBoxTurnedByItsOrientation) {
  // At y = 0.8 a ray passes over the wall (top at 0.5) but a box of half size 0.5 does not.
  EXPECT_EQ(nameOf(physics::raycast({{0, 0.8f, 0}, {0, 0, 1}}, 100, bit(1))), "none");
  auto hit = physics::boxcast({0, 0.8f, 0}, glm::vec3(0.5f), {0, 0, 1}, 100, bit(1));
  ASSERT_EQ(nameOf(hit), "wall");
  // The front face starts at z = 0.5 and the wall's face is at 4.5, so the box travels 4.
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);  // the box's front face meets the wall's
  expectNear(hit->normal, {0, 0, -1}, 1e-3f, "normal");
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  // The box spans y from 0.3 to 1.3 and the wall ends at 0.5, so the contact can lie anywhere
  // between 0.3 and 0.5.
  EXPECT_GE(hit->point.y, 0.3f - 1e-3f);  // where the box and the wall overlap
  EXPECT_LE(hit->point.y, 0.5f + 1e-3f);

  // Higher up only a box turned 45 degrees about z reaches down to the wall.
  glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
  // Upright, the box's lower side is at 1.15 - 0.5 = 0.65, clear of the wall's top at 0.5.
  EXPECT_EQ(nameOf(physics::boxcast({0, 1.15f, 0}, glm::vec3(0.5f), {0, 0, 1}, 100, bit(1))),
            "none");
  // Turned, a corner points down and reaches 0.5 * sqrt(2) = 0.707 below the centre, to y = 0.443.
  EXPECT_EQ(nameOf(physics::boxcast({0, 1.15f, 0}, glm::vec3(0.5f), {0, 0, 1}, 100, bit(1),
                                    TriggerMode::UseGlobal, turned)),
            "wall");
}

TEST_F(CastScene, BoxcastAllListsEveryHitNearestFirst) {
  auto hits = physics::boxcastAll({0, 0, 0}, glm::vec3(0.2f), {0, 0, 1}, 100);
  EXPECT_EQ(names(hits), (Names{"wall", "zone", "ball", "tilted"}));
  // The range counts the travel of the box, not of its centre to the wall: 4.5 - 0.2 = 4.3.
  EXPECT_NEAR(hits[0].distance, 4.3f, 1e-3f);
  // After 9 units the front face is at 9.2, short of the ball at 9.5, and the zone is left out as
  // a trigger.
  EXPECT_EQ(names(physics::boxcastAll({0, 0, 0}, glm::vec3(0.2f), {0, 0, 1}, 9.0f,
                                      physics::kAllLayers, TriggerMode::Ignore)),
            (Names{"wall"}));
  // A collider the box overlaps where it starts is hit at distance 0, facing the sweep;
  // the closest-hit cast passes through it.
  hits = physics::boxcastAll({0, 0, 5.4f}, glm::vec3(0.2f), {0, 0, 1}, 3, bit(1) | bit(3));
  // The box starts from z = 5.2 to 5.6 and so overlaps the wall, which ends at 5.5.
  ASSERT_EQ(names(hits), (Names{"wall", "zone"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].normal, glm::vec3(0, 0, -1));
  // From the front face at 5.6 to the zone's face at 6.5.
  EXPECT_NEAR(hits[1].distance, 0.9f, 1e-3f);
  EXPECT_EQ(nameOf(physics::boxcast({0, 0, 5.4f}, glm::vec3(0.2f), {0, 0, 1}, 3)), "zone");
}

TEST_F(CastScene, CastsSeeTheSceneAsTheTransformsAreNow) {
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  wall.transform().localPosition.z = 3;  // no step in between
  EXPECT_NEAR(physics::raycast(ray, 100)->distance, 2.5f, 1e-3f);
  // Scaling the depth by 3 makes the half size 1.5, so the face moves from 2.5 to 1.5.
  wall.transform().localScale = {1, 1, 3};
  EXPECT_NEAR(physics::raycast(ray, 100)->distance, 1.5f, 1e-3f);
  wall.setEnabled(false);
  EXPECT_EQ(nameOf(physics::raycast(ray, 100)), "zone");
  // This box stands at z = 4, in front of the zone, so it becomes the nearest hit as soon as it is
  // enabled.
  off.setEnabled(true);
  EXPECT_EQ(nameOf(physics::raycast(ray, 100)), "off");
  off.gameObject().setActive(false);
  EXPECT_EQ(nameOf(physics::raycast(ray, 100)), "zone");
  // The ball now shares layer 4 with the tilted box and is the nearer of the two.
  ball.gameObject().layer = 4;
  EXPECT_EQ(nameOf(physics::raycast(ray, 100, bit(4), TriggerMode::Ignore)), "ball");
}

TEST_F(CastScene, ADestroyedObjectsColliderGoesAtTheEndOfTheFrame) {
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  destroy(wall.gameObject());
  EXPECT_EQ(nameOf(physics::raycast(ray, 100)), "wall");  // destroys are deferred
  w.frame();
  EXPECT_EQ(nameOf(physics::raycast(ray, 100)), "zone");
  // The object itself stays, but its collider must still be gone after the frame.
  destroy(zone);  // the component alone
  w.frame();
  EXPECT_EQ(nameOf(physics::raycast(ray, 100)), "ball");
}

TEST_F(CastScene, ScaleComesFromTheWholeHierarchy) {
  auto& parent = SceneObject::create("parent");
  parent.transform().localScale = glm::vec3(2.0f);
  // Passing false keeps the local position, so the parent's scale applies to it as well as to the
  // size: 5 * 2 = 10.
  wall.transform().setParent(&parent.transform(), false);
  // The wall's centre moved to z = 10 and its half size is now 1.
  auto hit = physics::raycast({{0, 0.8f, 0}, {0, 0, 1}}, 100, bit(1));
  ASSERT_EQ(nameOf(hit), "wall");
  // The near face is at 10 - 1 = 9. The ray at y = 0.8 would pass over the unscaled wall, so
  // hitting it shows that the height grew too.
  EXPECT_NEAR(hit->distance, 9.0f, 1e-3f);
}

TEST_F(CastScene, AHitOnAPartOfABodyNamesThePartAndTheBody) {
  auto& body = SceneObject::create("body");
  body.transform().localPosition = {5, 0, 0};
  auto& rb = body.addComponent<Rigidbody>();
  rb.isKinematic = true;
  body.addComponent<BoxCollider>();
  auto& arm = SceneObject::create("arm", &body);
  arm.transform().localPosition = {0, 2, 0};
  arm.addComponent<SphereCollider>();
  auto hit = physics::raycast({{5, 10, 0}, {0, -1, 0}}, 100);
  ASSERT_EQ(nameOf(hit), "arm");
  EXPECT_EQ(hit->rigidbody.get(), &rb);
  // The arm's top is at 2 + 0.5, so the ray from y = 10 travels 7.5 and stops there before it can
  // reach the body's own box below.
  EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
  // The body moved by its transform carries the part along.
  body.transform().localPosition.x = 8;
  hit = physics::raycast({{8, 10, 0}, {0, -1, 0}}, 100);
  ASSERT_EQ(nameOf(hit), "arm");
}

TEST_F(CastScene, BadCastsHitNothing) {
  // A zero or tiny direction and a negative range are finite numbers, so these three casts miss
  // without a message.
  EXPECT_FALSE(physics::raycast({{0, 0, 0}, {0, 0, 0}}, 100));
  EXPECT_FALSE(physics::boxcast({0, 0, 0}, glm::vec3(1), {0, 0, 1e-6f}, 100));
  EXPECT_FALSE(physics::raycast({{0, 0, 0}, {0, 0, 1}}, -1));
  EXPECT_EQ(w.console().lines().size(), 0u);
  // From here a NaN or infinity sits in the origin, the direction or the box size, and each of the
  // three casts logs its own line.
  EXPECT_FALSE(physics::raycast({{NAN, 0, 0}, {0, 0, 1}}, 100));
  EXPECT_TRUE(physics::raycastAll({{0, 0, 0}, {0, INFINITY, 1}}, 100).empty());
  EXPECT_FALSE(physics::boxcast({0, 0, 0}, glm::vec3(NAN), {0, 0, 1}, 100));
  EXPECT_EQ(w.console().count("a cast with a non-finite"), 3);
}

}  // namespace
}  // namespace engine::testing
