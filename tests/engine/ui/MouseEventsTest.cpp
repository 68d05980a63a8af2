/*
 * Checks the mouse callbacks that objects with colliders receive from touches seen through the
 * main camera. Scene places two boxes and turns world points into screen points, the World's
 * pointer calls press there, and each Clickable writes its callbacks to the scene's one log. The
 * World must exist before the Scene.
 */
#include "engine/ui/MouseEvents.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct Clickable : Component, MouseHandler {
  // Points into the Scene, so it must be set before any event arrives, and the Scene must not move
  // afterwards.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void onMouseDown() override { log->push_back(name + ":down"); }
  void onMouseUp() override { log->push_back(name + ":up"); }
  void onMouseUpAsButton() override { log->push_back(name + ":click"); }
  void onMouseEnter() override { log->push_back(name + ":enter"); }
  void onMouseExit() override { log->push_back(name + ":exit"); }
};

// Two boxes seen by an orthographic main camera; screen points come from the camera.
struct Scene {
  std::vector<std::string> log;
  Camera* cam;
  SceneObject* a;
  SceneObject* b;
  Scene() {
    auto& c = SceneObject::create("cam");
    c.tag = "MainCamera";
    c.transform().localPosition = {0, 0, -10};
    cam = &c.addComponent<Camera>();
    cam->orthographic = true;
    a = &box("a", {-2, 0, 0});
    b = &box("b", {2, 0, 0});
  }
  SceneObject& box(const char* n, glm::vec3 at) {
    auto& o = SceneObject::create(n);
    o.transform().localPosition = at;
    o.addComponent<BoxCollider>();
    auto& k = o.addComponent<Clickable>();
    k.log = &log;
    k.name = n;
    return o;
  }
  glm::vec2 screen(glm::vec3 p) const {
    auto s = cam->worldToScreenPoint(p);
    return {s.x, s.y};
  }
};

TEST(MouseEvents, PressAndReleaseOverTheSameColliderIsAClick) {
  World w;
  Scene s;
  auto pa = s.screen({-2, 0, 0}), pb = s.screen({2, 0, 0});
  w.tap(pa.x, pa.y);
  // Unlike the UI events, down comes before enter here.
  EXPECT_EQ(s.log, (std::vector<std::string>{"a:down", "a:enter", "a:up", "a:click", "a:exit"}));
  s.log.clear();
  w.pointerDown(pa.x, pa.y);
  w.pointerMove(pb.x, pb.y);
  w.pointerUp();  // released over b: no click on either
  // The up goes to a, where the press began, while enter and exit follow the pointer to b.
  EXPECT_EQ(s.log,
            (std::vector<std::string>{"a:down", "a:enter", "a:exit", "b:enter", "a:up", "b:exit"}));
  s.log.clear();
  // b was entered a moment ago, so the empty log below is due to this layer.
  s.b->layer = MouseEvents::kIgnoreRaycastLayer;
  w.tap(pb.x, pb.y);
  EXPECT_TRUE(s.log.empty());
}

}  // namespace
}  // namespace engine::testing
