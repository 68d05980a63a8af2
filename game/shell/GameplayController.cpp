/*
 * Runs the hub of the game: the way back to the menu, ads, the coin offer and daily reward, coin
 * and hint flights, placing of effects, and developer tools. Work that follows an ad sits in a
 * callback; where it needs the hub, it holds a Ref and checks it, since the hub may be gone by
 * then. Payouts that fly go through one sequence, which registers the amount with UIController
 * before it waits, so that a pause, quit or destruction can credit it early. Neighbouring
 * controllers are fetched through their instances at the moment of use and may be null.
 */
#include "game/shell/GameplayController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/math/NumberText.h"
#include "engine/net/Reachability.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/collection/DragPartController.h"
#include "game/components/PoolingScript.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FacebookController.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/RealTime.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticKeyEnum.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/LeaguesPanel_Element.h"
#include "game/shell/ShellServices.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr float kInitStartDelaySeconds = 0.15f;
constexpr float kBannerDelaySeconds = 2.0f;
// Also roughly the longest the network popup lags behind a change of the connection.
constexpr double kWatchdogSeconds = 1.0;
constexpr int kCoinIcons = 15;  // at most this many icons carry a payout

}  // namespace

// A name passed to invoke has to match one of these strings: start schedules "initStart" that way,
// so a rename must change both places.
void GameplayController::declareMethods(engine::MethodTable& t) {
  t.add("openCoinOffer", &GameplayController::openCoinOffer);
  t.add("closeCoinOffer", &GameplayController::closeCoinOffer);
  t.add("callSaveDataGameplay", &GameplayController::callSaveDataGameplay);
  t.add("checkTapEffect", &GameplayController::checkTapEffect);
  t.add("addHintCountDebug", &GameplayController::addHintCountDebug);
  t.add("debugTool_PlusHintCount", &GameplayController::debugTool_PlusHintCount);
  t.add("initStart", &GameplayController::initStart);
  t.add("reconnectNetwork", &GameplayController::reconnectNetwork);
  t.add("backToMenu", &GameplayController::backToMenu);
  t.add("backToMenuFromSetting", &GameplayController::backToMenuFromSetting);
  t.add("rewardCoinOffer", &GameplayController::rewardCoinOffer);
  t.add("openDailyRewardPanel", &GameplayController::openDailyRewardPanel);
  t.add("closeDailyRewardPanel", &GameplayController::closeDailyRewardPanel);
  t.add("claimDailyReward", &GameplayController::claimDailyReward);
  t.add("claimDailyRewardx2", &GameplayController::claimDailyRewardx2);
  t.add("rewardNextDayDaily", &GameplayController::rewardNextDayDaily);
  t.add("showDebugTool", &GameplayController::showDebugTool);
  t.add("debugTool_PlusCoin", &GameplayController::debugTool_PlusCoin);
  t.add("addCoinDebug", &GameplayController::addCoinDebug);
  t.add("debugTool_SkipFullAds", &GameplayController::debugTool_SkipFullAds);
  t.add("randomBG", &GameplayController::randomBG);
  t.add("debugTool_ShowFPS", &GameplayController::debugTool_ShowFPS);
  t.add("debugTool_ShowRankingPanel", &GameplayController::debugTool_ShowRankingPanel);
  t.add("showLeagesPanel", &GameplayController::showLeagesPanel);
}

void GameplayController::awake() {
  // The first hub keeps `instance`. A later one removes its object and has to return here, or it
  // would replace the first.
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<GameplayController>(this);
}

void GameplayController::start() {
  invoke("initStart", kInitStartDelaySeconds);
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowBannerAdDelay(kBannerDelaySeconds);
  startSequence(playTimeTick());
  if (OrvAnalytics* analytics = OrvFirebase::Analytics()) analytics->LoadingEnd();
  startSequence(networkWatchdog());
}

void GameplayController::initStart() {
  if (debugToolSettingButton) debugToolSettingButton->setActive(StaticVar::IsTestMode());
  Advertisements::Instance().SetCanShowAppopenInGameplay(true);
}

// True means offline, the reverse of isReachable. The result depends on the connection alone: a
// missing popup or ad controller only skips its own step.
bool GameplayController::checkNetworkConfig() {
  if (engine::Engine::current().service<engine::Reachability>().isReachable()) return false;
  if (checkNetworkPopup) checkNetworkPopup->gameObject().setActive(true);
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(LogEventKey::show_disconnect_network);
  return true;
}

void GameplayController::reconnectNetwork() {
  if (!checkNetworkPopup) {
    engine::console::error(describe() + ": checkNetworkPopup is missing");
    return;
  }
  if (engine::Engine::current().service<engine::Reachability>().isReachable()) {
    if (AdsController* ads = AdsController::instance->get())
      ads->logEvent(LogEventKey::reconnect_network);
    checkNetworkPopup->gameObject().setActive(false);
    return;
  }
  if (engine::Transform* body = checkNetworkPopup->child(0)) {  // replays its appearance
    body->gameObject().setActive(false);
    body->gameObject().setActive(true);
  }
}

