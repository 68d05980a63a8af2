#include "game/shell/UIController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/math/Rounding.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/kit/core/EventNameTracking.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/GameplayController.h"
#include "game/shell/SoundController.h"

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kCheckFpsDelaySeconds = 2.0f;  // test builds: the readout comes on

}  // namespace

void UIController::declareMethods(engine::MethodTable& t) {
  t.add("setCash", &UIController::setCash);
  t.add("checkFPS", &UIController::checkFPS);
  t.add("setHintCount", &UIController::setHintCount);
  t.add("buttonMusic", &UIController::buttonMusic);
  t.add("vibrate", &UIController::vibrate);
  t.add("onVibrate", &UIController::onVibrate);
  t.add("setNotRaycast", &UIController::setNotRaycast);
  t.add("setActiveNotRaycast", &UIController::setActiveNotRaycast);
  t.add("pause", &UIController::pause);
  t.add("soundOpenPopup", &UIController::soundOpenPopup);
  t.add("soundClosePopup", &UIController::soundClosePopup);
  t.add("setSound", &UIController::setSound);
  t.add("setMusic", &UIController::setMusic);
  t.add("setVibration", &UIController::setVibration);
  t.add("activeWhiteFade", &UIController::activeWhiteFade);
  t.add("setNoInternetNoti", &UIController::setNoInternetNoti);
  t.add("setAdsNotReadyNoti", &UIController::setAdsNotReadyNoti);
  t.add("setNotiAds", &UIController::setNotiAds);
  t.add("setActiveNotRaycastItem", &UIController::setActiveNotRaycastItem);
  t.add("reset", static_cast<void (UIController::*)(int)>(&UIController::reset));
  t.add("rateGame", &UIController::rateGame);
  t.add("openTerm", &UIController::openTerm);
  t.add("openPolicy", &UIController::openPolicy);
}

void UIController::addMoneyPosScript(MoneyPosScript* counter) {
  if (!counter) return;
  for (const auto& listed : moneyPosScripts)
    if (listed.get() == counter) return;
  moneyPosScripts.emplace_back(counter);
  setCash();
  setHintCount();
}

void UIController::setCash() {
  writeLabels(&MoneyPosScript::cashPos, engine::enumName(StaticVar::keySaveGame::Cash));
}

void UIController::setHintCount() {
  writeLabels(&MoneyPosScript::cubeBlockPos, engine::enumName(StaticVar::keySaveGame::HintCount));
}

void UIController::writeLabels(engine::Ref<engine::Transform> MoneyPosScript::*anchor,
                               std::string_view key) {
  int balance = SaveGame::getBalance(key);
  std::string text = std::to_string(balance);
  if (text.size() > 4) text = StaticVar::convertCashIntToString(balance);
  for (const auto& counter : moneyPosScripts) {
    if (!counter) continue;  // a counter destroyed with its panel
    engine::Transform* position = ((*counter).*anchor).get();
    engine::Transform* holder = position ? position->child(0) : nullptr;
    auto* label = holder ? holder->gameObject().getComponent<engine::Text>() : nullptr;
    if (!label) {
      engine::console::error("UIController: " + counter->describe() + " has no " +
                             std::string(key) + " label");
      continue;
    }
    label->text = text;
  }
}

// Sound

namespace {

SoundController* sound() {
  return SoundController::instance->get();
}

// Music and stopping effects wait while the game is paused.
bool running() {
  return engine::Engine::current().time().timeScale > 0.01;
}

}  // namespace

void UIController::onSound(StaticVar::keySound i, bool isLoop) {
  if (SoundController* s = sound()) s->turnOnSound(i, isLoop);
}

void UIController::onSoundWhileOff(StaticVar::keySound i) {
  if (SoundController* s = sound()) s->turnOnSoundWhileOff(i);
}

void UIController::offSound(StaticVar::keySound i) {
  if (SoundController* s = sound(); s && running()) s->turnOffSound(i);
}

void UIController::stopSound(StaticVar::keySound i) {
  if (SoundController* s = sound()) s->turnOffSound(i);
}

void UIController::onMusic(StaticVar::keyMusic i) {
  if (SoundController* s = sound(); s && running()) s->turnOnMusic(i);
}

void UIController::offMusic(StaticVar::keyMusic i) {
  if (SoundController* s = sound(); s && running()) s->turnOffMusic(i);
}

namespace {

void sendSetting(EventNameTracking event, bool on) {
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(engine::enumName(event), {ParameterEvent("value", on)});
}

}  // namespace

void UIController::setSound() {
  if (SoundController* s = sound()) {
    s->setSound();
    sendSetting(EventNameTracking::setting_sound, s->getStatusSound());
  }
}

