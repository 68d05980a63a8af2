/*
 * Checks a pool that hands out inactive copies of a template, and the controller that shares one
 * instance. A copy is free while its own active flag is off, so callers claim it by activating it
 * and return it by deactivating it. getPoolObject() searches the list from the front and adds a
 * copy when none is free. The list and the root's children can differ, and several tests rely on
 * that.
 */
#include "game/components/PoolingScript.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::testing::World;

// A pool root at (5, 0, 0) copying the template "puff", built as a scene builds it.
struct Pool : ::testing::Test {
  World w;
  // An amount of 0 means no pre-fill, so the copies in most tests come from requests alone. The
  // world must be declared before this member, whose initialiser uses it.
  PoolingScript& pool = build(0);

  PoolingScript& build(int amount) {
    w.engine().templates().define("puff", [](SceneObject* parent) -> SceneObject& {
      SceneObject& o = SceneObject::create("puff", parent);
      // A position other than zero, so the tests can tell that the pool resets it while the scale
      // is kept.
      o.transform().localPosition = {1, 2, 3};
      o.transform().localScale = {2, 2, 2};
      return o;
    });
    engine::SceneManager::BuildScope scope(w.engine().scenes());
    SceneObject& root = SceneObject::create("Pool");
    root.transform().localPosition = {5, 0, 0};
    auto& p = root.addComponent<PoolingScript>();
    p.objectToPool = {"puff"};
    p.amountToPool = amount;
    return p;
  }
};

TEST_F(Pool, GrowsOnDemandAndHandsBackDeactivatedCopies) {
  SceneObject* first = pool.getPoolObject();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->parent(), &pool.gameObject());
  EXPECT_EQ(first->transform().position(), engine::Vector3(5, 0, 0));  // local position zeroed
  EXPECT_EQ(first->transform().localScale, engine::Vector3(2, 2, 2));  // the rest from the template
  // Asking does not reserve: until the caller activates the copy, the next request returns the
  // same one.
  EXPECT_EQ(pool.getPoolObject(), first);                              // still free

  first->setActive(true);
  SceneObject* second = pool.getPoolObject();
  EXPECT_NE(second, first);
  EXPECT_EQ(pool.pooledObjects.size(), 2u);
  second->setActive(true);
  SceneObject* third = pool.getPoolObject();  // every copy out: a new one is appended
  EXPECT_EQ(pool.pooledObjects.size(), 3u);
  EXPECT_EQ(pool.pooledObjects.back().get(), third);

  first->setActive(false);
  // The third copy is free as well, but the first stands earlier in the list.
  EXPECT_EQ(pool.getPoolObject(), first);

  // A copy destroyed by someone else is skipped.
  engine::destroy(first);
  w.frame();
  // The first is gone and the second is still active, which leaves the third.
  EXPECT_EQ(pool.getPoolObject(), third);
}

TEST_F(Pool, FreeMeansOwnFlagOffWhateverTheParentsState) {
  SceneObject* copy = pool.getPoolObject();
  pool.gameObject().setActive(false);
  EXPECT_EQ(pool.getPoolObject(), copy);
  // It is still not active in the scene, since its root is off, yet its own flag now marks it as
  // taken.
  copy->setActive(true);  // active itself under an inactive root: handed out
  EXPECT_NE(pool.getPoolObject(), copy);
}

TEST_F(Pool, ExcludedListGivesDistinctCopiesCreatingOnlyWhatIsMissing) {
  pool.getPoolObject();
  pool.getPoolObject(std::vector<Transform*>{});  // still the same one: two lookups, one copy
  ASSERT_EQ(pool.pooledObjects.size(), 1u);
  // Adds a copy even though one is free.
  pool.addNewPool();  // two free copies

  std::vector<Transform*> taken;
  std::vector<SceneObject*> got;
  for (int i = 0; i < 5; ++i) {
    // Nothing is activated in this loop; the growing list of transforms alone keeps the copies
    // apart.
    SceneObject* o = pool.getPoolObject(taken);
    taken.push_back(&o->transform());
    got.push_back(o);
  }
  for (std::size_t i = 0; i < got.size(); ++i)
    for (std::size_t j = i + 1; j < got.size(); ++j) EXPECT_NE(got[i], got[j]);
  EXPECT_EQ(pool.pooledObjects.size(), 5u);  // 2 reused, 3 made
  EXPECT_EQ(got[0], pool.pooledObjects[0].get());
  EXPECT_EQ(got[1], pool.pooledObjects[1].get());
}