engine::Sequence GameplayController::networkWatchdog() {
  auto& reach = engine::Engine::current().service<engine::Reachability>();
  while (true) {
    co_await engine::seconds(kWatchdogSeconds);
    // The popup's visibility decides which way to look. While it is hidden, checkNetworkConfig may
    // open it and log the disconnect; while it shows, only a restored connection matters, so one
    // outage does not log a disconnect every second. Closing it here logs no reconnect_network
    // event, unlike reconnectNetwork.
    const bool up = checkNetworkPopup && checkNetworkPopup->gameObject().activeInHierarchy();
    if (!up)
      checkNetworkConfig();
    else if (reach.isReachable())
      checkNetworkPopup->gameObject().setActive(false);
  }
}

// Back to the menu and interstitials

void GameplayController::homeMusic() {
  UIController* hub = UIController::instance->get();
  if (!hub) return;
  hub->onMusic(StaticVar::keyMusic::BG_Home);
  hub->offMusic(StaticVar::keyMusic::BG_Gameplay);
  hub->offMusic(StaticVar::keyMusic::BG_Gacha);
}

namespace {

void hideLevelScreens() {
  if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get()) {
    setShown(shell->winPanel, false);
    setShown(shell->losePanel, false);
  }
}

}  // namespace

void GameplayController::backToMenu() {
  // The level stays on screen until the ad flow calls back, then everything switches in one go.
  // clearLevel comes first so that no loose objects of the level remain behind the menu.
  showInter("back_to_menu", [hub = self()] {
    if (!hub) return;
    if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get())
      shell->clearLevel();
    hideLevelScreens();
    setShown(hub->ingamePanel, false);
    setShown(hub->menuPanel, true);
    hub->homeMusic();
  });
}

void GameplayController::backToMenuFromSetting() {
  showInter("inter_back_home", [hub = self()] {
    if (!hub) return;
    // Settings can be open over the menu as well as over a level. Only with the in-game panel
    // active is there a level to clear; closing settings and the home music apply in both cases.
    if (hub->ingamePanel && hub->ingamePanel->gameObject().activeSelf()) {
      if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get())
        shell->clearLevel();
      setShown(hub->ingamePanel, false);
      setShown(hub->menuPanel, true);
      hideLevelScreens();
    }
    if (UIController* ui = UIController::instance->get()) setShown(ui->settingPanel, false);
    hub->homeMusic();
  });
}

void GameplayController::showInter(const std::string& position, engine::Callback<> isDone) {
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowIntersitialAdWithCheck(position, std::move(isDone));
  else
    isDone();  // no bridge, no ad: the game goes on
}

void GameplayController::showRewardTest() {
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowRewardedAdWithCheck("", nullptr, nullptr);
}

void GameplayController::showInterDelay(const std::string& position) {
  showInterDelay(0, position, nullptr);
}

void GameplayController::showInterDelay(float timeDelay) {
  showInterDelay(timeDelay, "unknow", nullptr);
}

void GameplayController::showInterDelay(float timeDelay, const std::string& position,
                                        engine::Callback<> isDone) {
  // The lambda is a coroutine and captures nothing on purpose. Its parameters are copied into the
  // coroutine frame and live through the wait, while captures would belong to the temporary
  // lambda, which is gone once this statement ends. `position` is therefore taken by value, not by
  // reference.
  startSequence([](engine::Ref<GameplayController> hub, float delay, std::string position,
                   engine::Callback<> isDone) -> engine::Sequence {
    co_await engine::seconds(delay);
    if (hub) hub->showInter(position, std::move(isDone));
  }(self(), timeDelay, position, std::move(isDone)));
}

// Counts whole seconds by waiting first and adding afterwards. It starts with the hub and checks
// no panel, so time spent in the menu counts too; the "play_time" value of the level tracking
// moves in the same step.
engine::Sequence GameplayController::playTimeTick() {
  while (true) {
    co_await engine::seconds(1);
    ++timePlayCount;
    if (LevelTrackingController* levels = LevelTrackingController::instance->get())
      levels->changeValueLevelTracking("play_time", 1);
  }
}

