// Egg choice of the play controller: the tray, the choose button, the epic roll of the
// chosen egg and the rewarded epic offer.
#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/HeroScript.h"
#include "game/collection/Joystick_EggChoose.h"
#include "game/collection/PlayServices.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/persistence/NumberListController.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

// Compared with getEggOpenCount() by >=: at counts 0 to 3 chooseEgg() confirms at once, from 4 on
// an interstitial comes first.
constexpr int kPassesBeforeChooseInterstitial = 4;

using play::setActive;

}  // namespace

// Without shelves or hero lists the EpicRoll goes back as it was built; chooseEggSequence() then
// stops on the empty hero pointer.
DragPartController::EpicRoll DragPartController::rollEpicHero(const EggScript& egg) {
  EpicRoll roll;
  ShelvesSlotScript* shelves = shelvesSlotScript.get();
  const EggHeroDataScriptable* heroes = egg.eggHeroDataScriptable;
  if (!shelves || !heroes) {
    engine::console::error(describe() + ": no shelves or hero lists for " + egg.describe());
    return roll;
  }
  const auto& normal = heroes->heroNormalIds;
  const auto& epic = heroes->heroEpicIds;
  // The clamp keeps both weights at zero or more and their sum at 100: a rate of 130 gives {100,
  // 0}, a rate of 30 gives {30, 70}.
  const int rate = std::clamp(egg.epicRateCurrent, 0, 100);
  const std::array<int, 2> weights = {rate, 100 - rate};  // index 0: epic, by the rate
  const int i = NumberListController::getRandomNumber(weights);
  // An empty epic list forces a normal hero, even for an egg with isFixedEpic. Otherwise a fixed
  // egg is epic whatever index was drawn.
  roll.isEpic = !epic.empty() && (egg.isFixedEpic || i == 0);
  roll.hero = shelves->getHeroLock(roll.isEpic, normal, epic);
  // The only epic hero is owned already: an unbuilt normal one, offered all the same.
  if (roll.hero && shelves->checkHeroUnlock(roll.hero->heroId) && epic.size() <= 1)
    roll.hero = shelves->getHeroLock(roll.isEpic, normal, {});
  // Computed last, so it judges the hero that stands after the fallback above. An epic roll whose
  // hero is already unlocked gets no offer and opens directly.
  roll.offer = roll.isEpic && roll.hero && !shelves->checkHeroUnlock(roll.hero->heroId);
  return roll;
}

engine::Sequence DragPartController::activeChooseEgg() {
  time_ad_break_choose =
      static_cast<std::int32_t>(engine::Engine::current().time().realtimeSinceStartup());
  if (GameplayController* hub = GameplayController::instance->get())
    hub->onMusicStage(StaticVar::keyMusic::BG_Gameplay);
  co_await engine::physicsStep();
  setActive(boxChooseEgg, true);
  co_await engine::seconds(0.3f);
  play::moveCamera(camEggPos, 1.0f);
  co_await engine::seconds(1.5f);
  if (GachaMachineScript* gacha = gachaMachineScript.get()) gacha->clearEgg();
  setActive(bg_MergeHero, true);
  // Step 0 starts a pass. The finishing sequences put the step back to -1 and hide processPos.
  processStepCurrent = 0;
  setProcessPos();
  setActive(processPos, true);
  setActive(textChooseEgg, true);
  setActive(circleEggChoose, true);
  setActive(eggChoosePos, true);
  co_await engine::physicsStep();
  // One-time welcome roll: the flag is cleared in both branches, so the next visit to the tray
  // does not roll again.
  if (isUnlockNewEgg) {
    if (GachaMachineScript* gacha = gachaMachineScript.get()) {
      EggRollResult welcome = gacha->getEggGacha(true, false);
      isUnlockNewEgg = false;
      // Started on the machine and not awaited, so this sequence goes on after a fixed second,
      // whether or not the eggs are all out.
      gacha->startSequence(gacha->spawnEggByGachaMachine(std::move(welcome), gacha->eggCountGacha));
    } else {
      isUnlockNewEgg = false;
    }
    co_await engine::seconds(1.0f);
  }
  if (Joystick_EggChoose* drag = joystick_EggChoose.get())
    drag->activeDrag(true, eggChoosePos, engine::Ref<DragPartController>(this));
  checkButtonGetNewEggIngame();
}

void DragPartController::chooseEgg() {
  if (!eggScriptChoose || isPending("choose")) return;
  // Entered before the interstitial, so that a second press and sellEgg() are both refused while
  // it is up. chooseEggSequence() removes the entry.
  pendingAds_.push_back("choose");
  if (getEggOpenCount() >= kPassesBeforeChooseInterstitial) {
    // The ad may end after the controller is gone; the Ref is tested before anything is started on
    // it.
    engine::Ref<DragPartController> self(this);
    play::interstitial("inter_choose_egg", [self] {
      if (self) self->startSequence(self->chooseEggSequence());
    });
  } else {
    startSequence(chooseEggSequence());
  }
}

