/*
 * Carries a collection pass from the home view through egg opening to the moment parts can be
 * dragged, and sends the funnel and level records around it. start() resets the scene and
 * initStart() follows by timer, bringing back stored eggs; goGachaBox() then picks the way in.
 * moveOpenEgg() runs startMerge() beside itself, which fills heroScriptCurrent, and
 * openEggSequence() later reveals that hero's parts. Sequences span many frames, so they hold
 * scene objects as engine::Ref and test them again after waiting. Save, ad and tracking services
 * are looked up at each use and may be absent.
 */
#include "game/collection/DragPartController.h"
#include "engine/json/Json.h"
#include "game/kit/core/ParamEventTracking.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Rounding.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/HeroScript.h"
#include "game/collection/Joystick_DragPart.h"
#include "game/collection/PartDragScript.h"
#include "game/collection/PlayServices.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/GameplayController.h"

namespace game {

namespace {

// Turns a duration into a step count: 0.5 s gives 25 steps. The loop waits for physics steps, not
// for this time, so the real length follows the physics rate.
constexpr float kFadeStepSeconds = 0.02f;

template <class T>
engine::Sequence fadeColor(engine::Ref<T> target, float alpha, float duration, float delay) {
  co_await engine::physicsStep();
  if (!target) co_return;
  const int steps = engine::roundToInt(duration / kFadeStepSeconds);
  // Read before the delay, so a colour set on the target during the delay is overwritten by the
  // fade.
  const engine::Color start = target->color;
  co_await engine::seconds(delay);
  // Step 0 writes the starting alpha and the last one stops short of the goal: from 1 to 0 in 25
  // steps it ends at 0.04. The write after the loop sets the exact value. A zero duration gives no
  // steps, so nothing divides by zero.
  for (int i = 0; i < steps; ++i) {
    if (!target) co_return;
    target->color = start.withAlpha(start.a + static_cast<float>(i) / static_cast<float>(steps) *
                                                  (alpha - start.a));
    co_await engine::physicsStep();
  }
  co_await engine::physicsStep();
  if (target) target->color = start.withAlpha(alpha);
}

constexpr std::int32_t kNoBreakYet = 2147473647;  // no break passes before its first stamp
constexpr float kInitStartSeconds = 0.1f;
constexpr float kInterOpenEggDelaySeconds = 0.5f;
constexpr float kOpenGetNewEggDelaySeconds = 0.5f;
constexpr int kOpenMilestones[] = {1, 3, 5, 8, 10, 15, 20, 25, 30};

using play::setActive;

void music(StaticVar::keyMusic stage) {
  if (GameplayController* hub = GameplayController::instance->get()) hub->onMusicStage(stage);
}

using play::sound;

engine::TweenSettings tweenSettings(float time, engine::Ease ease,
                                    engine::Space space = engine::Space::World) {
  engine::TweenSettings s;
  s.time = time;
  s.ease = ease;
  s.space = space;
  return s;
}

// The fraction is cut off, so a stamp can lie up to a second before the real moment and a break
// can pass that much earlier.
std::int32_t realSecondsNow() {
  return static_cast<std::int32_t>(engine::Engine::current().time().realtimeSinceStartup());
}

bool remoteBool(KeyRemoteConfig key, bool defaultValue) {
  AdsController* ads = AdsController::instance->get();
  return ads ? ads->getRemoteConfig(key, defaultValue) : defaultValue;
}

int documentCounter(std::string_view member) {
  SaveGame* save = SaveGame::instance->get();
  return save ? save->getValueNode(member, 0) : 0;
}

}  // namespace

// invoke() finds a method by these strings, so a name changed here must change in its invoke calls
// too.
void DragPartController::declareMethods(engine::MethodTable& t) {
  t.add("initStart", &DragPartController::initStart);
  t.add("delayShowInterOpenEgg", &DragPartController::delayShowInterOpenEgg);
  t.add("openGetNewEgg", &DragPartController::openGetNewEgg);
  t.add("checkDoneAllSticker", &DragPartController::checkDoneAllSticker);
}

void DragPartController::awake() {
  // A later controller takes the slot only if the reference held there is no longer valid.
  if (!instance->valid()) instance = engine::Ref<DragPartController>(this);
}

void DragPartController::start() {
  if (GachaMachineScript* gacha = gachaMachineScript.get(); gacha && !gacha->isLoadEggOrder)
    gacha->loadEggOrder();
  // Set on every start, since real time is counted from start-up and an old stamp would mean
  // nothing.
  time_ad_break_choose = time_ad_break_open = kNoBreakYet;
  init();
  invoke("initStart", kInitStartSeconds);
}

// Covers what runs on this object. Tweens on eggs and parts, and the set-up sequence started on
// the hero, belong to those objects.
void DragPartController::onDisable() {
  engine::tween::stop(gameObject());
  stopAllSequences();
}

void DragPartController::init() {
  logEvent(engine::enumName(LogEventKey::home_view));
  play::clearLevel();
  if (camPosListTransform)
    for (engine::Camera* camera :
         camPosListTransform->gameObject().getComponentsInChildren<engine::Camera>(true))
      camera->gameObject().setActive(false);
  setActive(processPos, false);
  if (GachaMachineScript* gacha = gachaMachineScript.get()) gacha->getEggTypeUnlock();
  for (auto* o :
       {&bg_OpenEgg, &bg_MergeHero, &bg_MergeHeroFade, &buttonGetNewEggIngame, &textDoneMergePos})
    setActive(*o, false);
}

void DragPartController::initStart() {
  setCheckpointGameplay(CheckPointGameplay::home);
  music(StaticVar::keyMusic::BG_Home);
  play::moveCamera(camViewShelves, 0.05f);
  setActive(buttonGoGachaBox, true);
  setActive(partMergePos, false);
  setActive(gachaMachineTransform, false);
  if (GachaMachineScript* gacha = gachaMachineScript.get()) gacha->clearEgg();
  eggScriptCurrents.clear();
  // Must come before spawnEggSave(): eggs of a paid, unclaimed roll join the stored list first, so
  // they are recreated with the others.
  restorePendingRoll();
  startSequence(spawnEggSave());
  if (hintHandFirstGacha && getGachaCount() == 0) hintHandFirstGacha->setActive(true);
  grantFirstLaunchCoins();
}

// Three ways in. No eggs on hand and either no gacha counted yet or the remote switch on: a
// machine pull. Eggs on hand, or a newly unlocked theme: the egg choice. Otherwise the machine is
// shown and the get-more-eggs offer opens 0.5 s later. The first test wins, so an unlocked theme
// with no eggs still gets the pull when the count is 0.
void DragPartController::goGachaBox() {
  music(StaticVar::keyMusic::None);
  setActive(buttonGoGachaBox, false);
  setActive(hintHandFirstGacha, false);  // it points at the start button, now gone
  processStepCurrent = -1;
  setActive(processPos, false);
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!gacha) {
    engine::console::error(describe() + ": no gacha machine; no pass can start");
    return;
  }
  // Shared by all three ways in; the camera move stays outside because the egg choice makes none
  // here.
  auto openMachine = [&] {
    setActive(gacha->buttonBuyEgg, false);
    gacha->spawnEgg();
    gacha->gameObject().setActive(true);
    setActive(gachaMachineTransform, true);
    setActive(gacha->eggGacha, false);
  };
  if (eggScriptCurrents.empty() &&
      (getGachaCount() == 0 || remoteBool(KeyRemoteConfig::gacha_free_while_egg_empty, false))) {
    play::moveCamera(camGachaMachinePos, 1.0f);
    openMachine();
    setActive(eggChoosePos, false);
    music(StaticVar::keyMusic::BG_Gacha);
    gacha->blowEggGacha(1.5f);
  } else if (!eggScriptCurrents.empty() || isUnlockNewEgg) {
    openMachine();
    // The stored eggs were recreated hidden, so they have to be shown before the choice begins.
    for (auto& egg : eggScriptCurrents)
      if (egg) egg->gameObject().setActive(true);
    startSequence(activeChooseEgg());
    music(StaticVar::keyMusic::BG_Gameplay);
  } else {
    play::moveCamera(camGachaMachinePos, 1.0f);
    openMachine();
    setActive(eggChoosePos, false);
    music(StaticVar::keyMusic::BG_Gacha);
    invoke("openGetNewEgg", kOpenGetNewEggDelaySeconds);
  }
}