void GameplayController::update() {
  auto& input = engine::Engine::current().input();
  auto& time = engine::Engine::current().time();
  if (input.keyReleasedThisFrame(engine::KeyCode::P)) {
    // P toggles between stopped and normal speed. The two thresholds leave a gap: a scale of 0.5,
    // say, is neither below 0.05 nor above 0.95 and stays as it is.
    if (time.timeScale < 0.05)
      time.timeScale = 1;
    else if (time.timeScale > 0.95)
      time.timeScale = 0;
  }
  if (input.keyReleasedThisFrame(engine::KeyCode::V)) {
    SaveGame* save = SaveGame::instance->get();
    // A balance of 0 or less has nothing to spend; minus the balance fits once it is above 0.
    if (save && save->getCash() > 0) save->changeCash(-save->getCash(), "", false);
  }
  // C, B, J and K go through the debugTool methods, which do nothing outside test mode.
  if (input.keyReleasedThisFrame(engine::KeyCode::C)) debugTool_PlusCoin(1000);
  if (input.keyReleasedThisFrame(engine::KeyCode::B)) debugTool_PlusHintCount(100);
  if (input.keyReleasedThisFrame(engine::KeyCode::J)) {
    SaveGame* save = SaveGame::instance->get();
    // Minus the balance, taken in 64 bits; a balance of 0 or less has nothing to take.
    const std::int64_t hints = save ? save->getHintCount() : 0;
    if (hints > 0) debugTool_PlusHintCount(static_cast<int>(-hints));
  }
  if (input.keyReleasedThisFrame(engine::KeyCode::K)) debugTool_PlusHintCount(98);
  for (auto key : {engine::KeyCode::W, engine::KeyCode::L}) {
    if (!input.keyReleasedThisFrame(key)) continue;
    CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
    if (!shell)
      engine::console::error(describe() + ": no level shell to end the level");
    else if (key == engine::KeyCode::W)
      shell->win();
    else
      shell->lose();
  }
}

void GameplayController::startPlay(float timeDelay, int levelId) {
  if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get())
    shell->startPlay(timeDelay, levelId);
}

namespace {

// Position and angles of `to` are read once, here, so the camera does not follow a target that
// moves during the glide. Both tweens share one time and ease and therefore end together.
void glide(engine::Transform* camera, engine::Transform& to, float time) {
  if (!camera) return;
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutSine;
  engine::tween::moveTo(camera->gameObject(), to.position(), s);
  engine::tween::rotateTo(camera->gameObject(), to.eulerAngles(), s);
}

}  // namespace

engine::Transform* GameplayController::changeCameraPos(StaticKeyEnum::TypeCamPos namePos,
                                                       float timeChange) {
  // Points are matched by object name against the enum's name, so renaming a point in the scene
  // breaks the match. There is no break in the loop: of two points with the same name the later
  // one wins. Null is returned when none matches, and the camera then stays put.
  engine::Transform* found = nullptr;
  if (cameraPointPos)
    for (engine::Transform* point : cameraPointPos->children())
      if (point->gameObject().name() == engine::enumName(namePos)) found = point;
  if (found) glide(mainCameraTransform.get(), *found, timeChange);
  return found;
}

// The target is given directly, so the enum value plays no part in this overload.
engine::Transform* GameplayController::changeCameraPos(StaticKeyEnum::TypeCamPos, float timeChange,
                                                       engine::Transform* target) {
  if (target) glide(mainCameraTransform.get(), *target, timeChange);
  return target;
}

void GameplayController::changeCamPosRoot(engine::Transform* targetTransform, float timeChange,
                                          engine::Ease ease) {
  if (!targetTransform || !camPosRootTransform) return;
  engine::TweenSettings s;
  s.time = timeChange;
  s.ease = ease;
  engine::tween::moveTo(camPosRootTransform->gameObject(), targetTransform->position(), s);
}

engine::Ref<engine::Sprite> GameplayController::getFlagCountry(const std::string& countryCode) {
  std::string code = countryCode;
  // Only the requested code is lowered, not the sprite names: "VN" finds a sprite named "vn" but
  // not one named "VN". The cast to unsigned char is needed because tolower is undefined for
  // negative char values.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& flag : listFlagCountry)
    if (flag && flag->name() == code) return flag;
  return {};
}

void GameplayController::clearTransformChild(engine::Transform* target) {
  if (!target) return;
  // Children are collected first because destroying them while walking the live child list could
  // disturb the walk. The Refs are checked again, as destroying one child may take another with
  // it.
  std::vector<engine::Ref<engine::SceneObject>> children;
  for (engine::Transform* child : target->children()) children.emplace_back(&child->gameObject());
  for (auto& child : children)
    if (child) engine::destroy(*child);
}

void GameplayController::loadLevelCampaignConfig() {
  std::string text;
  if (AdsController* ads = AdsController::instance->get())
    text = ads->getRemoteConfig(KeyRemoteConfig::level_campaign_config, "").value_or("");
  if (!text.empty()) {
    engine::console::info("level_campaign_config: " + text);
    return;
  }
  engine::Json levels = engine::Json::array();
  // The number counts from 0 and the name from 1: i = 0 gives Level 0 with "Level_1", i = 99 gives
  // Level 99 with "Level_100".
  for (int i = 0; i < 100; ++i)
    levels.push_back({{"Level", i}, {"Level_Name", "Level_" + std::to_string(i + 1)}});
  engine::console::info("level_campaign_config default:  " + engine::dump(levels));
}

void GameplayController::onMusicStage(StaticVar::keyMusic keyMusic) {
  // Stored before the hub check, so the current stage is remembered even when no hub is there to
  // play it.
  keyMusicStageCurrent = keyMusic;
  UIController* hub = UIController::instance->get();
  if (!hub) return;
  for (auto track : {StaticVar::keyMusic::BG_Home, StaticVar::keyMusic::BG_Gameplay,
                     StaticVar::keyMusic::BG_Gacha}) {
    if (track == keyMusic)
      hub->onMusic(track);
    else
      hub->offMusic(track);
  }
}

