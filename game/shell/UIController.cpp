// The UI hub's core: its method table, lifecycle hooks, currency labels, delays and links.
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;

namespace {

constexpr float kCheckFpsDelaySeconds = 2.0f;  // test builds: the readout comes on

}  // namespace

// The names are looked up as text: start() calls invoke("checkFPS"), so that entry and the string
// there have to stay the same.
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
  // reset is overloaded, and the cast picks the form that takes an int.
  t.add("reset", static_cast<void (UIController::*)(int)>(&UIController::reset));
  t.add("rateGame", &UIController::rateGame);
  t.add("openTerm", &UIController::openTerm);
  t.add("openPolicy", &UIController::openPolicy);
}

// Null and already listed counters return before any refresh. A new one triggers both label
// writes, so it shows the current balances at once.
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

// The member pointer chooses which anchor of each counter is written, so coins and hints share
// this code. The length test counts characters: 9999 stays plain, while 10000 and -1234 have five
// and take the short form.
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
    // A counter without its label is logged and passed over, so the remaining ones still get their
    // text.
    if (!label) {
      engine::console::error("UIController: " + counter->describe() + " has no " +
                             std::string(key) + " label");
      continue;
    }
    label->text = text;
  }
}

// Sets the scale outright and counts nothing: one pause(false) resumes after any number of
// pause(true) calls. Waits on game time, such as those of delayInvoke, stand still meanwhile.
void UIController::pause(bool isPause) {
  engine::Engine::current().time().timeScale = isPause ? 0 : 1;
}

void UIController::delayInvoke(engine::EventList<> event, float seconds) {
  if (!event.isSet()) return;
  // The event is moved into the coroutine's parameters, so it lives through the wait whatever
  // happens to the caller's copy.
  startSequence([](engine::EventList<> event, float seconds) -> engine::Sequence {
    co_await engine::seconds(seconds);
    event.invoke();
  }(std::move(event), seconds));
}

void UIController::delaySetActive(engine::SceneObject* target, float delay, bool active) {
  startSequence(
      [](engine::Ref<engine::SceneObject> target, float delay, bool active) -> engine::Sequence {
        co_await engine::seconds(delay);
        // The target is held as a Ref because it may be destroyed during the wait; the raw pointer
        // could not tell.
        if (target && target->activeSelf() != active) target->setActive(active);
      }(engine::Ref<engine::SceneObject>(target), delay, active));
}

void UIController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
  } else {
    instance = engine::Ref<UIController>(this);
  }
  // Covers the scene while it sets up; start() hides the panel again.
  if (loadingScenePanel) loadingScenePanel->gameObject().setActive(true);
}

void UIController::start() {
  easeTypeOff = engine::Ease::OutQuint;
  if (SoundController* s = SoundController::instance->get()) s->loadSettingPanel();
  setCash();
  setHintCount();
  if (loadingScenePanel)
    startSequence([](Ref<engine::Transform> panel) -> engine::Sequence {
      // One physics step and then 0.2 seconds pass before the panel goes, and it is checked again
      // because it may be gone by then.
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

// Only raises a flag on the persistent root; without that root nothing happens.
void UIController::checkFPS() {
  if (DontDestroyOnload* root = DontDestroyOnload::instance->get()) root->isCheckFPS = true;
}

void UIController::update() {
  auto& input = engine::Engine::current().input();
  if (input.keyPressedThisFrame(engine::KeyCode::D)) {
    // Order matters: the reload destroys this hub, and onDestroy credits what is still in flight.
    // Dropping the flights first keeps old coins from being paid into the wiped save.
    dropFlights();  // the coins in flight belong to the save being wiped
    if (SaveGame* save = SaveGame::instance->get())
      save->reset();
    else
      engine::console::error(describe() + ": no save store to wipe");
    // Runs without a save store too, so D still reloads the scene after logging the error.
    reset(1);
  } else if (input.keyPressedThisFrame(engine::KeyCode::R)) {
    // The save stays as it is, and coins in flight are credited when the old hub is destroyed.
    reset(engine::Engine::current().scenes().activeSceneName());
  }
}

// Links

void UIController::openUrl(const std::string& link) {
  std::string trimmed(engine::trimText(link));
  engine::console::info("open url " + trimmed);
  engine::Engine::current().service<engine::Device>().openUrl(trimmed);
}

// The iOS id may be stored with or without its prefix: "123" and "id123" both give an address
// ending in "id123". The search accepts "id" anywhere in the text, not just at the start. Every
// other platform gets the Play Store page.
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

// Runs on a scene change as well, so coins still in flight reach the balance instead of vanishing
// with the hub.
void UIController::onDestroy() {
  creditFlights();
}

// Mobile systems may end a paused app without another callback, so pausing is treated as a
// possible end. Resuming does nothing here.
void UIController::onApplicationPause(bool isPaused) {
  if (isPaused) creditFlights();
}

void UIController::onApplicationQuit() {
  creditFlights();
}

}  // namespace game