void UIController::setMusic() {
  if (SoundController* s = sound()) {
    s->setMusic();
    sendSetting(EventNameTracking::setting_music, s->getStatusMusic());
  }
}

void UIController::setVibration() {
  if (SoundController* s = sound()) {
    s->setVibration();
    sendSetting(EventNameTracking::setting_vibrate, s->getStatusVibration());
  }
}

void UIController::pause(bool isPause) {
  engine::Engine::current().time().timeScale = isPause ? 0 : 1;
}

void UIController::delayInvoke(engine::EventList<> event, float seconds) {
  if (!event.isSet()) return;
  startSequence([](engine::EventList<> event, float seconds) -> engine::Sequence {
    co_await engine::seconds(seconds);
    event.invoke();
  }(std::move(event), seconds));
}

void UIController::delaySetActive(engine::SceneObject* target, float delay, bool active) {
  startSequence(
      [](engine::Ref<engine::SceneObject> target, float delay, bool active) -> engine::Sequence {
        co_await engine::seconds(delay);
        if (target && target->activeSelf() != active) target->setActive(active);
      }(engine::Ref<engine::SceneObject>(target), delay, active));
}

void UIController::onVibrate(int milliseconds) {
  // The device reports a failed vibration as false; feedback goes on without it.
  if (SoundController* s = sound())
    s->Vibrate(milliseconds);
  else
    engine::Engine::current().service<engine::Device>().vibrate(milliseconds);
}

void UIController::setActiveNotRaycast(bool on) {
  if (!notRaycast) {
    engine::console::error(describe() + ": notRaycast is missing; no input blocker");
    return;
  }
  notRaycast->setActive(on);
}

void UIController::setNotRaycast() {
  if (!notRaycast) {
    engine::console::error(describe() + ": notRaycast is missing; no input blocker");
    return;
  }
  if (notRaycast->activeSelf()) return;  // already up: its hide is already on its way
  notRaycast->setActive(true);
  delaySetActive(notRaycast.get(), 0.05f, false);
}

void UIController::buttonMusic() {
  // Feedback never stops the press it answers.
  engine::guarded(this, [&] {
    vibrate();
    onSound(StaticVar::keySound::sfx_Click, false);
    setNotRaycast();
  });
}

void UIController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
  } else {
    instance = engine::Ref<UIController>(this);
  }
  if (loadingScenePanel) loadingScenePanel->gameObject().setActive(true);
}

void UIController::start() {
  easeTypeOff = engine::Ease::OutQuint;
  if (SoundController* s = sound()) s->loadSettingPanel();
  setCash();
  setHintCount();
  if (loadingScenePanel)
    startSequence([](Ref<engine::Transform> panel) -> engine::Sequence {
      co_await engine::physicsStep();
      co_await engine::seconds(0.2);
      if (panel) panel->gameObject().setActive(false);
    }(loadingScenePanel));
  if (StaticVar::IsTestMode()) {
    invoke("checkFPS", kCheckFpsDelaySeconds);
  } else if (FPSText) {
    FPSText->text.clear();
    FPSText->gameObject().setActive(false);
  }
}

void UIController::checkFPS() {
  if (DontDestroyOnload* root = DontDestroyOnload::instance->get()) root->isCheckFPS = true;
}

void UIController::update() {
  auto& input = engine::Engine::current().input();
  if (input.keyPressedThisFrame(engine::KeyCode::D)) {
    dropFlights();  // the coins in flight belong to the save being wiped
    if (SaveGame* save = SaveGame::instance->get())
      save->reset();
    else
      engine::console::error(describe() + ": no save store to wipe");
    reset(1);
  } else if (input.keyPressedThisFrame(engine::KeyCode::R)) {
    reset(engine::Engine::current().scenes().activeSceneName());
  }
}

// Camera fit

UIController::CameraFit UIController::fitScreen(float size) {
  auto& device = engine::Engine::current().service<engine::Device>();
  const float w = static_cast<float>(device.screenWidth());
  const float h = static_cast<float>(device.screenHeight());
  if (h / (w / 9.0f) >= 15.0f) return {true, h / w * size * 9.0f, 0};
  return {false, w / h * size * 16.0f * 1.7777778f, 1};
}