// Closing runs through an interstitial, and the panel is hidden only in the callback. What follows
// depends on the play: with eggs still in work nothing more happens, otherwise the player is led
// either to the new egg offer or back to the shelves.
void GameplayController::closeCoinOffer() {
  engine::Ref<GameplayController> self(this);
  engine::Callback<> closed = [self] {
    if (!self) return;
    if (self->coinOfferPanel) self->coinOfferPanel->gameObject().setActive(false);
    DragPartController* play = DragPartController::instance->get();
    if (!play || !play->eggScriptCurrents.empty()) return;
    // An offer that is already showing blocks both branches below. Without this test, the offer
    // would be opened a second time, or the camera would leave for the shelves behind it.
    const bool offerOpen = play->getNewEggPanel && play->getNewEggPanel->activeSelf();
    SaveGame* save = SaveGame::instance->get();
    if (save && save->checkCash(play->getNewEggPrice()) && !offerOpen) {
      play->openGetNewEgg();
    } else if (!offerOpen) {
      self->onMusicStage(StaticVar::keyMusic::BG_Home);
      CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
      if (shell && shell->cameraIngameTransform && play->camViewShelves)
        shell->changeCameraPos(&shell->cameraIngameTransform->gameObject(),
                               play->camViewShelves.get(), 1.0f, 0.1f, engine::Ease::OutSine, true,
                               true);
      if (play->buttonGoGachaBox) play->buttonGoGachaBox->setActive(true);
    }
  };
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowIntersitialAdWithCheck("inter_coin_pack", std::move(closed));
  else
    closed();
}

void GameplayController::openCoinOffer() {
  if (!coinOfferPanel || !coinOfferText) {
    engine::console::error(describe() + ": the coin offer panel or its text is missing");
    return;
  }
  // The amount is written before the panel is activated, so it never appears with an old text. The
  // panel and its text were both checked above; nothing is shown if either is missing.
  coinOfferText->text = "+" + std::to_string(StaticKeyEnum::coinOfferValue);
  coinOfferPanel->gameObject().setActive(true);
  logCoinPack(LogEventKey::coin_pack_show, false);
  if (DragPartController* play = DragPartController::instance->get())
    play->setCheckpointGameplay(CheckPointGameplay::coinpack);
}

void GameplayController::rewardCoinOffer() {
  // Logged on the request, before the video. coin_pack_done follows only in the reward callback,
  // so the two events together tell requests from finished videos.
  logCoinPack(LogEventKey::coin_pack_get, true);
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::error(describe() + ": no ad controller for the coin offer's video");
    return;
  }
  ads->ShowRewardedAdWithCheck(
      "coin_offer",
      [hub = self()] {
        if (!hub) return;
        FlyEffect fly;
        fly.cash = StaticKeyEnum::coinOfferValue;
        fly.countSeed = std::min(StaticKeyEnum::coinOfferValue, kCoinIcons);
        // Without the text the start stays empty, and the flight then pays its amount at once
        // instead of flying. The reward is not lost for want of a start point.
        if (hub->coinOfferText)
          fly.startTransform =
              engine::Ref<engine::Transform>(hub->coinOfferText->transform().parent());
        fly.targetFly = hub->coinPosFly;
        fly.source = "coin_offer";
        fly.offsetCurve = {-2.0f, 2.0f};
        fly.offsetX = {-1.5f, 1.5f};
        fly.offsetY = {-0.5f, 0.5f};
        fly.timeRange = {0.8f, 1.2f};
        fly.timeDelayFly = {0.15f, 0.4f};
        fly.timeDelay = 0.25f;
        hub->startSequence(hub->cashFlyEffectSequence(std::move(fly)));
        hub->logCoinPack(LogEventKey::coin_pack_done, true);
      },
      nullptr);
}

// Flights

void GameplayController::cashFlyEffect(FlyEffect fly) {
  startSequence(cashFlyEffectSequence(std::move(fly)));
}

engine::Sequence GameplayController::cashFlyEffectSequence(FlyEffect fly) {
  return flyEffectSequence(std::move(fly), false);
}

void GameplayController::hintFlyEffect(FlyEffect fly) {
  startSequence(flyEffectSequence(std::move(fly), true));
}

