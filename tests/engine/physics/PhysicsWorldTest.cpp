#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Recorder.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Records "<object>:enter:<other collider's object>" and, when asked, fixed updates.
class Toucher : public Component {
  ENGINE_TYPE(Toucher, Component)

 public:
  explicit Toucher(CallLog log) : log_(std::move(log)) {}
  void fixedUpdate() override {
    if (logFixed) log_->push_back(gameObject().name() + ":fixed");
  }
  void onTriggerEnter(Collider& other) override {
    log_->push_back(gameObject().name() + ":enter:" + other.gameObject().name());
    if (destroyOther) destroy(other.gameObject());
  }
  bool logFixed = false;
  bool destroyOther = false;

 private:
  CallLog log_;
};

struct Triggers : ::testing::Test {
  World w;
  CallLog log = makeLog();
  SceneObject& object(const std::string& name, glm::vec3 at = {0, 0, 0}) {
    auto& o = SceneObject::create(name);
    o.transform().localPosition = at;
    o.addComponent<Toucher>(log);
    return o;
  }
};

TEST_F(Triggers, ATriggerEnabledInsideAnotherColliderEntersOnce) {
  // A kinematic blade inside a static block: a body on one side is enough.
  auto& block = object("block");
  block.addComponent<BoxCollider>().size = glm::vec3(4);
  auto& blade = object("blade", {0.5f, 0, 0});
  blade.addComponent<Rigidbody>().isKinematic = true;
  auto& edge = blade.addComponent<BoxCollider>();
  edge.isTrigger = true;
  edge.setEnabled(false);
  w.physicsSteps(3);
  EXPECT_TRUE(log->empty());

  edge.setEnabled(true);
  w.physicsSteps(1);
  EXPECT_EQ(*log, (Log{"blade:enter:block", "block:enter:blade"}));
  w.physicsSteps(10);  // staying inside is one overlap
  EXPECT_EQ(log->size(), 2u);

  log->clear();
  edge.setEnabled(false);  // leaving the world and coming back, even between two steps
  edge.setEnabled(true);
  w.physicsSteps(2);
  blade.setActive(false);
  w.physicsSteps(2);
  blade.setActive(true);
  w.physicsSteps(2);
  EXPECT_EQ(*log, (Log{"blade:enter:block", "block:enter:blade", "blade:enter:block",
                       "block:enter:blade"}));
}

TEST_F(Triggers, ABodyFallingIntoAZoneEntersOnceAndStaticPairsNever) {
  auto& ground = object("ground", {0, -0.5f, 0});
  ground.addComponent<BoxCollider>().size = {20, 1, 20};
  auto& zone = object("zone", {0, 1, 0});
  auto& area = zone.addComponent<BoxCollider>();
  area.size = glm::vec3(4);
  area.isTrigger = true;  // touches the static ground: neither has a body, no enter
  auto& ball = object("ball", {0, 6, 0});
  ball.addComponent<SphereCollider>();
  ball.addComponent<Rigidbody>();
  w.physicsSteps(20);
  EXPECT_TRUE(log->empty());
  w.physicsSteps(200);  // falls in and comes to rest inside
  EXPECT_EQ(*log, (Log{"zone:enter:ball", "ball:enter:zone"}));
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Triggers, AColliderBelowABodyAlsoTellsTheBodysObject) {
  auto& egg = object("egg", {0, 0, 0});
  egg.addComponent<Rigidbody>().isKinematic = true;
  auto& shell = object("shell", {0, 0, 0});
  shell.transform().setParent(&egg.transform());
  shell.addComponent<BoxCollider>();
  auto& knife = object("knife", {0.5f, 0, 0});
  knife.addComponent<BoxCollider>().isTrigger = true;
  w.physicsSteps(1);
  EXPECT_EQ(*log, (Log{"knife:enter:shell", "shell:enter:knife", "egg:enter:knife"}));
}

