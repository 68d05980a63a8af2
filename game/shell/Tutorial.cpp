/*
 * Leads the player through the tutorial's panels using flags kept in the save. start arms one
 * delayed check, and checkTutorial shows a panel and arms the next, so the polling is a chain of
 * short sequences rather than a loop. setTutorial rewrites the flags and hides a panel; the next
 * poll sees the result, since the flags are read again from the save each time.
 */
#include "game/shell/Tutorial.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"

namespace game {

namespace {

constexpr float kPollSeconds = 0.2f;

std::string_view key() {
  return engine::enumName(StaticVar::keySaveGame::Tutorial);
}

}  // namespace

void Tutorial::declareMethods(engine::MethodTable& t) {
  t.add("setTutorial", &Tutorial::setTutorial);
}

void Tutorial::awake() {
  if (instance->valid()) {
    stopAllSequences();
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<Tutorial>(this);
}

void Tutorial::start() {
  startSequence(delayCheckTutorial());
}

engine::Sequence Tutorial::delayCheckTutorial() {
  co_await engine::seconds(kPollSeconds);
  checkTutorial();
}

std::vector<std::string> Tutorial::steps() const {
  std::vector<std::string> out;
  SaveGame* save = SaveGame::instance->get();
  const std::string text = save ? save->getKey(key(), "") : "";
  for (std::string_view part : engine::splitText(text, ',')) out.emplace_back(engine::trimText(part));
  // Pads at the end: "1,1" becomes two done flags and 60 open ones, so any step below 62 can be
  // indexed. A longer text keeps its extra flags.
  if (out.size() < kSteps) out.resize(kSteps, "0");
  return out;
}

bool Tutorial::checkTutorial() {
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store; the tutorial stops");
    return false;
  }
  const auto flags = steps();
  for (int i = 0; i <= StaticVar::maxTutorialStep; ++i) {
    if (flags[static_cast<std::size_t>(i)] != "0") continue;
    engine::Transform* panel = tutorialPanel ? tutorialPanel->child(i) : nullptr;
    if (panel && !panel->gameObject().activeSelf()) panel->gameObject().setActive(true);
    // The chain ends once the save reports the tutorial done, no step in range is open, or the
    // save is gone.
    if (!save->checkDoneTutorial()) startSequence(delayCheckTutorial());
    return false;
  }
  return true;
}

void Tutorial::setTutorial(int i) {
  SaveGame* save = SaveGame::instance->get();
  if (!save || i < 0 || i >= kSteps) return;
  auto flags = steps();
  std::string text;
  for (std::size_t s = 0; s < flags.size(); ++s) {
    // Earlier steps close along with step i: for i = 2, "0,0,0,0" becomes "1,1,1,0".
    if (static_cast<int>(s) <= i) flags[s] = "1";
    text += (s ? "," : "") + flags[s];
  }
  save->setKey(text, key());
  if (engine::Transform* panel = tutorialPanel ? tutorialPanel->child(i) : nullptr)
    panel->gameObject().setActive(false);
  if (i == StaticVar::maxTutorialStep && !save->checkDoneTutorial())
    save->setKey(0, engine::enumName(StaticVar::keySaveGame::IsDoneTutorial));
}

int Tutorial::checkTutorial(std::string_view) {
  const auto flags = steps();
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] == "0") return static_cast<int>(i);
  // With 62 flags all done this is 63, which no step index can equal.
  return static_cast<int>(flags.size()) + 1;
}

// The unnamed argument only selects this overload. Unlike the plain check it can write to the
// save.
bool Tutorial::checkTutorial(int) {
  const auto flags = steps();
  for (int i = 0; i <= StaticVar::maxTutorialStep; ++i)
    if (flags[static_cast<std::size_t>(i)] == "0") {
      if (SaveGame* save = SaveGame::instance->get()) save->setKey(StaticVar::tutorialKey, key());
      return false;
    }
  return true;
}

}  // namespace game