// Shared by coins and hints. The whole amount is first owed to the UI hub, then the waits run,
// then that debt is settled and replaced by one smaller debt per icon, each paid as its icon
// lands. When no icons can fly, the amount is paid directly. The steps between settling and owing
// the shares contain no co_await, so no teardown can come in while the amount is owed by nobody.
engine::Sequence GameplayController::flyEffectSequence(FlyEffect fly, bool hints) {
  using Pays = UIController::FlightPays;
  engine::Ref<UIController> ui(UIController::instance->get());
  const engine::Ref<engine::Component> owner(this);
  // Builds a debt. With no icon it stands for the whole amount before take-off, with an icon for
  // that icon's share. `owner` lets creditFlights find the debts of this hub.
  auto share = [&](int amount, engine::SceneObject* icon) {
    UIController::Flight f;
    f.share = amount;
    f.pays = hints ? Pays::Hints : Pays::Coins;
    f.source = fly.source;
    f.earned = icon != nullptr;  // the earn event goes out as the icons set off
    f.owner = owner;
    f.object = engine::Ref<engine::SceneObject>(icon);
    return f;
  };
  // Until the icons set off the whole amount is owed.
  std::shared_ptr<UIController::Flight> owed;
  if (ui) owed = ui->oweFlight(share(fly.cash, nullptr));
  co_await engine::physicsStep();
  // Never more icons than units to pay: cash 5 with a seed of 15 gives 5 icons. A cash of 0 or
  // less gives no icon and ends in payAtOnce.
  const int count = std::min(fly.countSeed, fly.cash);
  co_await engine::seconds(fly.timeDelay);
  // Settling fails when the debt was already credited during the waits, for instance by a pause.
  // Going on would pay the same amount twice, so the sequence ends here. With no hub from the
  // start nothing was owed, and the amount is still to be paid below.
  if (owed && (!ui || !ui->settleFlight(owed))) co_return;  // a teardown credited it

  // Fetched after the last wait, since a raw pointer taken earlier might not outlive a suspension.
  // payAtOnce captures it by reference and is only called before the sequence ends.
  SaveGame* save = SaveGame::instance->get();
  auto payAtOnce = [&] {
    if (!save) {
      engine::console::error(describe() + ": no save store; the flight pays nothing");
      return;
    }
    if (hints) {
      save->changeHintCount(fly.cash);
      return;
    }
    save->changeCash(fly.cash, fly.source, false);
    if (ui) ui->onSound(StaticVar::keySound::Get_Coin, false);
  };
  PoolingScript* pool = (hints ? hintFlyEffectPoolingScript : cashFlyEffectPoolingScript).get();
  // Dropping the pool makes the icon list stay empty, which leads to payAtOnce. Past that point
  // the pool, the hub, the start and the target are therefore known to exist and are used without
  // further checks.
  if (pool && count > 0 && (!ui || !fly.startTransform || !fly.targetFly)) {
    engine::console::error(describe() +
                           ": a flight needs the UI hub, its start and its target; "
                           "paid at once");
    pool = nullptr;
  }
  std::vector<engine::SceneObject*> icons;
  std::vector<engine::Transform*> taken;
  for (int i = 0; pool && i < count; ++i) {
    // Icons drawn here are not activated until the later loop, so the pool cannot tell from their
    // state that they are in use. `taken` names them to it. A pool that runs out early just leaves
    // fewer icons, and the shares are computed from the number really drawn.
    engine::SceneObject* icon = pool->getPoolObject(taken);
    if (!icon) break;
    icons.push_back(icon);
    taken.push_back(&icon->transform());
  }
  if (icons.empty()) {
    payAtOnce();
    co_return;
  }

  // One share per icon, read by the same index as `icons`. They take the place of the debt settled
  // above, so together they have to make up fly.cash.
  const auto shares =
      UIController::caculatorEffectCount(static_cast<std::int32_t>(icons.size()), fly.cash);
  const float z = pool->transform().position().z;
  const engine::Vector3 s = fly.startTransform->position();
  const engine::Vector3 t = fly.targetFly->position();
  // The target gives only x and y. Depth comes from the pool, which keeps the icons in their own
  // layer whatever the depth of the target.
  const engine::Vector3 to{t.x, t.y, z};
  auto& random = engine::Engine::current().random();
  auto draw = [&random](engine::Vector2 range) { return random.range(range.x, range.y); };
  for (std::size_t i = 0; i < icons.size(); ++i) {
    engine::SceneObject& icon = *icons[i];
    const float x = draw(fly.offsetX), y = draw(fly.offsetY);
    icon.transform().setPosition(
        {s.x + fly.offsetStart.x + x, s.y + fly.offsetStart.y + y, z + fly.offsetStart.z});
    icon.setActive(true);
    // Half of the draws flip the sign of the curve, so icons bend to both sides even when
    // offsetCurve covers only one.
    const bool odd = random.range(0, 100) % 2 == 1;
    const float c = draw(fly.offsetCurve);
    const float time = draw(fly.timeRange);
    const float delay = draw(fly.timeDelayFly);
    // The share is owed before its flight begins, so a teardown in mid-air still finds it. The
    // landing callback holds the same debt and passes it to payFlight, keeping credit and landing
    // tied to a single record.
    auto landed = ui->oweFlight(share(shares[i], &icon));
    ui->CurveMove(
        &icon, to, odd ? -c : c, time, "X",
        [ui, landed] {
          // The icon is switched off before the payment and regardless of whether the hub still
          // exists.
          if (landed->object) landed->object->setActive(false);
          if (ui) ui->payFlight(landed);
        },
        delay, true, false, false);
  }
  // The sound, splash and earn event below belong to coins. They come once per flight, at
  // take-off, not once per icon; the shares are marked `earned` for that reason.
  if (hints) co_return;
  ui->onSound(StaticVar::keySound::Get_Coin, false);
  if (PoolingController* pools = PoolingController::instance->get())
    if (PoolingScript* splashes = pools->coinSplash.get())
      if (engine::SceneObject* splash = splashes->getPoolObject()) {
        splash->transform().setPosition(
            {s.x + fly.offsetStart.x, s.y + fly.offsetStart.y, splashes->transform().position().z});
        splash->setActive(true);
      }
  if (OrvAnalytics* analytics = OrvAnalytics::Instance())
    analytics->EarnVirtualCurrency(fly.cash < 0 ? -std::int64_t{fly.cash} : fly.cash, "coin",
                                   fly.source);
}

