#include "game/collection/DragPartController.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "game/persistence/SaveGame.h"

namespace game {

namespace {

int documentCounter(std::string_view member) {
  SaveGame* save = SaveGame::instance->get();
  return save ? save->getValueNode(member, 0) : 0;
}

}  // namespace

void DragPartController::awake() {
  if (!instance->valid()) instance = engine::Ref<DragPartController>(this);
}

int DragPartController::getEggOpenCount() {
  return documentCounter("EggOpenedCount");
}

int DragPartController::getGachaCount() {
  return documentCounter("EggGachaCount");
}

void DragPartController::setTimeStartAction() {
  timeCountAction_Start = engine::Engine::current().time().time();
}

void DragPartController::setTimeEndAction() {
  timeCountAction_End = engine::Engine::current().time().time();
}

int DragPartController::getTimeCountAction() const {
  return engine::roundToInt(timeCountAction_End - timeCountAction_Start);
}

void DragPartController::setProcessPos() {
  const int s = processStepCurrent;
  auto show = [](std::vector<engine::Ref<engine::SceneObject>>& dots, auto visible) {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i)
      if (dots[i]) dots[i]->setActive(visible(i));
  };
  show(dotNexts, [s](int i) { return i >= s; });
  show(dotCurrents, [s](int i) { return i == s; });
  show(dotDone, [s](int i) { return i < s; });
}

}  // namespace game