bool UIController::setOrthographicSize(float size,
                                       const std::vector<Ref<engine::Camera>>& cameras) {
  const CameraFit fit = fitScreen(size);
  matchWidthOrHeight = fit.match;
  sizeOrthographic = fit.size;
  if (engine::Camera* main = engine::Camera::main()) main->orthographicSize = sizeOrthographic;
  for (const auto& camera : camerasOrtho)
    if (camera) camera->orthographicSize = sizeOrthographic;
  for (const auto& camera : cameras)
    if (camera) camera->orthographicSize = sizeOrthographic;
  for (const auto& c : canvas)
    if (auto* scaler = c ? c->gameObject().getComponent<engine::CanvasScaler>() : nullptr)
      scaler->matchWidthOrHeight = matchWidthOrHeight;
  return fit.tall;
}

void UIController::setupCamPer(engine::Camera* camera, float fovHorizontal) {
  if (!GameplayController::instance->valid() || !camera) return;
  auto& device = engine::Engine::current().service<engine::Device>();
  const float aspect =
      static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
  const float half = fovHorizontal * static_cast<float>(M_PI) / 360.0f;
  camera->fieldOfView =
      2.0f * std::atan(std::tan(half) / aspect) * 180.0f / static_cast<float>(M_PI);
}

void UIController::setupCamPerVertical(engine::Camera* camera, float fov) {
  if (GameplayController::instance->valid() && camera) camera->fieldOfView = fov;
}

// Notices and popups

void UIController::setNoticationText(const std::string& text) {
  if (!noticationTextPanel || !noticationText) {
    engine::console::error(describe() + ": the notice panel or its text is missing");
    return;
  }
  noticationText->text = text;
  noticationTextPanel->setActive(true);
}

void UIController::setNoticationText(const std::string& text, float seconds) {
  setNoticationText(text);
  if (noticationTextPanel) delaySetActive(noticationTextPanel.get(), seconds, false);
}

namespace {

// Shows the notice; one already up is hidden first so that its appearance restarts.
void replay(const Ref<SceneObject>& notice, const std::string& owner, const char* field) {
  if (!notice) {
    engine::console::error(owner + ": " + field + " is missing");
    return;
  }
  if (notice->activeSelf()) notice->setActive(false);
  notice->setActive(true);
}

// The label of a popup row: the second child of the row's first child.
engine::Text* rowLabel(engine::Transform* row) {
  engine::Transform* body = row ? row->child(0) : nullptr;
  engine::Transform* label = body ? body->child(1) : nullptr;
  return label ? label->gameObject().getComponent<engine::Text>() : nullptr;
}

// The icon of an item row; an id that would leave the item folder loads nothing.
void setItemIcon(engine::Transform* row, const std::string& itemId) {
  engine::Transform* body = row ? row->child(0) : nullptr;
  engine::Transform* iconAt = body ? body->child(0) : nullptr;
  auto* icon = iconAt ? iconAt->gameObject().getComponent<engine::Image>() : nullptr;
  if (!icon) return;
  if (itemId.empty() || itemId.find_first_of("/\\") != std::string::npos ||
      itemId.find("..") != std::string::npos) {
    engine::console::error("UIController: no item icon for the id \"" + itemId + "\"");
    return;
  }
  Ref<engine::Sprite> sprite = engine::Sprite::load("Sprites\\Item\\" + itemId);
  if (sprite) icon->sprite = sprite;
}

}  // namespace

void UIController::setNoInternetNoti() {
  replay(noInternetNoticationObject, describe(), "noInternetNoticationObject");
}

void UIController::setAdsNotReadyNoti() {
  replay(adsNotReadyNoticationObject, describe(), "adsNotReadyNoticationObject");
}

void UIController::setNotiAds() {
  if (engine::Engine::current().service<engine::Reachability>().isReachable())
    setAdsNotReadyNoti();
  else
    setNoInternetNoti();
}

void UIController::setActiveNotRaycastItem(bool on) {
  if (!notRaycastItem) {
    engine::console::error(describe() + ": notRaycastItem is missing; no input blocker");
    return;
  }
  notRaycastItem->setActive(on);
}

void UIController::setPopupEarn(std::int32_t gold, std::int32_t gear, const std::string& itemId,
                                std::int32_t itemCount) {
  engine::Transform* rows = popupEarn ? popupEarn->child(0) : nullptr;
  if (!rows || rows->childCount() < 3) {
    engine::console::error(describe() + ": popupEarn lacks its three rows");
    return;
  }
  const std::int32_t amounts[3] = {gold, gear, itemCount};
  for (int i = 0; i < 3; ++i) {
    engine::Transform* row = rows->child(i);
    row->gameObject().setActive(amounts[i] != 0);
    if (amounts[i] == 0) continue;
    if (engine::Text* label = rowLabel(row)) label->text = "+" + std::to_string(amounts[i]);
  }
  if (itemCount != 0) setItemIcon(rows->child(2), itemId);
  popupEarn->gameObject().setActive(true);
}