// Used on destroy, pause and quit, when icons may never land: a suspended app can be ended without
// another callback. Only debts owned by this hub are passed on for crediting. A sequence still in
// its opening waits then finds its debt settled and stops.
void GameplayController::creditFlights() {
  if (UIController* ui = UIController::instance->get()) ui->creditFlights(this);
}

void GameplayController::onDestroy() {
  creditFlights();
}

void GameplayController::onApplicationPause(bool isPaused) {
  if (isPaused) creditFlights();
}

void GameplayController::onApplicationQuit() {
  creditFlights();
}

// Effect placing

namespace {

// The object a holder gives: its pool's next one, else its first inactive child.
engine::SceneObject* takeEffect(engine::Transform* holder) {
  // Null in gives null out, so callers can chain lookups without checks. A holder with a
  // PoolingScript relies on the pool alone, and its children are not searched. Without one, a
  // holder whose children are all active yields null and no effect is shown.
  if (!holder) return nullptr;
  if (auto* pool = holder->gameObject().getComponent<PoolingScript>()) return pool->getPoolObject();
  for (engine::Transform* child : holder->children())
    if (!child->gameObject().activeSelf()) return &child->gameObject();
  return nullptr;
}

// The effect is placed before it is activated, so it does not flash up at its former place. A null
// `position` means it appears where it already stands.
engine::Transform* showAt(engine::SceneObject* effect, const engine::Vector3* position) {
  if (!effect) return nullptr;
  if (position) effect->transform().setPosition(*position);
  effect->setActive(true);
  return &effect->transform();
}

engine::Transform* named(engine::Transform* pool, const std::string& name) {
  if (pool)
    for (engine::Transform* child : pool->children())
      if (child->gameObject().name() == name) return child;
  return nullptr;
}

}  // namespace

// Here `pool` is the parent of several holders and the name picks one of them; in the overloads
// without a name, the holder or pool itself is given. An unknown name yields null.
engine::Transform* GameplayController::setEffect(engine::Transform* pool,
                                                 const std::string& nameEffect,
                                                 engine::Vector3 position) {
  return showAt(takeEffect(named(pool, nameEffect)), &position);
}

engine::Transform* GameplayController::setEffect(engine::Transform* pool,
                                                 const std::string& nameEffect) {
  return showAt(takeEffect(named(pool, nameEffect)), nullptr);
}

engine::Transform* GameplayController::setEffect(engine::Transform* pool,
                                                 engine::Vector3 position) {
  return showAt(takeEffect(pool), &position);
}

engine::Transform* GameplayController::setEffect(PoolingScript* poolingScript,
                                                 engine::Vector3 position) {
  return showAt(poolingScript ? poolingScript->getPoolObject() : nullptr, &position);
}

engine::Transform* GameplayController::setEffectText(engine::Transform* pool,
                                                     const std::string& value,
                                                     engine::Vector3 position) {
  engine::SceneObject* effect = takeEffect(pool);
  if (!effect) return nullptr;
  // Keeps the effect's own depth and takes only x and y from the caller. The text is set while the
  // effect is still unshown, so a reused one does not appear with its previous value.
  const engine::Vector3 at{position.x, position.y, effect->transform().position().z};
  if (engine::Transform* first = effect->transform().child(0))
    if (auto* text = first->gameObject().getComponent<engine::Text>()) text->text = value;
  return showAt(effect, &at);
}

// Daily reward

void GameplayController::openDailyRewardPanel() {
  setShown(dailyRewardPanel, true);
}

void GameplayController::closeDailyRewardPanel() {
  showInter("close_daily_reward", [hub = self()] {
    if (hub) setShown(hub->dailyRewardPanel, false);
  });
}

namespace {

// dailyRewardPanel / 0 / 0: the day cells (child 1) and the button group (child 2).
engine::Transform* dailyPart(const engine::Ref<engine::Transform>& panel, int part) {
  // The path is by child index, so the order of children in the scene is part of the contract. Any
  // missing step gives null.
  engine::Transform* body = panel && panel->child(0) ? panel->child(0)->child(0) : nullptr;
  return body ? body->child(part) : nullptr;
}

}  // namespace