// heroId is taken by value because the sequence outlives the caller's argument. A hero already
// present means a pass is under way, so nothing new starts. Without the physics steps the waits
// add up to 1.55 s: backdrop at 0.6, egg swap at 0.9, other eggs hidden at 1.2, egg action at
// 1.45.
engine::Sequence DragPartController::moveOpenEgg(std::string heroId) {
  setActive(textChooseEgg, false);
  if (heroScriptCurrent) {
    moveOpenEggSequence = {};
    co_return;
  }
  // Runs alongside, not awaited: the hero is created while the egg is still moving.
  startSequence(startMerge(heroId));
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  // Held locally from here on, so a later change of eggScriptChoose cannot switch eggs halfway
  // through.
  engine::Ref<EggScript> egg = eggScriptChoose;
  if (!egg) {
    engine::console::error(describe() + ": no chosen egg to open");
    moveOpenEggSequence = {};
    co_return;
  }
  engine::tween::moveTo(egg->gameObject(), engine::Vector3(0.0f),
                        tweenSettings(1.0f, engine::Ease::OutSine, engine::Space::Local));
  play::moveCamera(camOpenEggPos, 0.6f);
  co_await engine::seconds(0.6f);
  play::showBanner();
  // The reveal fades the backdrop out; each pass shows it again at its own alpha.
  if (bg_OpenEgg)
    if (auto* image = bg_OpenEgg->getComponent<engine::Image>()) {
      // Read once, while the value is still the scene's own; after a reveal the image is left at
      // alpha 0, and reading that would keep the backdrop invisible. A negative value means not
      // read yet.
      if (bgOpenEggAlpha_ < 0) bgOpenEggAlpha_ = image->color.a;
      image->color = image->color.withAlpha(bgOpenEggAlpha_);
    }
  setActive(bg_OpenEgg, true);
  if (!egg) co_return;
  engine::tween::rotateTo(egg->gameObject(), engine::Vector3(0.0f),
                          tweenSettings(0.5f, engine::Ease::OutSine, engine::Space::Local));
  engine::tween::scaleTo(egg->gameObject(), egg->sizeOpen,
                         tweenSettings(0.1f, engine::Ease::Linear));
  co_await engine::seconds(0.3f);
  if (!egg) co_return;
  setActive(egg->eggStep_0, false);
  setActive(egg->eggStep_1, true);
  co_await engine::seconds(0.3f);
  for (auto& other : eggScriptCurrents)
    if (other && other != egg) other->gameObject().setActive(false);
  co_await engine::physicsStep();
  co_await engine::seconds(0.25f);
  if (!egg) co_return;
  egg->startActionEgg();
  // The stored entry goes only once the egg has begun to open; if the game is left before this
  // point, the egg is still in the stored list.
  removeEggSave(egg->eggIndexId);
  std::erase(eggScriptCurrents, egg);
  co_await engine::seconds(0.1f);
  setActive(eggChoosePos, false);
  setActive(gachaMachineTransform, false);
  if (GachaMachineScript* gacha = gachaMachineScript.get()) gacha->clearEgg();
  processStepCurrent = 1;
  setProcessPos();
  co_await engine::physicsStep();
  moveOpenEggSequence = {};
}

