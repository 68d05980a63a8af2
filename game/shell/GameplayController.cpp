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
#include "engine/net/Reachability.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticKeyEnum.h"
#include "game/persistence/StaticVar.h"
#include "game/scene/PoolingScript.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr float kInitStartDelaySeconds = 0.15f;
constexpr float kBannerDelaySeconds = 2.0f;
constexpr double kWatchdogSeconds = 1.0;

}  // namespace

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
}

void GameplayController::awake() {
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

void setShown(const engine::Ref<engine::Transform>& t, bool on) {
  if (t) t->gameObject().setActive(on);
}

void hideLevelScreens() {
  if (CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get()) {
    setShown(shell->winPanel, false);
    setShown(shell->losePanel, false);
  }
}

}  // namespace

void GameplayController::backToMenu() {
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
  startSequence([](engine::Ref<GameplayController> hub, float delay, std::string position,
                   engine::Callback<> isDone) -> engine::Sequence {
    co_await engine::seconds(delay);
    if (hub) hub->showInter(position, std::move(isDone));
  }(self(), timeDelay, position, std::move(isDone)));
}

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
  engine::Transform* found = nullptr;
  if (cameraPointPos)
    for (engine::Transform* point : cameraPointPos->children())
      if (point->gameObject().name() == engine::enumName(namePos)) found = point;
  if (found) glide(mainCameraTransform.get(), *found, timeChange);
  return found;
}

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
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& flag : listFlagCountry)
    if (flag && flag->name() == code) return flag;
  return {};
}

void GameplayController::clearTransformChild(engine::Transform* target) {
  if (!target) return;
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
  for (int i = 0; i < 100; ++i)
    levels.push_back({{"Level", i}, {"Level_Name", "Level_" + std::to_string(i + 1)}});
  engine::console::info("level_campaign_config default:  " + engine::dump(levels));
}

void GameplayController::onMusicStage(StaticVar::keyMusic keyMusic) {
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

engine::Sequence GameplayController::cashFlyEffectSequence(CashFly fly) {
  co_await engine::physicsStep();
  co_await engine::seconds(fly.delay);
  const int coins = std::max(0, fly.coins);
  auto credit = [source = fly.source](int amount) {
    if (SaveGame* save = SaveGame::instance->get()) save->changeCash(amount, source, true);
  };
  if (OrvAnalytics* analytics = OrvAnalytics::Instance())
    analytics->EarnVirtualCurrency(coins, "coin", fly.source);
  if (PoolingController* pools = PoolingController::instance->get())
    if (engine::SceneObject* splash =
            pools->coinSplash ? pools->coinSplash->getPoolObject() : nullptr) {
      if (fly.target) splash->transform().setPosition(fly.target->position());
      splash->setActive(true);
    }
  const int n = std::min(fly.sprites, coins);
  UIController* ui = UIController::instance->get();
  PoolingScript* pool = coinFlyPool.get();
  if (n <= 0 || !pool || !ui || !fly.start || !fly.target) {
    if (coins > 0) credit(coins);
    co_return;
  }
  auto& random = engine::Engine::current().random();
  auto draw = [&random](engine::Vector2 range) { return random.range(range.x, range.y); };
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* coin = pool->getPoolObject();
    const int share = coins / n + (i == n - 1 ? coins % n : 0);
    if (!coin) {
      credit(share);
      continue;
    }
    coin->transform().setPosition(fly.start->position() + fly.startOffset +
                                  engine::Vector3(draw(fly.xOffset), draw(fly.yOffset), 0.0f));
    coin->setActive(true);
    ui->CurveMove(
        coin, fly.target.get(), draw(fly.curveOffset), draw(fly.flightSeconds), "Y",
        [credit, share] { credit(share); }, draw(fly.startDelay), true, false, true);
  }
}

void GameplayController::closeCoinOffer() {
  engine::Ref<GameplayController> self(this);
  engine::Callback<> closed = [self] {
    if (!self) return;
    if (self->coinOfferPanel) self->coinOfferPanel->gameObject().setActive(false);
    DragPartController* play = DragPartController::instance->get();
    if (!play || !play->eggScriptCurrents.empty()) return;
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
  coinOfferText->text = "+" + std::to_string(StaticKeyEnum::coinOfferValue);
  coinOfferPanel->gameObject().setActive(true);
}

void GameplayController::debugTool_PlusHintCount(int value) {
  if (!StaticVar::IsTestMode()) return;
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store to add hints to");
    return;
  }
  if (value >= 0 || save->checkHintCount(std::abs(value))) save->changeHintCount(value);
}

void GameplayController::addHintCountDebug() {
  debugTool_PlusHintCount(100);
}

}  // namespace game
