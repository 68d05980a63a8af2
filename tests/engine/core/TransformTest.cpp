/*
 * Checks that world placement stays right however an object or its parents are changed. A small
 * chain of objects goes through a list of moves, and after each one the answers of the leaf are
 * compared with a matrix multiplied out from the local values alone.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// The world matrix built afresh up the chain of parents.
glm::mat4 chain(const Transform& t) {
  // A point is scaled first, then turned, then moved; another order would give another matrix.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition) *
                glm::mat4_cast(t.localRotation) * glm::scale(glm::mat4(1.0f), t.localScale);
  return t.parent() ? chain(*t.parent()) * m : m;
}

TEST(Transform, WorldPlacementFollowsEveryMoveOfItselfAndItsParents) {
  World w;
  auto& top = SceneObject::create("top").transform();
  auto& mid = SceneObject::create("mid", &top.gameObject()).transform();
  auto& leaf = SceneObject::create("leaf", &mid.gameObject()).transform();
  auto& other = SceneObject::create("other").transform();
  other.localPosition = {-4, 0, 1};
  struct Move {
    const char* what;
    std::function<void()> apply;
  };
  // The moves build on each other, so their order matters: moving the old parent has no effect
  // only because the middle has left it two rows earlier.
  const Move moves[] = {
      {"the top moves", [&] { top.localPosition = {1, 2, 3}; }},
      {"the middle turns", [&] { mid.localRotation = glm::angleAxis(0.7f, glm::vec3(0, 1, 0)); }},
      {"the leaf grows", [&] { leaf.localScale = {2, 2, 2}; }},
      {"the top turns", [&] { top.setEulerAngles({0, 0, 30}); }},
      {"the leaf is placed in the world", [&] { leaf.setPosition({5, 5, 5}); }},
      {"the middle moves under another parent", [&] { mid.setParent(&other, false); }},
      {"the new parent moves", [&] { other.translate({0, 3, 0}); }},
      {"the old parent moves (no effect)", [&] { top.localPosition = {9, 9, 9}; }},
      {"the middle becomes a root", [&] { mid.setParent(nullptr, true); }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    (void)leaf.localToWorld();  // read before the move: the move must not go unseen
    m.apply();
    EXPECT_EQ(leaf.localToWorld(), chain(leaf));
    // The leaf stays under the middle throughout, even after the middle changes parent.
    EXPECT_EQ(leaf.position(), glm::vec3(chain(mid) * glm::vec4(leaf.localPosition, 1.0f)));
  }
}

}  // namespace
}  // namespace engine::testing