TEST_F(Pool, CopyMadeBeforeThePreFillIsDroppedFromTheList) {
  PoolingScript& filled = build(3);
  w.frame();  // first frame: the pre-fill is scheduled 0.5 s later
  SceneObject* early = filled.getPoolObject();
  ASSERT_EQ(filled.pooledObjects.size(), 1u);
  // The wait of 0.5 s is 30 frames, so after 29 the list still holds only the early copy.
  w.frames(29);
  EXPECT_EQ(filled.pooledObjects.size(), 1u);
  w.frame();
  ASSERT_EQ(filled.pooledObjects.size(), 3u);
  // The pre-fill starts a new list instead of topping up the old one, so the early copy drops out.
  for (auto& o : filled.pooledObjects) EXPECT_NE(o.get(), early);
  EXPECT_EQ(early->parent(), &filled.gameObject());  // still a child, never handed out again
  // Three filled copies and the early one.
  EXPECT_EQ(filled.gameObject().childCount(), 4u);
  // Each call finds the next free copy because the one before was activated, so the request after
  // the loop must create a new one.
  for (int i = 0; i < 3; ++i) filled.getPoolObject()->setActive(true);
  EXPECT_NE(filled.getPoolObject(), early);
}

TEST_F(Pool, ResetDestroysEveryCopyAtTheEndOfTheFrameAndRefills) {
  SceneObject* listed = pool.getPoolObject();
  pool.pooledObjects.clear();  // an unlisted child goes too
  pool.getPoolObject();
  // Unlike the raw pointer, this reference turns empty when the object is destroyed, so it can be
  // tested after the frame.
  engine::Ref<SceneObject> a(listed);
  pool.resetPool({"puff"});
  EXPECT_TRUE(pool.pooledObjects.empty());  // amountToPool 0
  // The list is emptied at once, but the copies live until the frame ends.
  EXPECT_TRUE(a);
  w.frame();
  EXPECT_FALSE(a);
  EXPECT_EQ(pool.gameObject().childCount(), 0u);

  pool.amountToPool = 2;
  pool.resetPool({"puff"});
  w.frame();
  EXPECT_EQ(pool.pooledObjects.size(), 2u);  // made after the walk: not destroyed
  EXPECT_EQ(pool.gameObject().childCount(), 2u);
}

TEST_F(Pool, MissingTemplateFallsBackToEmptyObjectsWithOneLine) {
  pool.objectToPool = {"no-such"};
  SceneObject* a = pool.getPoolObject();
  a->setActive(true);
  SceneObject* b = pool.getPoolObject();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The fallback replaces the template's name, so the second request does not look for no-such
  // again and only one line is logged.
  EXPECT_EQ(pool.objectToPool.name, "Pool_Temp");
  EXPECT_EQ(a->components().size(), 1u);  // its transform only
  EXPECT_EQ(w.console().count("no template 'no-such'"), 1);
}

TEST(PoolController, FirstToWakeServesAndADestroyedOneCountsAsAbsent) {
  World w;
  SceneObject& one = SceneObject::create("one");
  auto& first = one.addComponent<PoolingController>();
  SceneObject::create("two").addComponent<PoolingController>();
  // The second controller woke later and did not replace the first.
  EXPECT_EQ(PoolingController::instance->get(), &first);
  engine::destroy(one);
  w.frame();
  auto& third = SceneObject::create("three").addComponent<PoolingController>();
  // The controller on two is still alive but does not step in; the place goes to the next one to
  // wake.
  EXPECT_EQ(PoolingController::instance->get(), &third);
}

}  // namespace
}  // namespace game
