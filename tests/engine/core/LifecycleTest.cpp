/*
 * Follows objects and components from creation to destruction and checks which hooks run, in what
 * order and in which frame. Recorder components append "name:hook" lines to a shared log, the test
 * steps the world by whole frames, and the log is compared. Scene builders hold the wake-up back
 * until building is done, while objects made at run time wake at once. Destruction and switches
 * asked for with loadScene wait for the end of the frame; loadSceneNow acts at once. A Ref reads
 * as empty once its target is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Templates.h"
#include "support/Recorder.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

TEST(Lifecycle, BuildWakesInCreationOrderAndStartsNextFrame) {
  World w;
  auto log = makeLog();
  w.engine().scenes().registerScene("A", [&] {
    auto& parent = SceneObject::create("parent");
    parent.addComponent<Recorder>(log, "p");
    auto& child = SceneObject::create("child", &parent);
    child.addComponent<Recorder>(log, "c");
    auto& off = SceneObject::create("off", &parent);
    // Must come before addComponent: a component added to an inactive object isn't woken, and this
    // one gets no line until its first activation.
    off.setActive(false);
    off.addComponent<Recorder>(log, "off");
    auto& disabled = SceneObject::create("disabled");
    // Disabled after being added, yet the log has d:awake without d:enable, because waking waits
    // until the builder has returned.
    disabled.addComponent<Recorder>(log, "d").setEnabled(false);
  });
  w.engine().scenes().loadSceneNow("A");
  EXPECT_EQ(*log, (Log{"p:awake", "p:enable", "c:awake", "c:enable", "d:awake"}));
  log->clear();
  w.frame();
  // d is disabled and off is inactive, so neither starts.
  EXPECT_EQ(*log, (Log{"p:start", "c:start"}));
  log->clear();

  // First activation wakes; a later deactivation disables; reactivation enables only.
  auto* off = w.engine().scenes().findObject("parent")->transform().find("off");
  off->gameObject().setActive(true);
  off->gameObject().setActive(false);
  off->gameObject().setActive(true);
  EXPECT_EQ(*log, (Log{"off:awake", "off:enable", "off:disable", "off:enable"}));
}

TEST(Lifecycle, RuntimeAddWakesNowAndStartComesBeforeFirstUpdate) {
  World w;
  auto log = makeLog();
  auto& o = SceneObject::create("o");
  auto& r = o.addComponent<Recorder>(log, "r");
  r.logUpdates = true;
  EXPECT_EQ(*log, (Log{"r:awake", "r:enable"}));
  log->clear();
  w.frame();
  // No fixed step shows here: one frame of 1/60 s adds up to less than the 0.02 s a physics step
  // takes.
  EXPECT_EQ(*log, (Log{"r:start", "r:update", "r:late"}));
  log->clear();
  r.setEnabled(false);
  w.frame();
  r.setEnabled(true);
  EXPECT_EQ(*log, (Log{"r:disable", "r:enable"}));
}

// Runs `act` in its update (before the components added after it).
struct Actor : Component {
  ENGINE_TYPE(Actor, Component)
 public:
  std::function<void()> act;
  void update() override {
    // The action is taken out before it is called, so it runs in one frame and not again in the
    // next.
    if (act) std::exchange(act, nullptr)();
  }
};

TEST(Lifecycle, AWalkReachesWhatIsEnabledFurtherOnAndLeavesWhatIsAddedForTheNext) {
  World w;
  auto log = makeLog();
  auto& b = SceneObject::create("b").addComponent<Recorder>(log, "b");
  auto& actor = SceneObject::create("actor").addComponent<Actor>();
  auto& c = SceneObject::create("c").addComponent<Recorder>(log, "c");
  auto& d = SceneObject::create("d").addComponent<Recorder>(log, "d");
  b.logUpdates = c.logUpdates = d.logUpdates = true;
  w.frame();
  c.setEnabled(false);
  // Fixed steps come as time adds up: left out here.
  auto walked = [&] {
    Log out;
    for (auto& e : *log)
      if (!e.ends_with(":fixed")) out.push_back(e);
    log->clear();
    return out;
  };
  walked();
  actor.act = [&] {
    b.setEnabled(false);  // already walked
    c.setEnabled(true);   // further on
    SceneObject::create("e").addComponent<Recorder>(log, "e").logUpdates = true;
  };
  w.frame();
  // b has had its update but is off before the late walk. c comes after the actor and gets both. e
  // wakes at once, but its start and first update belong to the next frame.
  EXPECT_EQ(walked(), (Log{"b:update", "b:disable", "c:enable", "e:awake", "e:enable", "c:update",
                           "d:update", "c:late", "d:late"}));
  b.setEnabled(true);
  w.frame();
  // e:start comes ahead of the whole update walk, and updates follow creation order: b, c, d, e.
  EXPECT_EQ(walked(), (Log{"b:enable", "e:start", "b:update", "c:update", "d:update", "e:update",
                           "b:late", "c:late", "d:late", "e:late"}));
}

// A hook overridden by a base class, or declared out of reach, still counts.
struct UpdatesInBase : Component {
  ENGINE_TYPE(UpdatesInBase, Component)
 public:
  CallLog log;
  void update() override { log->push_back("base:update"); }
};
// Has no hook of its own; a check for update() in the class itself would miss the inherited one.
struct InheritsUpdate : UpdatesInBase {
  ENGINE_TYPE(InheritsUpdate, UpdatesInBase)
};
struct PrivateHooks : Component {
  ENGINE_TYPE(PrivateHooks, Component)
 public:
  CallLog log;

 private:
  void lateUpdate() override { log->push_back("private:late"); }
  void onGUI() override { log->push_back("private:gui"); }
};

TEST(Lifecycle, HooksInheritedOrPrivateAreCalled) {
  World w;
  auto log = makeLog();
  // The log is set after waking, which is early enough because these hooks first run within
  // frame().
  SceneObject::create("a").addComponent<InheritsUpdate>().log = log;
  SceneObject::create("b").addComponent<PrivateHooks>().log = log;
  w.frame();
  EXPECT_EQ(*log, (Log{"base:update", "private:late", "private:gui"}));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefsThenReadEmpty) {
  World w;
  auto log = makeLog();
  auto& parent = SceneObject::create("parent");
  parent.addComponent<Recorder>(log, "p");
  auto& child = SceneObject::create("child", &parent);
  auto& cr = child.addComponent<Recorder>(log, "c");
  auto& inactive = SceneObject::create("never-woken");
  inactive.setActive(false);
  inactive.addComponent<Recorder>(log, "n");
  Ref<SceneObject> pref(parent);
  Ref<Recorder> cref(cr);
  log->clear();

  // The child goes with its parent: cref empties too, and c's closing lines follow p's.
  destroy(parent);
  destroy(inactive);
  EXPECT_TRUE(pref);  // still there until the end of the frame
  EXPECT_TRUE(cref);
  w.frame();
  EXPECT_FALSE(pref);
  EXPECT_FALSE(cref);
  EXPECT_TRUE(cref == nullptr);
  EXPECT_TRUE(cref == Ref<Recorder>());
  // Starts still run in the frame of the destroy; no destroy callback without a wake.
  EXPECT_EQ(*log, (Log{"p:start", "c:start", "p:disable", "p:destroy", "c:disable", "c:destroy"}));
  // Reaching through an empty Ref throws, so a stale reference shows up as an error that can be
  // caught.
  EXPECT_THROW(cref->ping(), MissingReferenceError);
}

TEST(Lifecycle, ComponentDestroyedAloneLeavesItsObject) {
  World w;
  auto log = makeLog();
  auto& o = SceneObject::create("o");
  auto& r = o.addComponent<Recorder>(log, "r");
  destroy(r);
  w.frame();
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(o.components().size(), 1u);  // the transform
  EXPECT_EQ(log->back(), "r:destroy");
}

TEST(Lifecycle, ApplicationCallbacksReachLiveComponents) {
  World w;
  auto log = makeLog();
  SceneObject::create("o").addComponent<Recorder>(log, "r");
  // Never woken (its object was inactive from the start): it hears nothing.
  auto& asleep = SceneObject::create("asleep");
  asleep.setActive(false);
  asleep.addComponent<Recorder>(log, "asleep");
  log->clear();
  w.engine().pause(true);
  w.engine().pause(false);
  w.engine().quit();
  EXPECT_EQ(*log, (Log{"r:pause", "r:resume", "r:quit"}));
}

TEST(Lifecycle, MissingReferenceInUpdateWritesOneErrorLineAndGoesOn) {
  struct Broken : Component {
    Ref<SceneObject> target;
    int updates = 0;
    void update() override {
      // Counted before the throw, so 2 after two frames shows that a failed update doesn't switch
      // the component off.
      ++updates;
      target->setActive(false);
    }
  };
  World w;
  auto& b = SceneObject::create("holder").addComponent<Broken>();
  w.frames(2);
  EXPECT_EQ(b.updates, 2);
  // The line says Component because Broken declares no type name of its own with ENGINE_TYPE.
  EXPECT_EQ(
      w.console().count(LogLevel::Error, "holder (Component): a referenced object is missing"), 2);
}

TEST(Scenes, SwitchDestroysNonPersistentObjectsAndKeepsPersistentOnes) {
  World w;
  auto log = makeLog();
  auto& scenes = w.engine().scenes();
  Ref<SceneObject> keep, gone;
  scenes.registerScene("A", [&] {
    gone = &SceneObject::create("gone");
    gone->addComponent<Recorder>(log, "g");
    keep = &SceneObject::create("keep");
    keep->markPersistent();
  });
  scenes.registerScene("B", [&] { SceneObject::create("b").addComponent<Recorder>(log, "b"); });
  scenes.loadSceneNow("A");
  log->clear();
  scenes.loadScene("B");
  // loadScene merely books the switch; A stays active until the frame ends.
  EXPECT_EQ(scenes.activeSceneName(), "A");
  w.frame();
  EXPECT_EQ(scenes.activeSceneName(), "B");
  EXPECT_FALSE(gone);
  EXPECT_TRUE(keep);
  EXPECT_EQ(keep->sceneName(), "DontDestroyOnLoad");
  // g was built just before, so its start falls in this frame, ahead of its removal. B is built
  // after A's non-persistent object is gone.
  EXPECT_EQ(*log, (Log{"g:start", "g:disable", "g:destroy", "b:awake", "b:enable"}));

  // A child moved under a persistent object survives the next switch with it.
  Ref<SceneObject> adopted = &SceneObject::create("adopted");
  adopted->transform().setParent(&keep->transform());
  // Building A again points keep and gone at new objects. adopted hangs under the first keep,
  // which is still alive because it is persistent.
  scenes.loadSceneNow("A");
  EXPECT_TRUE(adopted);

  // A scene loaded beside keeps the current one; the next switch removes both.
  scenes.registerScene("Side", [] { SceneObject::create("side"); });
  scenes.loadSceneAdditive("Side");
  w.frame();
  ASSERT_NE(scenes.findObject("side"), nullptr);
  EXPECT_EQ(scenes.findObject("side")->sceneName(), "Side");
  EXPECT_EQ(scenes.activeSceneName(), "A");
  scenes.loadSceneNow("B");
  EXPECT_EQ(scenes.findObject("side"), nullptr);

  // An unknown name is reported within the call, with no frame needed.
  scenes.loadScene("Nowhere");
  EXPECT_EQ(w.console().count(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"), 1);
}

TEST(Scenes, SwitchEndsTheSequencesAndScheduledCallsOfWhatItDestroys) {
  World w;
  auto log = makeLog();
  auto& scenes = w.engine().scenes();
  // Dangles once B is loaded, so it isn't read after that; the handle, the scheduler and the log
  // answer the remaining questions.
  Recorder* r = nullptr;
  scenes.registerScene("A",
                       [&] { r = &SceneObject::create("r").addComponent<Recorder>(log, "r"); });
  scenes.registerScene("B", [] {});
  scenes.loadSceneNow("A");
  // Its 1 s and the 0.5 s of the call below are still open at the switch; the 90 frames later make
  // 1.5 s, enough for either to have fired.
  SequenceHandle waiting = r->startSequence([]() -> Sequence { co_await seconds(1); }());
  r->invoke("ping", 0.5f);
  scenes.loadSceneNow("B");
  EXPECT_TRUE(waiting.ended());
  EXPECT_EQ(w.engine().scheduler().pendingInvokes(), 0u);
  EXPECT_EQ(w.engine().scheduler().pendingWaits(), 0u);
  w.frames(90);
  EXPECT_EQ(std::count(log->begin(), log->end(), "r:ping"), 0);
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  World w;
  auto& scenes = w.engine().scenes();
  scenes.registerScene("A", [] {});
  scenes.registerScene("B", [] { SceneObject::create("b"); });
  scenes.loadSceneNow("A");
  auto load = scenes.loadSceneAsync("B");
  // Set before the first frame, so the load can't finish on its own: progress stays at 0.9 and A
  // stays active.
  load->allowSceneActivation = false;
  w.frames(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(scenes.activeSceneName(), "A");
  load->allowSceneActivation = true;
  w.frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(scenes.activeSceneName(), "B");
  EXPECT_NE(scenes.findObject("b"), nullptr);
}

TEST(Templates, InstantiateBuildsAFreshCopyWithReferencesIntoIt) {
  struct Holder : Component {
    Ref<SceneObject> part;
  };
  World w;
  auto log = makeLog();
  auto& t = w.engine().templates();
  // Makes new objects on every call, so part points at the Shell made in the same call and two
  // copies don't share one.
  t.define("Egg", [&](SceneObject* parent) -> SceneObject& {
    auto& root = SceneObject::create("Egg", parent);
    root.transform().localPosition = {1, 2, 3};
    auto& part = SceneObject::create("Shell", &root);
    part.addComponent<Recorder>(log, "shell");
    root.addComponent<Holder>().part = &part;
    return root;
  });
  t.define("Hidden", [&](SceneObject* parent) -> SceneObject& {
    auto& root = SceneObject::create("Hidden", parent);
    root.setActive(false);
    root.addComponent<Recorder>(log, "hidden");
    return root;
  });

  auto& parent = SceneObject::create("parent");
  parent.transform().localPosition = {10, 0, 0};
  SceneObject* a = t.instantiate("Egg", &parent);
  SceneObject* b = t.instantiate("Egg", &parent);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Egg(Clone)");
  // Local (1, 2, 3) under a parent at x = 10 gives x = 11.
  EXPECT_EQ(a->transform().position(), glm::vec3(11, 2, 3));
  EXPECT_EQ(a->getComponent<Holder>()->part.get(), &a->transform().child(0)->gameObject());
  EXPECT_NE(a->getComponent<Holder>()->part.get(), b->getComponent<Holder>()->part.get());
  EXPECT_EQ(*log, (Log{"shell:awake", "shell:enable", "shell:awake", "shell:enable"}));

  log->clear();
  SceneObject* h = t.instantiate("Hidden");
  EXPECT_TRUE(log->empty());  // inactive copy wakes at first activation
  h->setActive(true);
  EXPECT_EQ(*log, (Log{"hidden:awake", "hidden:enable"}));

  log->clear();
  // The prototype is one shared, inactive instance: asking twice gives the same object, it wakes
  // nothing, and the search by type passes over it, as the Holder found is a's.
  SceneObject* proto = t.prototype("Egg");
  ASSERT_NE(proto, nullptr);
  EXPECT_FALSE(proto->activeInHierarchy());
  EXPECT_EQ(proto->getComponent<Holder>()->part->name(), "Shell");
  EXPECT_EQ(t.prototype("Egg"), proto);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(w.engine().scenes().findObjectOfType<Holder>(), a->getComponent<Holder>());

  EXPECT_EQ(t.instantiate("Nope"), nullptr);
  EXPECT_EQ(w.console().count(LogLevel::Error, "Template 'Nope' not found"), 1);
}

TEST(Queries, HierarchyOrderAndInactiveOnlyWhenAsked) {
  World w;
  auto log = makeLog();
  auto& root = SceneObject::create("root");
  auto& a = SceneObject::create("a", &root);
  auto& a1 = SceneObject::create("a1", &a);
  auto& b = SceneObject::create("b", &root);
  auto* ra1 = &a1.addComponent<Recorder>(log, "a1");
  auto* rb = &b.addComponent<Recorder>(log, "b");
  // Makes a1 inactive too, through its parent, so the plain search finds b, while the one with
  // true finds a1 first, going into a before moving on to its sibling.
  a.setActive(false);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), rb);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(true), ra1);
  EXPECT_EQ(root.getComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra1, rb}));
  // The search upwards begins with the object itself.
  EXPECT_EQ(a1.getComponentInParent<Transform>(), &a1.transform());
  EXPECT_EQ(root.transform().find("a/a1"), &a1.transform());
  b.transform().setAsFirstSibling();
  EXPECT_EQ(root.transform().child(0), &b.transform());
  // There are two children, and an index past them gives null.
  EXPECT_EQ(root.transform().child(5), nullptr);
}

}  // namespace
}  // namespace engine::testing