// Reads the choice back from the panel: the day is the first cell whose claim marker is active, as
// set by DailyRewardPanelScript::markDays. It needs that pass to have run, and returns null when
// no day is claimable.
engine::Transform* GameplayController::claimableDay() const {
  engine::Transform* days = dailyPart(dailyRewardPanel, 1);
  if (!days) {
    engine::console::error(describe() + ": the daily reward panel has no day cells");
    return nullptr;
  }
  for (engine::Transform* day : days->children())
    if (engine::Transform* marker = day->child(1); marker && marker->gameObject().activeSelf())
      return day;
  return nullptr;
}

void GameplayController::claimDailyReward() {
  if (engine::Transform* day = claimableDay())
    startSequence(claimDaily(engine::Ref<engine::Transform>(day), false));
}

// The day is picked before the video and kept as a Ref through it. Nothing is stored until the
// reward callback runs, so a video without a reward leaves the day claimable.
void GameplayController::claimDailyRewardx2() {
  engine::Transform* day = claimableDay();
  if (!day) return;
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::error(describe() + ": no ad controller for the doubled claim");
    return;
  }
  ads->ShowRewardedAdWithCheck(
      "x2_dailybonus",
      [hub = self(), cell = engine::Ref<engine::Transform>(day)] {
        if (hub && cell) hub->startSequence(hub->claimDaily(cell, true));
      },
      nullptr);
}

// Changes only the stored date and leaves the claim count alone. The panel is not touched here;
// markDays reads the new date on its next pass.
void GameplayController::rewardNextDayDaily() {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::error(describe() + ": no ad controller for the next day's video");
    return;
  }
  ads->ShowRewardedAdWithCheck(
      "next_dailybonus",
      [] {
        if (SaveGame* save = SaveGame::instance->get())
          save->setValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDate), "", true);
      },
      nullptr);
}

// The order matters: block input, hide the claim buttons, store the claim, and only then pay.
// Leaving the game after the store step can no longer lead to a second claim of the same day.
// `isX2` affects the amount alone, not the stored count.
engine::Sequence GameplayController::claimDaily(engine::Ref<engine::Transform> t_Day, bool isX2) {
  UIController* ui = UIController::instance->get();
  if (ui) ui->setActiveNotRaycastItem(true);
  co_await engine::physicsStep();
  // Hidden at once, because the panel's own refresh comes only every quarter of a second and would
  // leave the buttons up for that long.
  if (engine::Transform* buttons = dailyPart(dailyRewardPanel, 2))
    for (int i : {0, 1})
      if (engine::Transform* b = buttons->child(i)) b->gameObject().setActive(false);
  if (SaveGame* save = SaveGame::instance->get()) {
    save->setValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDayCount), 1, false);
    if (RealTime* clock = RealTime::instance->get())
      save->setValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDate),
                         clock->getShortDate(true), true);
    else
      engine::console::error(describe() + ": no clock; the claim's date is not stored");
  }
  co_await engine::seconds(0.2);
  if (dailyBonusDataClaim.isGiftCash) {
    // Doubled in 64 bits and then clamped, as the product may not fit an int: 1,500,000,000
    // doubled is 3,000,000,000 and becomes 2,147,483,647.
    const std::int64_t value = std::int64_t{dailyBonusDataClaim.cashValue} * (isX2 ? 2 : 1);
    FlyEffect fly;
    fly.cash = static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    // A payout of 200 flies as 15 icons, one of 6 as 6.
    fly.countSeed = std::min(fly.cash, kCoinIcons);
    fly.startTransform = t_Day;
    fly.targetFly = coinPosFly;
    fly.source = "daily_bonus";
    fly.offsetCurve = {-2.0f, 2.0f};
    fly.offsetX = {-0.5f, 0.5f};
    fly.offsetY = {-0.5f, 0.5f};
    fly.timeRange = {0.8f, 1.4f};
    fly.timeDelayFly = {0.2f, 0.3f};
    cashFlyEffect(std::move(fly));
    // The flight runs as a sequence of its own, so this fixed wait only holds back input for a
    // while. It does not wait for the icons, and the payment does not depend on it.
    co_await engine::seconds(1.25);
  }
  co_await engine::physicsStep();
  // The hub is looked up again, since the pointer from before the waits may no longer be valid.
  // This has to be reached after every claim, with or without a cash gift, or input would stay
  // blocked.
  if (UIController* hub = UIController::instance->get()) hub->setActiveNotRaycastItem(false);
}

// Developer tools

void GameplayController::showDebugTool() {
  setShown(debugToolPanel, StaticVar::IsTestMode());
}

void GameplayController::debugTool_PlusCoin(int coin) {
  if (!StaticVar::IsTestMode()) return;
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store to add coins to");
    return;
  }
  // Adding needs no test; a negative amount goes through only if checkCash accepts it.
  if (coin >= 0 || save->checkCash(coin)) save->changeCash(coin, "", false);
}

void GameplayController::debugTool_PlusHintCount(int value) {
  if (!StaticVar::IsTestMode()) return;
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store to add hints to");
    return;
  }
  if (value >= 0 || save->checkHintCount(value)) save->changeHintCount(value);
}

void GameplayController::addCoinDebug() {
  debugTool_PlusCoin(1000);
}