TEST_F(Triggers, TwoCollidersOfOneBodyNeverTouchEachOther) {
  // A knife on a kinematic body: its blade is a trigger inside its own handle.
  auto& knife = object("knife");
  knife.addComponent<Rigidbody>().isKinematic = true;
  knife.addComponent<BoxCollider>().size = glm::vec3(2);
  auto& blade = object("blade", {0.3f, 0, 0});
  blade.transform().setParent(&knife.transform());
  blade.addComponent<BoxCollider>().isTrigger = true;
  w.physicsSteps(3);
  EXPECT_TRUE(log->empty());
  // Another body's collider does meet the blade.
  auto& egg = object("egg", {0.3f, 0, 0});
  egg.addComponent<Rigidbody>().isKinematic = true;
  egg.addComponent<SphereCollider>();
  w.physicsSteps(1);
  EXPECT_EQ(std::count(log->begin(), log->end(), "blade:enter:egg"), 1);
  EXPECT_EQ(std::count(log->begin(), log->end(), "blade:enter:knife"), 0);
  EXPECT_EQ(std::count(log->begin(), log->end(), "knife:enter:blade"), 0);
}

TEST_F(Triggers, ATriggerAddedAtRunTimeEntersAtTheNextStep) {
  auto& part = object("part");
  part.addComponent<Rigidbody>().isKinematic = true;
  part.addComponent<SphereCollider>();
  w.physicsSteps(2);
  auto& knife = object("knife", {0.2f, 0, 0});
  knife.addComponent<BoxCollider>().isTrigger = true;  // set after it entered the world
  EXPECT_TRUE(log->empty());
  w.physicsSteps(1);
  EXPECT_EQ(*log, (Log{"knife:enter:part", "part:enter:knife"}));
}

TEST_F(Triggers, EntersComeAfterFixedUpdatesAndBeforePhysicsWaitsResume) {
  auto& part = object("part");
  part.getComponent<Toucher>()->logFixed = true;
  part.addComponent<Rigidbody>().isKinematic = true;
  part.addComponent<BoxCollider>();
  auto& knife = object("knife");
  knife.addComponent<BoxCollider>().isTrigger = true;
  part.getComponent<Toucher>()->startSequence([](CallLog log) -> Sequence {
    co_await physicsStep();
    log->push_back("resumed");
  }(log));
  w.frame();  // starts run here; the first step comes in the next frame
  log->clear();
  w.physicsSteps(1);
  EXPECT_EQ(*log, (Log{"part:fixed", "knife:enter:part", "part:enter:knife", "resumed"}));
}

TEST_F(Triggers, ACallbackThatDestroysTheOtherSideIsSafe) {
  auto& part = object("part");
  part.addComponent<Rigidbody>().isKinematic = true;
  part.addComponent<BoxCollider>();
  auto& knife = object("knife");
  knife.getComponent<Toucher>()->destroyOther = true;
  knife.addComponent<BoxCollider>().isTrigger = true;
  w.physicsSteps(3);
  // The part lives to the end of the frame, so it still hears of the knife.
  EXPECT_EQ(*log, (Log{"knife:enter:part", "part:enter:knife"}));
  EXPECT_EQ(w.engine().scenes().findObject("part"), nullptr);
}

// A pile of boxes knocked about: the same run twice ends in the same placements, bit for bit.
TEST(PhysicsWorld, TheSameRunGivesTheSameResult) {
  auto run = [] {
    World w;
    auto& ground = SceneObject::create("ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.addComponent<BoxCollider>().size = {20, 1, 20};
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
      auto& o = SceneObject::create("box" + std::to_string(i));
      o.transform().localPosition = {(i % 3) * 0.6f, 0.5f + i * 0.9f, (i % 2) * 0.3f};
      o.addComponent<BoxCollider>();
      bodies.push_back(&o.addComponent<Rigidbody>());
    }
    w.physicsSteps(30);
    for (auto* b : bodies)
      b->addForceAtPosition({1, 2, 0}, b->position() + glm::vec3(0, 0.4f, 0), ForceMode::Impulse);
    w.physicsSteps(120);
    std::vector<float> out;
    for (auto* b : bodies) {
      glm::vec3 p = b->position();
      glm::quat q = b->rotation();
      out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
  };
  auto first = run();
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace engine::testing
