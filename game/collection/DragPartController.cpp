#include "game/collection/DragPartController.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"

namespace game {

namespace {

constexpr float kFadeStepSeconds = 0.02f;

template <class T>
engine::Sequence fadeColor(engine::Ref<T> target, float alpha, float duration, float delay) {
  co_await engine::physicsStep();
  if (!target) co_return;
  const int steps = engine::roundToInt(duration / kFadeStepSeconds);
  const engine::Color start = target->color;
  co_await engine::seconds(delay);
  for (int i = 0; i < steps; ++i) {
    if (!target) co_return;
    target->color = start.withAlpha(start.a + static_cast<float>(i) / static_cast<float>(steps) *
                                                  (alpha - start.a));
    co_await engine::physicsStep();
  }
  co_await engine::physicsStep();
  if (target) target->color = start.withAlpha(alpha);
}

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

int DragPartController::remoteInt(KeyRemoteConfig key, int defaultValue) {
  AdsController* ads = AdsController::instance->get();
  return ads ? ads->getRemoteConfig(key, defaultValue) : defaultValue;
}

void DragPartController::grantFirstLaunchCoins() {
  SaveGame* save = SaveGame::instance->get();
  constexpr std::string_view key = "InitCoinStart";  // present once the coins were granted
  if (!save || save->checkKey(key)) return;
  // The key goes first: a kill between the two writes never grants the coins twice.
  save->setKey(0, key);
  const int coins = std::max(0, remoteInt(KeyRemoteConfig::coin_first, 0));
  if (coins > 0) save->changeCash(coins, "", false);
}

engine::Sequence DragPartController::FadeImage(engine::Ref<engine::Image> target, float alpha,
                                               float duration, float delay) {
  return fadeColor(std::move(target), alpha, duration, delay);
}

engine::Sequence DragPartController::FadeSpriteRenderer(engine::Ref<engine::SpriteRenderer> target,
                                                        float alpha, float duration, float delay) {
  return fadeColor(std::move(target), alpha, duration, delay);
}

void DragPartController::levelStartLogEvent() {
  OrvLevelTracking* levels = OrvLevelTracking::Instance();
  SaveGame* save = SaveGame::instance->get();
  if (!levels || !save) return;
  levels->LogLevelStart(getEggOpenCount(), LevelTrackingMode::Easy, save->getCash(),
                        save->getHintCount());
}

void DragPartController::endLevelRecord() {
  OrvLevelTracking* levels = OrvLevelTracking::Instance();
  SaveGame* save = SaveGame::instance->get();
  if (!levels || !levels->eventLevelPlay || !save) return;
  LevelTrackingController* counters = LevelTrackingController::instance->get();
  if (const LevelTrackingData* d = counters ? counters->levelTrackingDataCurrent.get() : nullptr) {
    levels->resourceIn() += d->resource_in;
    levels->resourceOut() += d->resource_out;
    levels->resourceInType2() += d->resource_in_type_2;
    levels->resourceOutType2() += d->resource_out_type_2;
  }
  levels->resourceAmount() = save->getCash();
  levels->resourceAmountType2() = save->getHintCount();
  levels->LogLevelEnd(LevelTrackingResult::win);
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