engine::Sequence DragPartController::startMerge(std::string heroId) {
  co_await engine::physicsStep();
  ShelvesSlotScript* shelves = shelvesSlotScript.get();
  HeroScript* prototype = shelves ? shelves->getHero(heroId) : nullptr;
  if (!prototype || !characterParentTransform || !characterModelData) {
    engine::console::error(describe() + ": no hero template for " + heroId);
    co_return;
  }
  auto& templates = engine::Engine::current().templates();
  engine::SceneObject* hero = nullptr;
  // The shelves give the template object, but instantiate() wants a name, so the models are
  // searched for the name whose prototype is that object. With no match heroScriptCurrent stays
  // empty and the set-up below is skipped.
  for (const auto& model : characterModelData->characterModels)
    if (templates.prototype(model.name) == &prototype->gameObject())
      hero = templates.instantiate(model.name, &characterParentTransform->gameObject());
  heroScriptCurrent = engine::Ref<HeroScript>(hero ? hero->getComponent<HeroScript>() : nullptr);
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  // Started on the hero, so this controller's stopAllSequences() is not what ends it.
  if (HeroScript* h = heroScriptCurrent.get())
    h->startSequence(h->setupStartMerge(partListDragTransform, spawnPartPoint));
}

void DragPartController::openEgg(float startScale) {
  startSequence(openEggSequence(startScale));
}