void UIController::setPopupEarnPack(const std::vector<EarnPackItem>& items) {
  engine::Transform* slots = popupEarnPack ? popupEarnPack->child(0) : nullptr;
  if (!slots) {
    engine::console::error(describe() + ": popupEarnPack has no slots");
    return;
  }
  for (engine::Transform* slot : slots->children())
    for (engine::Transform* kind : slot->children()) kind->gameObject().setActive(false);
  for (std::size_t i = 0; i < items.size() && static_cast<int>(i) < slots->childCount(); ++i) {
    engine::Transform* slot = slots->child(static_cast<int>(i));
    const EarnPackItem& item = items[i];
    engine::Transform* shown = item.type >= 0 && item.type <= 2 ? slot->child(item.type) : nullptr;
    if (shown) {
      shown->gameObject().setActive(true);
      if (engine::Text* label = rowLabel(shown)) label->text = std::to_string(item.count);
      if (item.type == 2) setItemIcon(shown, item.itemId);
    }
    slot->gameObject().setActive(true);
  }
  popupEarnPack->gameObject().setActive(true);
}

// Scenes

void UIController::reset(int i) {
  if (i != 0 && i != 1) return;
  std::string scene = i == 1 ? "Gameplay" : "LoadingScene";
  if (!loadingScenePanel) {
    reset(scene);
    return;
  }
  engine::Transform* bar = loadingScenePanel->child(1);
  engine::Transform* fillAt = bar ? bar->child(0) : nullptr;
  engine::Transform* textAt = bar ? bar->child(1) : nullptr;
  startSequence(loadScene(
      scene, loadingScenePanel,
      Ref<engine::Text>(textAt ? textAt->gameObject().getComponent<engine::Text>() : nullptr),
      Ref<engine::Image>(fillAt ? fillAt->gameObject().getComponent<engine::Image>() : nullptr)));
}

void UIController::reset(const std::string& sceneName) {
  engine::Engine::current().scenes().loadSceneAsync(sceneName);
}

int UIController::loadScenePercent(float progress) {
  return std::min(engine::roundToInt(progress / 0.9 * 100), 100);
}

engine::Sequence UIController::loadScene(std::string sceneName, Ref<engine::Transform> panel,
                                         Ref<engine::Text> percent, Ref<engine::Image> fill) {
  if (percent) percent->text = "0%";
  if (fill) fill->setFillAmount(0);
  if (panel) panel->gameObject().setActive(true);
  co_await engine::seconds(0.5);
  auto load = engine::Engine::current().scenes().loadSceneAsync(sceneName);
  if (!load) {  // the scene manager wrote why
    if (panel) panel->gameObject().setActive(false);
    co_return;
  }
  while (!load->isDone()) {
    int p = loadScenePercent(load->progress());
    if (percent) percent->text = std::to_string(p) + "%";
    if (fill) fill->setFillAmount(static_cast<float>(p) / 100.0f);
    co_await engine::physicsStep();
  }
}

// Links

void UIController::openUrl(const std::string& link) {
  std::string trimmed(engine::trimText(link));
  engine::console::info("open url " + trimmed);
  engine::Engine::current().service<engine::Device>().openUrl(trimmed);
}

std::string UIController::getUrlStore() {
  if (StaticVar::GetPlatform() == StaticVar::PlatformType::IOS) {
    const std::string& id = OrvCommonConst::PackageNameIOS.get();
    return (id.find("id") != std::string::npos ? "https://apps.apple.com/app/"
                                               : "https://apps.apple.com/app/id") +
           id;
  }
  return "https://play.google.com/store/apps/details?id=" +
         engine::Engine::current().service<engine::Device>().applicationIdentifier();
}

void UIController::openTerm() {
  openUrl(OrvCommonConst::TermOfService.get());
}

void UIController::openPolicy() {
  openUrl(OrvCommonConst::PolicyLink.get());
}

// Motion