void GameplayController::addHintCountDebug() {
  debugTool_PlusHintCount(100);
}

void GameplayController::debugTool_SkipFullAds() {
  debugTool_IsSkipAllAds = true;
}

void GameplayController::debugTool_ChooseLevel() {
  setShown(debugToolPanel, false);
  if (UIController* ui = UIController::instance->get()) setShown(ui->settingPanel, false);
}

// Closes the panels first, so they are gone even when the field is missing or its text is not a
// number. The field is looked for below child 1 of the given row.
void GameplayController::debugTool_ChooseLevel(engine::Transform* t_Level) {
  debugTool_ChooseLevel();
  engine::Transform* field = t_Level ? t_Level->child(1) : nullptr;
  auto* input =
      field ? field->gameObject().getComponentInChildren<engine::InputField>(true) : nullptr;
  if (!input) {
    engine::console::error(describe() + ": no level input field to read");
    return;
  }
  const auto number = engine::parseInt64(input->text());
  if (!number) return;  // not a whole number
  // The player types levels from 1, the code counts from 0: "5" becomes 4, while "0" and "-3" both
  // become 0. The upper limit is applied before the cast, so a huge number ends at the largest int
  // instead of wrapping.
  const std::int64_t level = std::max<std::int64_t>(*number - 1, 0);
  startPlay(0, static_cast<int>(std::min<std::int64_t>(level, INT32_MAX)));
}

void GameplayController::showBackground() {
  // At most one background is active afterwards. The comparison is made in signed 64 bits, so an
  // index outside the list matches no entry and all of them go off. Empty slots are skipped but
  // still count as positions.
  for (std::size_t i = 0; i < BG_List.size(); ++i)
    if (BG_List[i]) BG_List[i]->setActive(static_cast<std::int64_t>(i) == bgIndex);
}

void GameplayController::debugTool_ChangeBackground() {
  if (BG_List.empty()) return;
  const auto n = static_cast<std::int64_t>(BG_List.size());
  // Wraps to the start: with 9 backgrounds, index 8 is followed by 0. The sum is taken in 64 bits
  // so that the largest int cannot overflow.
  bgIndex = static_cast<int>((std::int64_t{bgIndex} + 1) % n);
  showBackground();
}

void GameplayController::debugTool_ChangeBackground(int i) {
  if (BG_List.empty()) return;
  // The size is made signed first, or `i` would be converted to unsigned for the division. With 9
  // backgrounds, 11 selects index 2.
  bgIndex = static_cast<int>(i % static_cast<std::int64_t>(BG_List.size()));
  showBackground();
}

void GameplayController::randomBG() {
  // Nothing is drawn here: the choice is fixed at index 8, the ninth entry.
  bgIndex = 8;
  showBackground();
}

void GameplayController::debugTool_ShowFPS() {
  UIController* ui = UIController::instance->get();
  engine::Text* text = ui ? ui->FPSText.get() : nullptr;
  DontDestroyOnload* root = DontDestroyOnload::instance->get();
  // Outside test mode this can only switch the readout off, whatever its state was.
  if (!StaticVar::IsTestMode()) {
    if (text) text->gameObject().setActive(false);
    if (root) root->isCheckFPS = false;
    return;
  }
  if (!text) {
    engine::console::error(describe() + ": no frame-rate text to show");
    return;
  }
  // The text's own state is what gets toggled, and the root's flag is set to match.
  // DontDestroyOnload::update writes only when both are on, so they have to change together.
  const bool on = !text->gameObject().activeSelf();
  text->gameObject().setActive(on);
  if (root) root->isCheckFPS = on;
}

void GameplayController::debugTool_ShowRankingPanel() {
  if (UIController* ui = UIController::instance->get()) setShown(ui->settingPanel, false);
  setShown(debugToolPanel, false);
  showLeagesPanel();
}

// Small services

void GameplayController::setAvataFB(engine::Image* image) {
  if (image)
    if (FacebookController* signIn = FacebookController::instance->get())
      image->sprite = signIn->userAvata;
  // Runs even when there was no image or no sign-in to take a picture from.
  if (UIController* ui = UIController::instance->get()) ui->buttonMusic();
}

void GameplayController::showLeagesPanel() {
  if (LeaguesPanel_Element* leagues = leaguesPanel_Element.get())
    leagues->showLeaguesPanel();
  else
    engine::console::error(describe() + ": leaguesPanel_Element is missing");
}

// `typed` adds the "type" parameter; the offer's first showing is logged without it, the request
// and the finished video with it. "time_get" carries the saved EggGachaCount, or 0 when there is
// no save.
void GameplayController::logCoinPack(LogEventKey event, bool typed) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) return;
  SaveGame* save = SaveGame::instance->get();
  const std::int32_t count =
      save ? save->getValueNode(engine::enumName(StaticVar::keyDataSave::EggGachaCount), 0) : 0;
  std::vector<ParameterEvent> params;
  if (typed) params.emplace_back("type", std::string("Ads"));
  params.emplace_back("time_get", count);
  ads->logEvent(event, std::move(params));
}

}  // namespace game
