/*
 * Keeps copies of a template under this object, hands out the first listed one that is inactive
 * and makes another when none is free. Both the pre-fill and the getters create copies through
 * addNewPool. Nothing is reserved on hand-out: a caller that asks twice without activating the
 * first copy gets the same one again.
 */
#include "game/components/PoolingScript.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"

namespace game {

using engine::SceneObject;

void PoolingScript::declareMethods(engine::MethodTable& t) {
  t.add("createPool", &PoolingScript::createPool);
  t.add("resetPool", &PoolingScript::resetPoolByName);
}

bool PoolingScript::templateExists() const {
  return objectToPool.valid() && engine::Engine::current().templates().has(objectToPool.name);
}

void PoolingScript::createPool() {
  pooledObjects.clear();
  for (int i = 0; i < amountToPool; ++i) addNewPool();
}

SceneObject* PoolingScript::addNewPool() {
  engine::Templates& templates = engine::Engine::current().templates();
  if (!templateExists()) {
    // Callers still get a usable object: an empty one named after the pool.
    std::string temp = gameObject().name() + "_Temp";
    engine::console::warning(describe() + ": no template '" + objectToPool.name +
                             "'; the pool hands out empty objects '" + temp + "'");
    if (!templates.has(temp))
      templates.define(temp, [temp](SceneObject* parent) -> SceneObject& {
        return SceneObject::create(temp, parent);
      });
    // Kept as the pool's template, so later calls find it and the warning is not repeated for each
    // copy.
    objectToPool = {temp};
  }
  SceneObject* copy = templates.instantiate(objectToPool, &gameObject());
  if (!copy) return nullptr;
  copy->transform().localPosition = engine::Vector3(0.0f);
  // Switched off before it is listed, since an active copy would count as taken.
  copy->setActive(false);
  pooledObjects.emplace_back(copy);
  return copy;
}

SceneObject* PoolingScript::getPoolObject() {
  for (auto& entry : pooledObjects)
    if (SceneObject* o = entry.get(); o && !o->activeSelf()) return o;
  return addNewPool();
}

SceneObject* PoolingScript::getPoolObject(const std::vector<engine::Transform*>& excluded) {
  for (auto& entry : pooledObjects) {
    SceneObject* o = entry.get();
    if (!o || o->activeSelf()) continue;
    // Lets a caller gather several copies before activating them, by passing those it already
    // holds.
    if (std::find(excluded.begin(), excluded.end(), &o->transform()) != excluded.end()) continue;
    return o;
  }
  return addNewPool();
}

void PoolingScript::resetPool(const engine::Template& objectToPoolNew) {
  objectToPool = objectToPoolNew;
  // Listed copies may have been moved to another parent, so walking the children alone would miss
  // them.
  for (auto& entry : pooledObjects)
    if (SceneObject* o = entry.get()) engine::destroy(o);
  // Also the copies made before a pre-fill, which are no longer listed.
  for (engine::Transform* child : transform().children()) engine::destroy(child->gameObject());
  // Has to come after the children are destroyed, because the new copies become children of the
  // same object.
  createPool();
}

void PoolingScript::start() {
  if (amountToPool > 0) invoke("createPool", timedelayCreatPool);
}

void PoolingController::awake() {
  if (!instance->valid()) instance = engine::Ref<PoolingController>(this);
}

}  // namespace game