namespace {

constexpr float kStep = 0.02f;  // progress per physics step at a time of 1 s

// A time that moves nothing lands at once.
bool movable(float time) {
  return time > 0 && std::isfinite(time);
}

// Turns the object along its path: the angle of the way back from the new position.
void faceAlong(SceneObject& object, const Vector3& previous) {
  Vector3 back = previous - object.transform().position();
  double length = std::sqrt(double(back.x) * back.x + double(back.y) * back.y);
  float a = length < 1e-15 ? 0.0f : static_cast<float>(std::atan2(back.y, back.x) * 180.0 / M_PI);
  object.transform().setLocalEulerAngles({0, 0, a + 90.0f});
}

float arc(float maxOffset, float p) {
  return maxOffset * std::sin(static_cast<float>(M_PI) * p);
}

// One step of an arc move at progress p: up the y axis (clamped to the line) or sideways,
// away from the side the move heads to.
void arcStep(SceneObject& moved, const Vector3& start, const Vector3& to, float p, float maxOffset,
             bool alongY, bool rotate) {
  Vector3 line = start + (to - start) * std::clamp(p, 0.0f, 1.0f);
  Vector3 previous = moved.transform().position();
  if (alongY) {
    moved.transform().setPosition(line + engine::vec3::up * std::max(arc(maxOffset, p), 0.0f));
  } else {
    float side = start.x > to.x ? 1.0f : -1.0f;
    moved.transform().setPosition(line + engine::vec3::right * (side * arc(maxOffset, p)));
  }
  if (rotate) faceAlong(moved, previous);
}

// Where the end leaves the object: on the destination, destroyed unless kept, then the
// event, then hidden when asked.
void land(const Ref<SceneObject>& object, const Vector3* destination, bool keep, bool hide,
          UIController::Done& done) {
  if (object && destination) object->transform().setPosition(*destination);
  if (object && !keep) engine::destroy(*object);
  done();
  if (hide && object && object->activeSelf()) object->setActive(false);
}

}  // namespace

engine::Sequence UIController::CurveMoveSequence(SceneObject* object, Vector3 destination,
                                                 float maxOffset, float time, std::string type,
                                                 Done done, float delay, bool keep, bool rotate,
                                                 bool hide) {
  Ref<SceneObject> moved(object);
  float p = 0;
  co_await engine::seconds(delay);
  if (!moved) co_return;
  const Vector3 start = moved->transform().position();
  const bool bends = type == "Y" || type == "X";
  while (movable(time) && static_cast<double>(p) <= 0.99 && moved) {
    p += (std::sqrt(p) + 1) * kStep / time;
    if (!bends) continue;
    arcStep(*moved, start, destination, p, maxOffset, type == "Y", rotate);
    co_await engine::physicsStep();
  }
  land(moved, &destination, keep, hide, done);
}

engine::Sequence UIController::CurveMoveSequence(SceneObject* object,
                                                 engine::Transform* destination, float maxOffset,
                                                 float time, std::string type, Done done,
                                                 float delay, bool keep, bool rotate, bool hide) {
  Ref<SceneObject> moved(object);
  Ref<engine::Transform> target(destination);
  float p = 0;
  co_await engine::seconds(delay);
  if (!moved) co_return;
  const Vector3 start = moved->transform().position();
  const bool bends = type == "Y" || type == "X";
  while (movable(time) && p <= 1.0f && moved && target) {
    p += (std::sqrt(p) + 1) * kStep / time;
    if (!bends) continue;
    arcStep(*moved, start, target->position(), p, maxOffset, type == "Y", rotate);
    co_await engine::physicsStep();
  }
  Vector3 end = target ? target->position() : Vector3{};
  land(moved, target ? &end : nullptr, keep, hide, done);
}

void UIController::CurveMove(SceneObject* object, Vector3 destination, float maxOffset, float time,
                             std::string type, Done done, float delay, bool keep, bool rotate,
                             bool hide) {
  startSequence(CurveMoveSequence(object, destination, maxOffset, time, std::move(type),
                                  std::move(done), delay, keep, rotate, hide));
}

void UIController::CurveMove(SceneObject* object, engine::Transform* destination, float maxOffset,
                             float time, std::string type, Done done, float delay, bool keep,
                             bool rotate, bool hide) {
  startSequence(CurveMoveSequence(object, destination, maxOffset, time, std::move(type),
                                  std::move(done), delay, keep, rotate, hide));
}

void UIController::Throw(SceneObject* object, Vector3 destination, float maxOffset, float time,
                         Done done) {
  startSequence([](Ref<SceneObject> thrown, Vector3 destination, float maxOffset, float time,
                   Done done) -> engine::Sequence {
    if (!thrown) {
      done();
      co_return;
    }
    const Vector3 start = thrown->transform().position();
    const Vector3 scale0 = thrown->transform().localScale;
    float p = 0;
    while (movable(time) && p <= 1.0f && thrown) {
      if (p <= 0.5f)
        p += (p * p + 1) * kStep / time;
      else
        p += (std::sqrt(p - 0.5f) + 1) * kStep / time;
      thrown->transform().setPosition(start + (destination - start) * std::min(p, 1.0f));
      float g = p < 0.5f ? 1 + 2 * maxOffset * p : 1 + maxOffset - 2 * maxOffset * (p - 0.5f);
      thrown->transform().localScale = scale0 * g;
      co_await engine::physicsStep();
    }
    if (thrown) thrown->transform().localScale = scale0;
    land(thrown, &destination, false, false, done);
  }(Ref<SceneObject>(object), destination, maxOffset, time, std::move(done)));
}

