#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "support/World.h"

namespace engine::testing {
namespace {

constexpr double kDt = 0.02;     // one physics step per frame
constexpr std::int64_t kAt = 3;  // the frame a row registers its wait in

struct Hit {
  std::int64_t frame;
  std::string step;
  bool operator==(const Hit&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Hit& h) {
  return os << "{" << h.frame << ", " << h.step << "}";
}

class Loop;

// The component waits and calls run on; "hit" records where the loop is.
class Host : public Component {
  ENGINE_TYPE_METHODS(Host, Component)
 public:
  explicit Host(Loop* loop) : loop_(loop) {}
  void hit();

 private:
  Loop* loop_;
};
inline void Host::declareMethods(MethodTable& t) {
  t.add("hit", &Host::hit);
}

// Marks the frame's steps that have no hook of their own. The head is made before
// every other component and the tail after them, so the tail's update ends step 4.
struct Marker : Component {
  Loop* loop = nullptr;
  bool head = true;
  std::function<void()> onUpdate;
  void fixedUpdate() override;
  void update() override;
  void lateUpdate() override;
  void onGUI() override;
};

// Runs `begin` from one place in the life cycle, at frame kAt.
struct Starter : Component {
  Starter(std::string_view o, std::function<void()> b) : origin(o), begin(std::move(b)) {}
  std::string origin;
  std::function<void()> begin;
  void run(const char* where) {
    if (origin == where && Engine::current().time().frameCount == kAt) begin();
  }
  void awake() override { run("awake"); }
  void start() override { run("start"); }
  void fixedUpdate() override { run("physics step"); }
  void update() override { run("update"); }
  void lateUpdate() override { run("late update"); }
  void onDestroy() override { run("destroy callback"); }
};

class Loop {
 public:
  Loop() {
    Engine& e = w.engine();
    auto mark = [this](const char* s) { return [this, s] { step = s; }; };
    e.addHook(Phase::NetworkPump, mark("1 input"));
    e.addHook(Phase::PhysicsStep, mark("2 physics"));
    e.addHook(Phase::CanvasPointerEvents, mark("3 ui"));
    e.addHook(Phase::Animation, mark("6 animation"));
    e.addHook(Phase::Render, mark("8 render"));
    e.addHook(Phase::AssetRelease, mark("9 destroys"));
    head = &SceneObject::create("head").addComponent<Marker>();
    head->loop = this;
    host = &SceneObject::create("host").addComponent<Host>(this);
  }
  // The tail marker; made after the row's own components.
  void close() {
    auto& tail = SceneObject::create("tail").addComponent<Marker>();
    tail.loop = this;
    tail.head = false;
  }
  std::int64_t frame() { return w.time().frameCount; }
  void record(std::string what = {}) {
    hits.push_back({frame(), step});
    names.push_back(std::move(what));
    times.push_back(w.time().gameTime);
  }
  void framesTo(std::int64_t n) {
    while (frame() < n) w.frame(dt);
  }

