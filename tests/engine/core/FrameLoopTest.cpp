/*
 * Pins down the order of work inside one engine frame and the repeatability of a whole run. A
 * Journal, shared by probe components, phase hooks, tasks and sequences, collects lines during a
 * single chosen frame, so the expected log reads as the frame's timetable with the step number in
 * front. A second test follows tasks through the main-thread queue from frame to frame. The last
 * runs a seeded scene of physics, tweens and sequences twice and compares hashes of the end state.
 */
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Md5.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MouseEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;
constexpr double kStep = 0.02;  // frames of one physics step each
constexpr std::int64_t kFrame = 4;

// Logs, during frame kFrame only, "<step of FrameLoop.h> <what>".
struct Journal {
  Log lines;
  void put(const char* step, const std::string& what) {
    if (Engine::current().time().frameCount == kFrame)
      lines.push_back(std::string(step) + " " + what);
  }
};

// Writes a line from each hook it overrides, with the step as a literal, so a hook called in
// another step shows up out of place in the log. Two probes share the log, so the start, disable
// and destroy lines also carry the object's name.
class Probe : public Component, public MouseHandler {
  ENGINE_TYPE_METHODS(Probe, Component)

 public:
  explicit Probe(Journal* j) : j_(j) {}
  void start() override { j_->put("4", gameObject().name() + " start"); }
  void fixedUpdate() override { j_->put("2", "fixed update"); }
  void onTriggerEnter(Collider&) override { j_->put("2", "trigger enter"); }
  void onMouseDown() override { j_->put("3", "collider pointer down"); }
  void update() override { j_->put("4", "update"); }
  void lateUpdate() override { j_->put("7", "late update"); }
  void onGUI() override { j_->put("8", "onGUI"); }
  void onDisable() override { j_->put("9", gameObject().name() + " disable"); }
  void onDestroy() override { j_->put("9", gameObject().name() + " destroy"); }
  void call() { j_->put("5", "call by name"); }

 private:
  Journal* j_;
};
// Makes call() reachable by its text name, which host.invoke("call", 0) below relies on.
inline void Probe::declareMethods(MethodTable& t) {
  t.add("call", &Probe::call);
}

class CanvasProbe : public Component, public PointerDownHandler {
  ENGINE_TYPE(CanvasProbe, Component)

 public:
  explicit CanvasProbe(Journal* j) : j_(j) {}
  void onPointerDown(PointerEventData&) override { j_->put("3", "canvas pointer down"); }

 private:
  Journal* j_;
};

const char* const kPhaseNames[] = {"NetworkPump",
                                   "ReachabilityProbe",
                                   "PhysicsStep",
                                   "CanvasPointerEvents",
                                   "ColliderPointerEvents",
                                   "Animation",
                                   "Tweens",
                                   "Render",
                                   "Gui",
                                   "AudioSettle",
                                   "ScreenCapture",
                                   "PaintPreviews",
                                   "AssetRelease"};
// Runs parallel to kPhaseNames: the hook for phase p reads both at index p, so a new phase needs
// an entry in both, at the same place.
const char* const kPhaseSteps[] = {"1", "1", "2", "3", "3", "6", "6", "8", "8", "9", "9", "9", "9"};
static_assert(std::size(kPhaseNames) == static_cast<std::size_t>(Phase::Count));