void UIController::Jump1(SceneObject* object, Vector3 destination, float maxOffset, float time,
                         int type, Done done, float delay, bool keep) {
  if (!activeJump1.ended()) stopSequence(activeJump1);
  activeJump1 = {};
  JumpProgress1 = 0;
  activeJump1 = startSequence([](Ref<UIController> hub, Ref<SceneObject> jumper,
                                 Vector3 destination, float maxOffset, float time, int type,
                                 Done done, float delay, bool keep) -> engine::Sequence {
    co_await engine::seconds(delay);
    if (!hub || !jumper) {
      done();
      co_return;
    }
    const Vector3 start = jumper->transform().position();
    while (movable(time) && hub->JumpProgress1 <= 1.0f && jumper) {
      float p = hub->JumpProgress1;
      hub->JumpProgress1 = p + (std::sqrt(p) + 1) * kStep / time;
      p = hub->JumpProgress1;
      float offset = std::max(arc(maxOffset, p), 0.0f);
      Vector3 line = start + (destination - start) * std::clamp(p, 0.0f, 1.0f);
      Vector3 previous = jumper->transform().position();
      if (type != 0) {
        float side = start.x > destination.x ? 1.0f : -1.0f;
        jumper->transform().setPosition(line + engine::vec3::right * (side * offset));
      } else {
        float side = start.y > destination.y ? -1.0f : 1.0f;
        jumper->transform().setPosition(line + engine::vec3::up * (side * offset));
        faceAlong(*jumper, previous);
      }
      co_await engine::physicsStep();
    }
    land(jumper, &destination, keep, false, done);
  }(Ref<UIController>(this), Ref<SceneObject>(object), destination, maxOffset, time, type,
                                                                    std::move(done), delay, keep));
}

std::vector<std::int32_t> UIController::caculatorEffectCount(std::int32_t count,
                                                             std::int32_t value) {
  // Nothing to spread, or nowhere to spread it: the whole value in the first share.
  if (count < 1) return {value};
  std::vector<std::int32_t> shares(static_cast<std::size_t>(count), 0);
  if (value <= 0) {
    shares[0] = value;
    return shares;
  }
  const std::int64_t a = std::int64_t{value} / count + 1;
  const std::int64_t m = value / a;
  shares[0] = static_cast<std::int32_t>(value - m * a);
  for (std::int64_t i = 1; i <= m; ++i)
    shares[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(a);
  return shares;
}

// Popups and shakes

void UIController::popupScale(SceneObject* object, engine::Vector2 scale, float time) {
  if (!object) return;
  object->transform().localScale = {scale.x, scale.y, 0};
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutBack;
  engine::tween::scaleTo(*object, engine::vec3::one, s);
}

void UIController::popupScaleOff(SceneObject* object, engine::Vector2 scale, float time) {
  if (!object) return;
  engine::TweenSettings s;
  s.time = time;
  s.ease = easeTypeOff;
  engine::tween::scaleTo(*object, {scale.x, scale.y, 1}, s);
}

void UIController::ShakePosition(SceneObject* object, engine::Vector2 amount, float time,
                                 float delay) {
  if (!object) return;
  engine::TweenSettings s;
  s.time = time;
  s.delay = delay;
  s.ease = engine::Ease::InOutBounce;
  engine::tween::shakePosition(*object, {amount.x, amount.y, 0}, s);
}

void UIController::shakeCamera(engine::Vector2 amount, float time, float delay) {
  if (engine::Camera* camera = engine::Camera::main())
    ShakePosition(&camera->gameObject(), amount, time, delay);
}

void UIController::activeWhiteFade() {
  if (whiteFade) whiteFade->setActive(true);
}

void UIController::fly(SceneObject* object) {
  if (!object) return;
  engine::TweenSettings s;
  s.time = engine::Engine::current().random().range(0.5f, 1.0f);
  s.ease = engine::Ease::OutBack;
  engine::tween::moveTo(*object, transform().position() + Vector3{300, 0, 0}, s);
}

void UIController::setScroll0f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0);
}
void UIController::setScroll1f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(1);
}
void UIController::setScroll0_5f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0.5f);
}
void UIController::setScroll0_25f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0.25f);
}
void UIController::setScroll0_75f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0.75f);
}

void UIController::setColorText(engine::Text* label) {
  if (label) label->color.a = 0;
}