  std::string step = "between frames";
  std::vector<Hit> hits;
  std::vector<std::string> names;
  std::vector<double> times;
  double dt = kDt;
  World w;  // last, so its components go before what they record into
  Marker* head = nullptr;
  Host* host = nullptr;
};

void Host::hit() {
  loop_->record("call");
}
void Marker::fixedUpdate() {
  if (head) loop->step = "2 fixed update";
}
void Marker::update() {
  if (head && onUpdate) onUpdate();
  loop->step = head ? "4 update" : "5 sequences and calls";
}
void Marker::lateUpdate() {
  if (head) loop->step = "7 late update";
}
void Marker::onGUI() {
  if (!head) loop->step = "9 end of frame";
}

Sequence waitThenRecord(Loop* l, WaitAwaiter wait) {
  co_await std::move(wait);
  l->record();
}
Sequence nestedThenRecord(Loop* l) {
  co_await [](Loop*) -> Sequence { co_await nextFrame(); }(l);
  l->record();
}
// A condition that is false when first asked (at registration) and true after.
WaitAwaiter untilSecondPoll() {
  return until([n = std::make_shared<int>(0)] { return (*n)++ > 0; });
}

struct Kind {
  const char* name;
  void (*begin)(Loop&);
  std::int64_t framesAfter;  // frames after the one it was registered in
  const char* step;
};

// Waits counted in frames or time never resume in the frame they were registered
// in; a physics-step wait counts steps, an end-of-frame wait means this frame's end.
const Kind kKinds[] = {
    {"next frame", [](Loop& l) { l.host->startSequence(waitThenRecord(&l, nextFrame())); }, 1,
     "5 sequences and calls"},
    {"seconds 0", [](Loop& l) { l.host->startSequence(waitThenRecord(&l, seconds(0))); }, 1,
     "5 sequences and calls"},
    {"seconds 0.05", [](Loop& l) { l.host->startSequence(waitThenRecord(&l, seconds(0.05))); }, 3,
     "5 sequences and calls"},
    {"real seconds 0.05",
     [](Loop& l) { l.host->startSequence(waitThenRecord(&l, realSeconds(0.05))); }, 3,
     "5 sequences and calls"},
    {"physics step", [](Loop& l) { l.host->startSequence(waitThenRecord(&l, physicsStep())); }, 1,
     "2 physics"},
    {"until", [](Loop& l) { l.host->startSequence(waitThenRecord(&l, untilSecondPoll())); }, 1,
     "5 sequences and calls"},
    {"nested sequence", [](Loop& l) { l.host->startSequence(nestedThenRecord(&l)); }, 1,
     "5 sequences and calls"},
    {"call by name, delay 0", [](Loop& l) { l.host->invoke("hit", 0); }, 1,
     "5 sequences and calls"},
    {"call by name, delay 0.05", [](Loop& l) { l.host->invoke("hit", 0.05f); }, 3,
     "5 sequences and calls"},
    {"repeating call, delay 0.05", [](Loop& l) { l.host->invokeRepeating("hit", 0.05f, 1.0f); }, 3,
     "5 sequences and calls"},
    {"end of frame", [](Loop& l) { l.host->startSequence(waitThenRecord(&l, endOfFrame())); }, 0,
     "9 end of frame"},
};

const char* const kOrigins[] = {"between frames",  "awake",           "start",
                                "update",          "late update",     "physics step",
                                "sequence resume", "destroy callback"};

// Where a wait registered at `origin` in frame kAt resumes.
Hit expected(const Kind& kind, std::string_view origin) {
  std::int64_t after = kind.framesAfter;
  std::string_view k = kind.name;
  if (k == "physics step" && origin == "physics step") after = 0;  // after this very step
  if (k == "end of frame" && (origin == "between frames" || origin == "destroy callback"))
    after = 1;  // this frame's end has passed
  return {kAt + after, kind.step};
}

// Arranges for `begin` to run at `origin` in frame kAt; the loop is closed after.
void arrange(Loop& l, std::string_view origin, std::function<void()> begin) {
  if (origin == "between frames") {
    l.close();
    l.framesTo(kAt);
    begin();
  } else if (origin == "awake") {
    // Made during frame kAt's update, so its awake runs inside the frame.
    l.head->onUpdate = [&l, begin] {
      if (l.frame() == kAt) SceneObject::create("starter").addComponent<Starter>("awake", begin);
    };
    l.close();
  } else if (origin == "sequence resume") {
    l.close();
    l.framesTo(kAt - 1);
    l.host->startSequence([](std::function<void()> b) -> Sequence {
      co_await nextFrame();
      b();
    }(begin));
  } else if (origin == "start") {
    // Made between frames kAt - 1 and kAt, so it starts in frame kAt.
    l.close();
    l.framesTo(kAt - 1);
    SceneObject::create("starter").addComponent<Starter>(origin, begin);
  } else {
    auto& s = SceneObject::create("starter").addComponent<Starter>(origin, begin);
    l.close();
    l.framesTo(kAt - 1);
    if (origin == "destroy callback") destroy(s.gameObject());  // at the end of frame kAt
  }
}

TEST(SchedulerTable, EachWaitKindFromEachPlaceResumesAtItsFrameAndStep) {
  for (const Kind& kind : kKinds) {
    for (std::string_view origin : kOrigins) {
      SCOPED_TRACE(std::string(kind.name) + " registered in " + std::string(origin));
      Loop l;
      arrange(l, origin, [&l, &kind] { kind.begin(l); });
      l.framesTo(kAt + 5);
      ASSERT_FALSE(l.hits.empty());
      EXPECT_EQ(l.hits.front(), expected(kind, origin));
      EXPECT_EQ(l.w.console().count(LogLevel::Error, ""), 0);
    }
  }
}

TEST(SchedulerTable, EverythingDueAtOneInstantRunsFirstInFirstOut) {
  Loop l;
  l.close();
  l.framesTo(kAt - 1);
  // Registered a frame earlier but due at the same instant: it comes first.
  l.host->startSequence([](Loop* l) -> Sequence {
    co_await seconds(0.04);
    l->record("game, earlier");
  }(&l));
  l.framesTo(kAt);
  l.host->invoke("hit", 0);  // calls by name run after the waits
  auto tagged = [&](const char* name, WaitAwaiter w) {
    l.host->startSequence([](Loop* l, const char* name, WaitAwaiter w) -> Sequence {
      co_await std::move(w);
      l->record(name);
    }(&l, name, std::move(w)));
  };
  tagged("game", seconds(kDt));
  tagged("frame", nextFrame());
  tagged("real", realSeconds(kDt));
  tagged("until", untilSecondPoll());
  tagged("seconds 0", seconds(0));
  l.host->startSequence([](Loop* l) -> Sequence {
    co_await [](Loop*) -> Sequence { co_await seconds(kDt); }(l);
    l->record("nested");
  }(&l));
  tagged("real 0", realSeconds(0));
  l.host->invoke("hit", 0);
  l.framesTo(kAt + 1);
  EXPECT_EQ(l.names, (std::vector<std::string>{"game, earlier", "game", "frame", "real", "until",
                                               "seconds 0", "nested", "real 0", "call", "call"}));
  for (const Hit& h : l.hits) EXPECT_EQ(h, (Hit{kAt + 1, "5 sequences and calls"}));
}

TEST(SchedulerTable, APeerStoppedByAnEarlierOneAtTheSameInstantDoesNotResume) {
  Loop l;
  auto& other = SceneObject::create("other").addComponent<Host>(&l);
  l.close();
  l.host->startSequence([](Loop* l, Host* other) -> Sequence {
    co_await nextFrame();
    l->record("first");
    other->stopAllSequences();
  }(&l, &other));
  other.startSequence([](Loop* l) -> Sequence {
    co_await nextFrame();
    l->record("second");
  }(&l));
  l.framesTo(3);
  EXPECT_EQ(l.names, (std::vector<std::string>{"first"}));
  EXPECT_EQ(other.runningSequences(), 0u);
}

TEST(SchedulerTable, AParentWhoseNestedSequenceFailedDoesNotResume) {
  for (bool beforeFirstWait : {false, true}) {
    SCOPED_TRACE(beforeFirstWait ? "child throws at once" : "child throws after a wait");
    Loop l;
    l.close();
    auto handle = l.host->startSequence([](Loop* l, bool atOnce) -> Sequence {
      co_await [](bool atOnce) -> Sequence {
        if (!atOnce) co_await nextFrame();
        throw std::runtime_error("child broke");
      }(atOnce);
      l->record("parent resumed");
    }(&l, beforeFirstWait));
    l.framesTo(5);
    EXPECT_TRUE(l.names.empty());
    EXPECT_TRUE(handle.ended());
    EXPECT_EQ(l.host->runningSequences(), 0u);
    EXPECT_EQ(l.w.console().count(LogLevel::Error, "host (Host): sequence ended: child broke"), 1);
  }
}

TEST(SchedulerTable, AnUntilConditionThatThrowsEndsItsSequenceAndIsNotPolledAgain) {
  Loop l;
  l.close();
  int polls = 0;
  auto handle = l.host->startSequence([](Loop* l, int* polls) -> Sequence {
    co_await until([polls] {
      if (++*polls == 2) throw std::runtime_error("condition broke");
      return false;
    });
    l->record("after until");
  }(&l, &polls));
  l.framesTo(10);
  EXPECT_EQ(polls, 2);  // at registration, then the first poll
  EXPECT_TRUE(l.names.empty());
  EXPECT_TRUE(handle.ended());
  EXPECT_EQ(l.host->runningSequences(), 0u);
  EXPECT_EQ(l.w.console().count(LogLevel::Error, "condition broke"), 1);
  EXPECT_EQ(l.w.engine().scheduler().pendingWaits(), 0u);
}

TEST(SchedulerTable, StartRunsOnlyForComponentsStillEnabledAtTheStartStep) {
  struct Starting : Component {
    std::vector<std::string>* log = nullptr;
    void start() override { log->push_back(gameObject().name()); }
  };
  Loop l;
  l.close();
  l.framesTo(kAt - 1);
  std::vector<std::string> started;
  auto make = [&](const char* name) -> Starting& {
    auto& c = SceneObject::create(name).addComponent<Starting>();
    c.log = &started;
    return c;
  };
  make("enabled");
  make("disabled before the frame").setEnabled(false);
  auto& inStep = make("disabled in a physics step");
  auto& again = make("disabled and enabled again");
  again.setEnabled(false);
  again.setEnabled(true);
  auto& inactive = make("object deactivated");
  inactive.gameObject().setActive(false);
  l.w.engine().addHook(Phase::PhysicsStep, [&] {
    if (l.frame() == kAt) inStep.setEnabled(false);
  });
  l.framesTo(kAt);
  EXPECT_EQ(started, (std::vector<std::string>{"enabled", "disabled and enabled again"}));

  started.clear();
  l.framesTo(kAt + 2);
  EXPECT_TRUE(started.empty());
  inStep.setEnabled(true);
  inactive.gameObject().setActive(true);
  l.framesTo(kAt + 3);
  EXPECT_EQ(started,
            (std::vector<std::string>{"disabled in a physics step", "object deactivated"}));
}

TEST(SchedulerTable, ARepeatingCallKeepsItsCadence) {
  Loop l;
  l.dt = World::kFrame;  // the rate is not a whole number of frames
  l.close();
  const float first = 0.04f, rate = 0.025f;
  l.host->invokeRepeating("hit", first, rate);
  l.framesTo(120);
  // Call k runs in the first frame at or after first + k * rate.
  std::size_t due = 0;
  while (first + static_cast<double>(due) * rate <= l.w.time().gameTime + 1e-9) ++due;
  ASSERT_EQ(l.times.size(), due);
  for (std::size_t k = 0; k < due; ++k) {
    const double at = first + static_cast<double>(k) * rate;
    EXPECT_GE(l.times[k] + 1e-9, at) << "call " << k;
    EXPECT_LT(l.times[k] - l.dt + 1e-9, at) << "call " << k;
  }
}

// The rule: an object or component asked to be destroyed is found by every lookup
// until it is really destroyed at the end of the frame, as Refs to it still read it.
TEST(SchedulerTable, LookupsByNameAndByTypeAgreeOnObjectsAskedToBeDestroyed) {
  struct Doomed : Component {};
  World w;
  SceneManager& scenes = w.engine().scenes();
  auto& o = SceneObject::create("doomed");
  auto& c = o.addComponent<Doomed>();
  auto& alone = SceneObject::create("keeps its object").addComponent<Doomed>();
  w.frame();
  destroy(o);
  destroy(alone);
  EXPECT_EQ(scenes.findObject("doomed"), &o);
  EXPECT_EQ(scenes.findObjectOfType<Doomed>(), &c);
  EXPECT_EQ(scenes.findObjectsOfType<Doomed>(), (std::vector<Doomed*>{&c, &alone}));
  w.frame();
  EXPECT_EQ(scenes.findObject("doomed"), nullptr);
  EXPECT_EQ(scenes.findObjectOfType<Doomed>(), nullptr);
  EXPECT_TRUE(scenes.findObjectsOfType<Doomed>().empty());
  EXPECT_NE(scenes.findObject("keeps its object"), nullptr);
}

// Lookups by type see only components that are enabled on active objects.
TEST(SchedulerTable, LookupsByTypeLeaveOutDisabledComponentsAndInactiveObjects) {
  struct Found : Component {};
  World w;
  SceneManager& scenes = w.engine().scenes();
  auto& disabled = SceneObject::create("disabled").addComponent<Found>();
  disabled.setEnabled(false);
  auto& parent = SceneObject::create("inactive parent");
  SceneObject::create("child", &parent).addComponent<Found>();
  parent.setActive(false);
  auto& on = SceneObject::create("on").addComponent<Found>();
  EXPECT_EQ(scenes.findObjectsOfType<Found>(), std::vector<Found*>{&on});
  EXPECT_EQ(scenes.findObjectOfType<Found>(), &on);
  on.setEnabled(false);
  EXPECT_TRUE(scenes.findObjectsOfType<Found>().empty());
  EXPECT_EQ(scenes.findObjectOfType<Found>(), nullptr);
}

}  // namespace
}  // namespace engine::testing