// One frame with something in every step, logged by one journal.
TEST(FrameLoop, OneWholeFrameRunsInTheOrderOfFrameLoopH) {
  // Declared before the world so that it is destroyed after it: components hold a pointer to this
  // journal and may still call it while the world is torn down.
  Journal j;
  World w;
  Engine& e = w.engine();
  auto& cam = SceneObject::create("camera");
  cam.tag = "MainCamera";
  cam.transform().localPosition = {0, 0, -10};
  cam.addComponent<Camera>().orthographic = true;
  // Persistent objects outlive the switch to Next at the end of the logged frame, so they add no
  // disable or destroy lines.
  cam.markPersistent();

  // Under the screen centre: a kinematic box on a body, and a canvas image. The
  // collider's handler is made before the canvas: phases order them, not creation.
  auto& probe = SceneObject::create("probe");
  probe.markPersistent();
  probe.addComponent<Rigidbody>().isKinematic = true;
  probe.addComponent<BoxCollider>();
  probe.addComponent<Probe>(&j);
  auto& blade = SceneObject::create("blade");  // behind the box, seen from the camera
  blade.transform().localPosition = {0, 0, 0.8f};
  blade.markPersistent();
  auto& edge = blade.addComponent<BoxCollider>();
  edge.isTrigger = true;
  // Kept off until just before the logged frame; otherwise the trigger enter would come in an
  // earlier frame and go unlogged.
  edge.setEnabled(false);
  auto& canvas = SceneObject::createWith<RectTransform>("canvas");
  canvas.addComponent<Canvas>();
  auto& image = SceneObject::createWith<RectTransform>("image", &canvas);
  static_cast<RectTransform&>(image.transform()).setSizeDelta({200, 200});
  image.addComponent<Image>();
  image.addComponent<CanvasProbe>(&j);
  canvas.markPersistent();

  TweenSettings slow;
  // Far longer than the four frames of 0.02 s, so the tween is still running when it is logged.
  slow.time = 10;
  slow.onUpdate = [&j] { j.put("6", "tween update"); };
  auto ignore = [](float) {};
  tween::value(probe, 0, 1, ignore, slow);
  // The modules are made by now: within a phase, these hooks come after theirs.
  for (int p = 0; p < static_cast<int>(Phase::Count); ++p)
    e.addHook(static_cast<Phase>(p),
              [&j, p] { j.put(kPhaseSteps[p], std::string("hook ") + kPhaseNames[p]); });
  e.scenes().registerScene("Next", [&j] { j.put("9", "scene switch builds Next"); });
  while (w.time().frameCount < kFrame - 1) w.frame(kStep);

  // Asked for between frames kFrame - 1 and kFrame.
  e.mainThread().post([&j] { j.put("1", "main-thread task"); });
  edge.setEnabled(true);
  e.input().pointerDown({540, 960});
  auto& fresh = SceneObject::create("fresh").addComponent<Probe>(&j);
  // Destroyed before its first frame, yet it goes through start, update, late update and onGUI,
  // and leaves in step 9.
  destroy(fresh.gameObject());
  Probe& host = *probe.getComponent<Probe>();
  auto waitFor = [&host, &j](WaitAwaiter wait, const char* step, const char* what) {
    // A coroutine keeps copies of its parameters but not of its lambda's captures, and this lambda
    // is gone when the statement ends. That is why the values come in as parameters.
    host.startSequence(
        [](WaitAwaiter wait, Journal* j, const char* step, const char* what) -> Sequence {
          co_await std::move(wait);
          j->put(step, what);
        }(std::move(wait), &j, step, what));
  };
  // The three waits are asked for in the reverse of the order in which they come due, so the log
  // can't match through request order alone.
  waitFor(endOfFrame(), "9", "end-of-frame wait");
  waitFor(nextFrame(), "5", "next-frame wait");
  waitFor(physicsStep(), "2", "physics-step wait");
  host.invoke("call", 0);
  e.scenes().loadScene("Next");

  w.frame(kStep);
  // The pairs of update, late update and onGUI lines come from probe and fresh. There is a single
  // fixed update because physics runs in step 2, before fresh has started in step 4.
  EXPECT_EQ(j.lines, (Log{
                         "1 hook NetworkPump",
                         "1 hook ReachabilityProbe",
                         "1 main-thread task",
                         "2 fixed update",
                         "2 trigger enter",
                         "2 hook PhysicsStep",
                         "2 physics-step wait",
                         "3 canvas pointer down",
                         "3 hook CanvasPointerEvents",
                         "3 collider pointer down",
                         "3 hook ColliderPointerEvents",
                         "4 fresh start",
                         "4 update",
                         "4 update",
                         "5 next-frame wait",
                         "5 call by name",
                         "6 hook Animation",
                         "6 tween update",
                         "6 hook Tweens",
                         "7 late update",
                         "7 late update",
                         "8 hook Render",
                         "8 hook Gui",
                         "8 onGUI",
                         "8 onGUI",
                         "9 end-of-frame wait",
                         "9 hook AudioSettle",
                         "9 hook ScreenCapture",
                         "9 hook PaintPreviews",
                         "9 hook AssetRelease",
                         "9 fresh disable",
                         "9 fresh destroy",
                         "9 scene switch builds Next",
                     }));
  EXPECT_EQ(e.scenes().activeSceneName(), "Next");
}