void UIController::valueTweenTo(engine::Ease ease, float from, float to, float time, float delay,
                                std::string methodName) {
  engine::TweenSettings s;
  s.time = time;
  s.delay = delay;
  s.ease = ease;
  engine::tween::valueToMethod(*this, std::move(methodName), from, to, s);
}

engine::Sequence UIController::delayCountNumber(float stepDelay, engine::Text* label,
                                                std::int32_t start, std::int32_t finish,
                                                std::int32_t count, engine::EventList<> endEvent,
                                                engine::EventList<> stepEvent) {
  Ref<engine::Text> shown(label);
  auto show = [&shown](std::int64_t value) {
    if (shown) shown->text = std::to_string(value);
  };
  if (count > 0) {
    show(start);
    // 64 bits: the distance between two 32-bit ends does not fit in 32.
    const std::int64_t step = (std::int64_t{finish} - start) / count;
    for (std::int32_t k = 0; k < count; ++k) {
      show(start + k * step);
      stepEvent.invoke();
      co_await engine::seconds(stepDelay);
    }
  }
  show(finish);
  endEvent.invoke();
}

// Fly to target

namespace {

// A share of objectFlyToTarget: type 0 pays coins, any other type nothing.
UIController::Flight coinShare(std::int32_t share, int type, SceneObject* object) {
  UIController::Flight f;
  f.share = share;
  f.pays = type == 0 ? UIController::FlightPays::Coins : UIController::FlightPays::Nothing;
  f.object = Ref<SceneObject>(object);
  return f;
}

}  // namespace

void UIController::objectFlyToTarget(engine::Transform* effect, float delay,
                                     engine::Transform* start, engine::Transform* pool,
                                     engine::Transform* target, float timeFly, std::int32_t value,
                                     int type, float firstWait) {
  startSequence(flyToTarget(Ref<engine::Transform>(effect), delay, Ref<engine::Transform>(start),
                            Ref<engine::Transform>(pool), Ref<engine::Transform>(target), timeFly,
                            value, type, firstWait, false));
}

void UIController::objectFlyToTargetCanvas(engine::Transform* effect, float delay,
                                           engine::Transform* start, engine::Transform* pool,
                                           engine::Transform* target, float timeFly,
                                           std::int32_t value, int type, float firstWait) {
  startSequence(flyToTarget(Ref<engine::Transform>(effect), delay, Ref<engine::Transform>(start),
                            Ref<engine::Transform>(pool), Ref<engine::Transform>(target), timeFly,
                            value, type, firstWait, true));
}

namespace {

engine::Transform* firstHiddenChild(engine::Transform* parent) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->children())
    if (!child->gameObject().activeSelf()) return child;
  return nullptr;
}

}  // namespace

engine::Sequence UIController::flyToTarget(Ref<engine::Transform> effect, float delay,
                                           Ref<engine::Transform> start,
                                           Ref<engine::Transform> pool,
                                           Ref<engine::Transform> target, float timeFly,
                                           std::int32_t value, int type, float firstWait,
                                           bool canvas) {
  if (!pool || !start || !target) {
    engine::console::error(describe() +
                           ": objectFlyToTarget needs its pool, start and target; paid at once");
    objectFlyToTargetDone(value, type, nullptr);
    co_return;
  }
  auto& random = engine::Engine::current().random();
  const bool withEffect = static_cast<bool>(effect);
  // Until the coins leave, the whole value is owed: a teardown during the waits pays it.
  auto owed = oweFlight(coinShare(value, type, nullptr));
  pool->gameObject().setActive(true);
  co_await engine::seconds(firstWait);
  if (!withEffect) co_await engine::seconds(delay);
  Ref<engine::Transform> holder;
  if (withEffect) {
    holder = Ref<engine::Transform>(effect ? firstHiddenChild(effect.get()) : nullptr);
    if (holder && start) {
      Vector3 at = holder->position();
      holder->setPosition({start->position().x, start->position().y, at.z});
      holder->gameObject().setActive(true);
    }
    co_await engine::seconds(delay);
  }
  const bool pays = settleFlight(owed);  // not paid or dropped meanwhile
  auto payNow = [&] {
    if (pays) objectFlyToTargetDone(value, type, nullptr);
  };
  if (!pool || !start || !target) {
    payNow();
    co_return;
  }
  if (withEffect) {
    std::vector<engine::Particle> particles;
    if (holder)
      if (auto* system = holder->gameObject().getComponentInChildren<engine::ParticleSystem>(true))
        particles = system->getParticles(100);
    int n = std::min<int>(static_cast<int>(particles.size()), pool->childCount());
    if (n < 1) {
      payNow();  // nothing to carry the coins
    } else {
      std::vector<std::int32_t> shares = caculatorEffectCount(n, value);
      Vector3 at = pool->position();
      pool->setPosition({start->position().x, start->position().y, at.z});
      for (int i = 0; i < n; ++i) {
        SceneObject& coin = pool->child(i)->gameObject();
        coin.transform().localPosition = {particles[i].position.x, particles[i].position.y, 0};
        coin.setActive(true);
        float r = random.range(-0.1f, 0.1f);
        float time = timeFly + r;
        if (canvas) time = random.range(time - 0.2f, time + 0.2f);
        float wait = canvas ? random.range(0.2f, 1.0f) : random.range(0.2f, 0.5f);
        Vector3 to{target->position().x, target->position().y,
                   canvas ? target->position().z : coin.transform().position().z};
        launch(coin, to, time, wait, shares[static_cast<std::size_t>(i)], type, pays);
      }
      if (holder) holder->gameObject().setActive(false);
    }
  } else {
    engine::Transform* free = firstHiddenChild(pool.get());
    if (!free) {
      payNow();
    } else {
      SceneObject& coin = free->gameObject();
      coin.transform().setPosition({start->position().x, start->position().y, 0});
      coin.setActive(true);
      float time = timeFly + random.range(-0.1f, 0.1f);
      float wait = random.range(0.2f, 0.5f);
      launch(coin, {target->position().x, target->position().y, coin.transform().position().z},
             time, wait, value, type, pays);
    }
  }
  co_await engine::seconds(timeFly + (canvas ? 3.0f : 1.0f));
  if (pool) pool->gameObject().setActive(false);
}

