#pragma once
// Object pools: ready-made inactive copies of one template, handed out instead of
// being created and destroyed each time.
//
// A listed copy is free while its own active flag is off; the caller places a copy and
// activates it, and it comes back by being deactivated. The pool never recalls, caps or
// destroys a handed-out copy (resetPool aside).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Templates.h"

namespace game {

class PoolingScript : public engine::Component {
  ENGINE_TYPE_METHODS(PoolingScript, engine::Component)

 public:
  // Fields
  std::vector<engine::Ref<engine::SceneObject>>
      pooledObjects;  // every tracked copy, in creation order
  engine::Template
      objectToPool;      // copied under this object; empty or unknown: an empty "_Temp" object
  int amountToPool = 0;  // copies the pre-fill makes
  float timedelayCreatPool = 0.5f;  // game seconds from the first frame to the pre-fill

  // Operations
  void
  createPool();  // a fresh list of amountToPool copies (earlier copies stay children, unlisted)
  engine::SceneObject*
  addNewPool();  // one more inactive copy, listed; null only if the template fails
  engine::SceneObject* getPoolObject();  // the first free copy, else a new one
  // The first free copy whose transform is not in `excluded`, else a new one.
  engine::SceneObject* getPoolObject(const std::vector<engine::Transform*>& excluded);
  // Switches the template: destroys every copy and child, then pre-fills afresh.
  void resetPool(const engine::Template& objectToPoolNew);

  // Hooks
  void start() override;  // schedules the pre-fill when amountToPool > 0

 private:
  void resetPoolByName(std::string objectToPoolNew) { resetPool({std::move(objectToPoolNew)}); }
  bool templateExists() const;
};

// The scene's holder of the named effect pools.
class PoolingController : public engine::Component {
  ENGINE_TYPE(PoolingController, engine::Component)

 public:
  // The first controller to wake; a destroyed one counts as absent.
  static inline engine::PerEngine<engine::Ref<PoolingController>> instance;

  // Fields
  engine::Ref<PoolingScript> coinSplash;
  engine::Ref<PoolingScript> winEffect;
  engine::Ref<PoolingScript> effectMerge;
  engine::Ref<PoolingScript> effectMergeDone;
  engine::Ref<PoolingScript> effectShelvesDone;
  engine::Ref<PoolingScript> effectSmokeSellEgg;
  engine::Ref<PoolingScript> effectSmokeRemoveHero;
  engine::Ref<PoolingScript> blueText;
  engine::Ref<PoolingScript> redText;
  engine::Ref<PoolingScript> greenText;
  engine::Ref<PoolingScript> yellowText;

  // Hooks
  void awake() override;
};

}  // namespace game