// A post runs at the queue's next run: this frame's when made before it (the network
// pump), the next frame's when made by a task of the queue or later in the frame.
TEST(FrameLoop, MainThreadPostsRunAtTheQueuesNextRun) {
  World w;
  Engine& e = w.engine();
  Log ran;
  auto task = [&ran, &e](std::string what) {
    return [&ran, &e, what] { ran.push_back(what + " " + std::to_string(e.time().frameCount)); };
  };
  bool pumped = false, animated = false;
  e.addHook(Phase::NetworkPump, [&] {
    // The hook runs in every frame; the flag lets it post in the first one only.
    if (!std::exchange(pumped, true)) e.mainThread().post(task("from the pump"));
  });
  e.addHook(Phase::Animation, [&] {
    if (!std::exchange(animated, true)) e.mainThread().post(task("from step 6"));
  });
  e.mainThread().post([&] {
    task("between frames")();
    e.mainThread().post(task("from a task"));
  });
  const std::int64_t f = e.time().frameCount + 1;
  w.frames(3);
  auto in = [](const char* what, std::int64_t frame) {
    return std::string(what) + " " + std::to_string(frame);
  };
  // Taking f as 1: two tasks run in frame 1, the one posted before the frame first, and two in
  // frame 2. The third frame shows that nothing runs again.
  EXPECT_EQ(ran, (Log{in("between frames", f), in("from the pump", f), in("from a task", f + 1),
                      in("from step 6", f + 1)}));
}

// A small scene with physics, tweens, random draws and sequences: its final state.
std::string finalStateHash(std::uint64_t seed) {
  // The draws below share this world's seeded generator, so their order is part of the result: an
  // added draw shifts those after it.
  World w(seed);
  Random& random = w.random();
  auto& ground = SceneObject::create("ground");
  ground.transform().localPosition = {0, -0.5f, 0};
  ground.addComponent<BoxCollider>().size = {20, 1, 20};
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    auto& o = SceneObject::create("ball" + std::to_string(i));
    // Braces evaluate their items from left to right, so x is drawn before y with any compiler;
    // plain call arguments would leave that open.
    o.transform().localPosition = {random.range(-2.0f, 2.0f), random.range(1.0f, 4.0f), 0};
    o.addComponent<SphereCollider>();
    bodies.push_back(&o.addComponent<Rigidbody>());
  }
  auto& mover = SceneObject::create("mover");
  float tweened = 0;
  TweenSettings settings;
  settings.time = 0.7f;
  settings.loop = LoopType::PingPong;
  tween::moveTo(mover, {random.range(-5.0f, 5.0f), 2, 0}, settings);
  tween::value(
      mover, 0, random.range(1.0f, 9.0f), [&tweened](float v) { tweened = v; }, settings);
  auto& kicker = SceneObject::create("kicker").addComponent<Component>();
  kicker.startSequence([](std::vector<Rigidbody*> bodies) -> Sequence {
    Random& r = Engine::current().random();
    for (;;) {
      co_await seconds(r.range(0.05f, 0.2f));
      // Needs a range that leaves out its upper end: six bodies take indices 0 to 5.
      Rigidbody* b = bodies[static_cast<std::size_t>(r.range(0, static_cast<int>(bodies.size())))];
      b->addForce(r.onUnitSphere() * 3.0f, ForceMode::Impulse);
    }
  }(bodies));
  w.advance(3.0);

  std::vector<float> state{tweened};
  auto put = [&state](glm::vec3 v) { state.insert(state.end(), {v.x, v.y, v.z}); };
  put(mover.transform().position());
  for (Rigidbody* b : bodies) {
    put(b->position());
    glm::quat q = b->rotation();
    state.insert(state.end(), {q.x, q.y, q.z, q.w});
  }
  // One more draw at the end exposes runs that used a different number of draws even where the
  // positions agree.
  state.push_back(random.value());
  // Hashes the raw bytes of 47 floats: 1 tweened, 3 for the mover, 7 for each of 6 bodies, 1 draw.
  // The comparison is therefore bit-exact, with no tolerance.
  return md5Hex(
      std::string_view(reinterpret_cast<const char*>(state.data()), state.size() * sizeof(float)));
}

TEST(FrameLoop, OneSeedGivesTheSameFinalStateEveryRun) {
  const std::string first = finalStateHash(7);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(finalStateHash(7), first);
  EXPECT_NE(finalStateHash(8), first);  // the draws do reach the state
}

}  // namespace
}  // namespace engine::testing