// Needs the hero made by startMerge(). Its parts shrink to startScale, then travel to their local
// origin while growing to full size. Dragging is enabled only 1.2 s after the tweens begin, when
// these 1 s moves are over.
engine::Sequence DragPartController::openEggSequence(float startScale) {
  setActive(textChooseEgg, false);
  setActive(eggChoosePos, false);
  engine::Ref<HeroScript> hero = heroScriptCurrent;
  if (!hero) {
    engine::console::error(describe() + ": no hero to reveal");
    co_return;
  }
  setActive(hero->partList_Transparent, true);
  co_await engine::physicsStep();
  if (!hero) co_return;
  // Done before partMergePos is shown, so the parts are not seen at their earlier size.
  for (auto& part : hero->bodyPartTargets)
    if (part && part->dragTransform) part->dragTransform->localScale = engine::Vector3(startScale);
  co_await engine::physicsStep();
  setActive(partMergePos, true);
  co_await engine::physicsStep();
  if (!hero) co_return;
  for (auto& part : hero->bodyPartTargets) {
    if (!part || !part->dragTransform) continue;
    auto& drag = part->dragTransform->gameObject();
    engine::tween::moveTo(drag, engine::Vector3(0.0f),
                          tweenSettings(1.0f, engine::Ease::InQuad, engine::Space::Local));
    engine::tween::scaleTo(drag, engine::Vector3(1.0f), tweenSettings(1.0f, engine::Ease::Linear));
  }
  if (bg_OpenEgg)
    if (auto* image = bg_OpenEgg->getComponent<engine::Image>())
      startSequence(FadeImage(engine::Ref<engine::Image>(image), 0, 0.5f, 0));
  play::moveCamera(camMergePos, 1.0f, 0.1f, engine::Ease::Linear);
  co_await engine::seconds(0.8f);
  sound(StaticVar::keySound::Model_Fall);
  setActive(bg_OpenEgg, false);
  co_await engine::seconds(0.4f);
  if (Joystick_DragPart* drag = joystick_DragPart.get()) drag->activeDrag(true, {});
  processStepCurrent = 2;
  setProcessPos();
  setTimeStartAction();
  setCheckpointGameplay(CheckPointGameplay::build);
}

// With a stamp of 100 and a break of 30, 129.9 is too early and 130 is due. The subtraction is
// done in double, so the kNoBreakYet stamp gives a large negative number instead of overflowing. A
// break of 0 is due as soon as a real stamp exists.
bool DragPartController::breakDue(double realNow, std::int32_t stamp, int breakSeconds) {
  return realNow - static_cast<double>(stamp) >= static_cast<double>(breakSeconds);
}

void DragPartController::checkShowInterChooseEgg() {
  const double now = engine::Engine::current().time().realtimeSinceStartup();
  if (!breakDue(now, time_ad_break_choose, remoteInt(KeyRemoteConfig::ad_break_choose, 0))) return;
  // The continuation may run after this controller is gone, hence the Ref. The stamp is set there,
  // so the break counts from the continuation and not from the request.
  engine::Ref<DragPartController> self(this);
  play::interstitial("inter_screen_choose_egg", [self] {
    if (self) self->time_ad_break_choose = realSecondsNow();
  });
}

void DragPartController::checkShowInterOpenEgg() {
  invoke("delayShowInterOpenEgg", kInterOpenEggDelaySeconds);
}

// The break is tested here, after the delay, against the time and remote value of that moment.
void DragPartController::delayShowInterOpenEgg() {
  const double now = engine::Engine::current().time().realtimeSinceStartup();
  if (!breakDue(now, time_ad_break_open, remoteInt(KeyRemoteConfig::ad_break_open, 0))) return;
  engine::Ref<DragPartController> self(this);
  play::interstitial("inter_screen_open_egg", [self] {
    if (self) self->time_ad_break_open = realSecondsNow();
  });
}