engine::Sequence DragPartController::chooseEggSequence() {
  // Each exit up to the roll has to call this, or the "choose" entry stays and blocks both
  // choosing and selling.
  auto release = [this] { std::erase(pendingAds_, std::string("choose")); };
  if (HeroScript* old = heroScriptCurrent.get()) {
    engine::destroy(*old);
    co_await engine::physicsStep();
  }
  // A Ref of its own, tested again after the waits, because the egg can be destroyed while the
  // sequence is suspended.
  engine::Ref<EggScript> egg = eggScriptChoose;
  if (!egg) {
    engine::console::error(describe() + ": no chosen egg to confirm");
    release();
    co_return;
  }
  levelStartLogEvent();
  heroScriptCurrent = {};
  setActive(eggRateEpicPos, false);
  setActive(sellEggPos, false);
  setActive(buttonChooseEgg, false);
  if (Joystick_EggChoose* drag = joystick_EggChoose.get()) drag->activeDrag(false, {}, {});
  co_await engine::physicsStep();
  if (!egg) {
    release();
    co_return;
  }
  if (eggOpenPoint) egg->transform().setParent(eggOpenPoint.get(), true);
  // Kinematic and without its root collider, the egg is no longer moved by physics while it is
  // opened.
  if (egg->eggRigidbody) egg->eggRigidbody->isKinematic = true;
  if (egg->rootCollider) egg->rootCollider->setEnabled(false);
  co_await engine::physicsStep();
  release();
  if (!egg) co_return;
  const EpicRoll roll = rollEpicHero(*egg);
  if (!roll.hero) {
    engine::console::error(describe() + ": no hero for " + egg->describe());
    co_return;
  }
  // With an offer the egg waits here: rewardEpicHeroOffer() or cancleEpicHeroOffer() starts
  // moveOpenEgg() later. Without one it starts now, unless an earlier opening is still running.
  if (roll.isEpic && roll.offer)
    showEpicHeroOffer(*roll.hero);
  else if (moveOpenEggSequence.isDone())
    moveOpenEggSequence = startSequence(moveOpenEgg(roll.hero->heroId));
}

void DragPartController::showEpicHeroOffer(const HeroScript& hero) {
  epicHeroOfferCurrent = hero.heroId;
  // Both answers to the offer test this flag and clear it before opening the egg, so one offer
  // leads to one opening.
  epicOfferOpen_ = true;
  if (epicHeroOfferIcon) epicHeroOfferIcon->sprite = hero.iconDefault;
  setActive(epicHeroOfferPanel, true);
  setCheckpointGameplay(CheckPointGameplay::epic);
  if (UIController* ui = UIController::instance->get())
    ui->onSound(StaticVar::keySound::Get_New_Model, false);
}

void DragPartController::rewardEpicHeroOffer() {
  engine::Ref<DragPartController> self(this);
  play::rewarded("reward_epic", [self] {
    if (!self) return;
    setActive(self->epicHeroOfferPanel, false);
    // The panel closes in any case, but an offer already settled, or an opening still running,
    // ends the callback before anything is unlocked.
    if (!self->epicOfferOpen_ || !self->moveOpenEggSequence.isDone()) return;
    self->epicOfferOpen_ = false;
    if (ShelvesSlotScript* shelves = self->shelvesSlotScript.get())
      shelves->unlockEpicHero(self->epicHeroOfferCurrent);
    self->moveOpenEggSequence = self->startSequence(self->moveOpenEgg(self->epicHeroOfferCurrent));
  });
}

void DragPartController::cancleEpicHeroOffer() {
  interstitialOnce("epic_close", "inter_epic_close", [](DragPartController& self) {
    setActive(self.epicHeroOfferPanel, false);
    if (!self.epicOfferOpen_ || !self.moveOpenEggSequence.isDone()) return;
    EggScript* egg = self.eggScriptChoose.get();
    ShelvesSlotScript* shelves = self.shelvesSlotScript.get();
    const EggHeroDataScriptable* heroes = egg ? egg->eggHeroDataScriptable : nullptr;
    // Declining draws again with epic set to false, so the hero comes from the normal side and not
    // from epicHeroOfferCurrent.
    HeroScript* hero = shelves && heroes
                           ? shelves->getHeroLock(false, heroes->heroNormalIds, heroes->heroEpicIds)
                           : nullptr;
    if (!hero) {
      engine::console::error(self.describe() + ": no normal hero for the declined offer");
      return;
    }
    self.epicOfferOpen_ = false;
    self.moveOpenEggSequence = self.startSequence(self.moveOpenEgg(hero->heroId));
  });
}

}  // namespace game