void UIController::launch(SceneObject& object, Vector3 to, float time, float delay,
                          std::int32_t share, int type, bool pays) {
  auto flight = std::make_shared<Flight>(coinShare(share, type, &object));
  if (pays) flights_.push_back(flight);
  engine::TweenSettings s;
  s.time = time;
  s.delay = delay;
  s.ease = engine::Ease::OutQuart;
  s.onComplete = [hub = Ref<UIController>(this), flight] {
    if (!hub) return;
    if (!hub->settleFlight(flight)) {  // paid or dropped already
      if (flight->object) flight->object->setActive(false);
      return;
    }
    hub->objectFlyToTargetDone(flight->share, flight->pays == FlightPays::Coins ? 0 : -1,
                               flight->object.get());
  };
  engine::tween::moveTo(object, to, s);
}

void UIController::objectFlyToTargetDone(std::int32_t share, int type, SceneObject* object) {
  if (type == 0) {
    credit(coinShare(share, type, nullptr));
    onSound(StaticVar::keySound::Get_Coin, false);
  }
  if (object) object->setActive(false);
}

std::shared_ptr<UIController::Flight> UIController::oweFlight(Flight flight) {
  auto owed = std::make_shared<Flight>(std::move(flight));
  flights_.push_back(owed);
  return owed;
}

bool UIController::settleFlight(const std::shared_ptr<Flight>& flight) {
  auto it = std::find(flights_.begin(), flights_.end(), flight);
  if (it == flights_.end()) return false;
  flights_.erase(it);
  return true;
}

bool UIController::payFlight(const std::shared_ptr<Flight>& flight) {
  if (!settleFlight(flight)) return false;
  credit(*flight);
  return true;
}

void UIController::credit(const Flight& flight) {
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store; " + std::to_string(flight.share) +
                           " not credited");
    return;
  }
  if (flight.pays == FlightPays::Hints) {
    save->changeHintCount(flight.share);
    return;
  }
  if (flight.pays != FlightPays::Coins) return;
  save->changeCash(flight.share, flight.source, false);
  if (flight.earned) return;
  if (OrvAnalytics* analytics = OrvAnalytics::Instance())
    analytics->EarnVirtualCurrency(
        flight.share < 0 ? -std::int64_t{flight.share} : flight.share, "coin", flight.source);
}

void UIController::creditFlights() {
  auto flights = std::move(flights_);
  flights_.clear();
  for (const auto& flight : flights) credit(*flight);
}

void UIController::creditFlights(const engine::Component* owner) {
  std::vector<std::shared_ptr<Flight>> due;
  for (const auto& flight : flights_)
    if (owner && flight->owner.get() == owner) due.push_back(flight);
  for (const auto& flight : due) payFlight(flight);
}

void UIController::dropFlights() {
  flights_.clear();
}

void UIController::onDestroy() {
  creditFlights();
}

void UIController::onApplicationPause(bool isPaused) {
  if (isPaused) creditFlights();
}

void UIController::onApplicationQuit() {
  creditFlights();
}

}  // namespace game