void DragPartController::setCheckpointGameplay(CheckPointGameplay checkpoint) {
  setCheckPointGameplay(engine::enumName(checkpoint));
}

// Differs from the enum overload only by the capital P. The first visit is recorded by the
// presence of a key such as "checkpoint_home"; its value 0 carries nothing. Without a save the
// event still goes out, marked as not first.
void DragPartController::setCheckPointGameplay(std::string_view checkpoint) {
  SaveGame* save = SaveGame::instance->get();
  const std::string key = "checkpoint_" + std::string(checkpoint);
  const bool isFirstTime = save && !save->checkKey(key);
  if (isFirstTime) save->setKey(0, key);
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(LogEventKey::funnel_user,
                  {play::param(ParamGameplayEvent::checkpoint, std::string(checkpoint)),
                   play::param(ParamGameplayEvent::is_first_time, isFirstTime)});
}

void DragPartController::logEvent(std::string_view eventName) {
  if (AdsController* ads = AdsController::instance->get()) ads->logEvent(eventName);
}

void DragPartController::logOpenSetting() {
  logEvent(engine::enumName(LogEventKey::home_setting));
}

bool DragPartController::isOpenMilestone(int count) {
  return std::find(std::begin(kOpenMilestones), std::end(kOpenMilestones), count) !=
         std::end(kOpenMilestones);
}

void DragPartController::levelEndLogEvent() {
  // Comes before the milestone test, so the level record is closed for every count, not just for
  // milestones.
  endLevelRecord();
  const int count = getEggOpenCount();
  if (!isOpenMilestone(count)) return;
  AdsController* ads = AdsController::instance->get();
  if (!ads) return;
  const auto& activity = OrvFirebase::Instance().userActiveData;
  const int day = activity ? activity->UserActiveDay : 0;
  const int session = activity ? activity->UserActiveSession : 0;
  // The enum name already ends in an underscore: count 5 gives "campaign_open_5", while 6 is no
  // milestone and sends nothing.
  ads->logEvent(std::string(engine::enumName(LogEventKey::campaign_open_)) + std::to_string(count),
                {play::param(ParamGameplayEvent::number, std::to_string(count)),
                 play::param(ParamEventTracking::day, day),
                 play::param(ParamEventTracking::session, session)});
}

void DragPartController::interstitialOnce(const std::string& guard, const std::string& placement,
                                          std::function<void(DragPartController&)> then) {
  if (isPending(guard)) return;
  // Added before the request, so a continuation that runs at once finds its guard to remove.
  pendingAds_.push_back(guard);
  engine::Ref<DragPartController> self(this);
  play::interstitial(placement, [self, guard, then = std::move(then)] {
    if (!self) return;
    // Released before the continuation runs, so that step can itself ask for an interstitial under
    // the same guard.
    std::erase(self->pendingAds_, guard);
    then(*self);
  });
}

bool DragPartController::isPending(const std::string& guard) const {
  return std::find(pendingAds_.begin(), pendingAds_.end(), guard) != pendingAds_.end();
}

int DragPartController::getEggOpenCount() {
  return documentCounter("EggOpenedCount");
}

int DragPartController::getGachaCount() {
  return documentCounter("EggGachaCount");
}

void DragPartController::setTimeStartAction() {
  // Game time, unlike the ad break stamps, which use real time.
  timeCountAction_Start = engine::Engine::current().time().time();
}

void DragPartController::setTimeEndAction() {
  timeCountAction_End = engine::Engine::current().time().time();
}

// Meaningful only once both stamps of the same action are set: a start of 40 with the end still 0
// gives -40.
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
  // The key is already stored, so an install that gets 0 here is not granted coins later, even if
  // the remote value rises. Without a save no key is written and the next start tries again.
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

// The count of opened eggs serves as the level number, and every pass is logged as Easy.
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
  // The flows are added to what the record already holds, while the amounts below are replaced by
  // the current balances: cash for the first type, hints for the second.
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

// With three dots in each list and step 1, dot 0 shows as done, dot 1 as current, and dots 1 and 2
// as next; the current position shows both its next and current dots. Step -1 leaves only the next
// dots. The lists may differ in length, and empty entries are skipped.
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
