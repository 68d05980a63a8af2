/*
 * Plays sound effects and music by key through the audio sources under the controller's first
 * child, and keeps the sound, music and vibration switches. awake builds the groups that later
 * lookups search, so a play request made before it finds nothing and returns false. A request
 * first passes checkTurnOnSoundMusic, which reads the stored switch, and sourcesFor then turns the
 * key's name into sources. The switches live in the key-value store with no copy here, so a flip
 * counts from the next read; each flip also redraws the marks on the UI hub's settings panel.
 */
#include "game/shell/SoundController.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

using keySaveGame = StaticVar::keySaveGame;
using keyMusic = StaticVar::keyMusic;
using keySound = StaticVar::keySound;

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

// A switch is on while absent or 0; a text under its key reads as 0.
int stored(keySaveGame key) {
  return store().getInt(engine::enumName(key));
}

// The row's "off" mark (second child) and "on" mark (third child).
void showMarks(engine::Transform* row, bool off) {
  engine::Transform* offMark = row ? row->child(1) : nullptr;
  engine::Transform* onMark = row ? row->child(2) : nullptr;
  // Both marks are looked up before either changes, so an incomplete row stays as it was; a null
  // row ends here too.
  if (!offMark || !onMark) {
    engine::console::error("SoundController: a settings row lacks its off or on mark");
    return;
  }
  offMark->gameObject().setActive(off);
  onMark->gameObject().setActive(!off);
}

}  // namespace

void SoundController::declareMethods(engine::MethodTable& t) {
  t.add("loadSettingPanel", &SoundController::loadSettingPanel);
  t.add("setSound", &SoundController::setSound);
  t.add("setMusic", &SoundController::setMusic);
  t.add("setVibration", &SoundController::setVibration);
}

void SoundController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
  } else {
    instance = engine::Ref<SoundController>(this);
  }
  // Starting empty keeps a repeated call from listing each group twice.
  audioSource.clear();
  engine::Transform* holder = transform().child(0);
  // Without a first child the list stays empty, and play requests then return false.
  if (!holder) return;
  for (engine::Transform* child : holder->children()) {
    AudioSourceData group;
    group.audioName = child->gameObject().name();
    for (engine::AudioSource* source : child->gameObject().getComponents<engine::AudioSource>())
      group.audioSources.emplace_back(source);
    audioSource.push_back(std::move(group));
  }
}

void SoundController::start() {
  loadSettingPanel();
}

int SoundController::getIndex(std::string_view name) const {
  for (std::size_t i = 0; i < audioSource.size(); ++i)
    if (audioSource[i].audioName == name) return static_cast<int>(i);
  return -1;
}

// Two names must match, the group's and the clip's: in a group "sfx_Open_Popup" with the clips
// "sfx_Open_Popup" and "sfx_Close_Popup", only the first source is returned. Sources without a
// clip are skipped, so callers use the clip unchecked.
std::vector<engine::AudioSource*> SoundController::sourcesFor(std::string_view name) const {
  std::vector<engine::AudioSource*> out;
  int index = getIndex(name);
  // The -1 for an unknown name has to end here, before it serves as a subscript.
  if (index < 0) return out;
  for (const auto& source : audioSource[index].audioSources)
    if (source && source->clip && source->clip->name() == name) out.push_back(source.get());
  return out;
}

// Switches

bool SoundController::getStatusSound() const {
  return stored(keySaveGame::Sound) == 0;
}
bool SoundController::getStatusMusic() const {
  return stored(keySaveGame::Music) == 0;
}
bool SoundController::getStatusVibration() const {
  return stored(keySaveGame::Vibration) == 0;
}

void SoundController::setSwitch(std::string_view key, int value) {
  store().setInt(key, value);
  store().commit();
}

void SoundController::loadSettingPanel() {
  UIController* hub = UIController::instance->get();
  engine::Transform* panel = hub ? hub->settingPanel.get() : nullptr;
  if (!panel) return;
  engine::Transform* rows = panel->child(1);
  if (!rows) {
    engine::console::error(describe() + ": the settings panel has no switch rows");
    return;
  }
  // Rows are found by position: the third, fourth and fifth children are sound, music and
  // vibration, so reordering them in the scene would swap the marks.
  showMarks(rows->child(2), stored(keySaveGame::Sound) != 0);
  showMarks(rows->child(3), stored(keySaveGame::Music) != 0);
  showMarks(rows->child(4), stored(keySaveGame::Vibration) != 0);
}

void SoundController::setSound() {
  int value = stored(keySaveGame::Sound);
  Vibrate(40);
  // 0 becomes 1, and any other value, 1 or 5 alike, becomes 0.
  setSwitch(engine::enumName(keySaveGame::Sound), value != 0 ? 0 : 1);
  loadSettingPanel();
}

void SoundController::setMusic() {
  int value = stored(keySaveGame::Music);
  Vibrate(40);
  if (value != 0) {
    // Written before the replay, because a play request made during it reads the stored switch and
    // would still find the music off.
    setSwitch(engine::enumName(keySaveGame::Music), 0);
    if (GameplayController* gameplay = GameplayController::instance->get())
      gameplay->onMusicStage(gameplay->keyMusicStageCurrent);
  } else {
    setSwitch(engine::enumName(keySaveGame::Music), 1);
    // These three tracks stop at once; music under another key would go on until the next music
    // request meets the closed gate.
    turnOffMusic(keyMusic::BG_Home);
    turnOffMusic(keyMusic::BG_Gameplay);
    turnOffMusic(keyMusic::BG_Gacha);
  }
  loadSettingPanel();
}

void SoundController::setVibration() {
  if (stored(keySaveGame::Vibration) != 0) {
    // Has to precede Vibrate, which checks the stored switch and would do nothing while it still
    // reads off.
    setSwitch(engine::enumName(keySaveGame::Vibration), 0);
    Vibrate(40);
  } else {
    setSwitch(engine::enumName(keySaveGame::Vibration), 1);
  }
  loadSettingPanel();
}

void SoundController::Vibrate(std::int64_t milliseconds) {
  if (!checkVibration()) return;
  engine::Engine::current().service<engine::Device>().vibrate(milliseconds);
}

// Playing

bool SoundController::checkTurnOnSoundMusic(int kind) {
  if (kind == 0) {
    if (getStatusSound()) return true;
    for (const auto& member : enumInfo(keySound{}).members())
      turnOffSound(static_cast<keySound>(member.value));
    return false;
  }
  if (getStatusMusic()) return true;
  for (const auto& member : enumInfo(keyMusic{}).members())
    turnOffMusic(static_cast<keyMusic>(member.value));
  return false;
}

// A one-shot starts on each call, while a looped request leaves a source that is already playing
// alone and still returns true.
bool SoundController::turnOnSound(keySound key, bool loop) {
  if (!checkTurnOnSoundMusic(0)) return false;
  auto sources = sourcesFor(engine::enumName(key));
  if (sources.empty()) return false;
  engine::AudioSource* first = sources.front();
  if (!loop)
    first->playOneShot(first->clip);
  else if (!first->isPlaying())
    first->play();
  return true;
}

// The second argument's type picks the overload: 0.5f waits, true or false plays at once, and a
// plain 0.5 is ambiguous and does not compile. The switch is read after the wait, not when the
// call is made.
void SoundController::turnOnSound(keySound key, float delay) {
  after(delay, [key](SoundController& self) { self.turnOnSound(key, false); });
}

// Takes the first idle source: with two sources and one busy the other plays, and with both busy
// the result is false.
bool SoundController::turnOnSoundWhileOff(keySound key) {
  if (!checkTurnOnSoundMusic(0)) return false;
  for (engine::AudioSource* source : sourcesFor(engine::enumName(key))) {
    if (source->isPlaying()) continue;
    source->playOneShot(source->clip);
    return true;
  }
  return false;
}

bool SoundController::turnOffSound(keySound key) {
  for (engine::AudioSource* source : sourcesFor(engine::enumName(key)))
    if (source->isPlaying()) source->stop();
  return false;
}

bool SoundController::turnOnMusic(keyMusic key) {
  if (!checkTurnOnSoundMusic(1)) return false;
  auto sources = sourcesFor(engine::enumName(key));
  if (sources.empty()) return false;
  sources.front()->play();
  return true;
}

void SoundController::turnOnMusic(keyMusic key, float delay) {
  after(delay, [key](SoundController& self) { self.turnOnMusic(key); });
}

// The lambda captures nothing and takes its data as parameters, because parameters are kept in the
// coroutine's frame while captures would die with the temporary lambda during the wait.
void SoundController::after(float delay, std::function<void(SoundController&)> play) {
  startSequence([](engine::Ref<SoundController> self, float delay,
                   std::function<void(SoundController&)> play) -> engine::Sequence {
    co_await engine::seconds(delay);
    // The controller may have been destroyed during the wait.
    if (self) play(*self);
  }(engine::Ref<SoundController>(this), delay, std::move(play)));
}

// Stops the first playing source and returns, whereas turnOffSound goes through them all.
bool SoundController::turnOffMusic(keyMusic key) {
  for (engine::AudioSource* source : sourcesFor(engine::enumName(key))) {
    if (!source->isPlaying()) continue;
    source->stop();
    return true;
  }
  return false;
}

// Looks at the first source only, the one turnOnSound plays on.
bool SoundController::checkSound(keySound key) const {
  auto sources = sourcesFor(engine::enumName(key));
  return !sources.empty() && sources.front()->isPlaying();
}

bool SoundController::checkMusic(keyMusic key) const {
  auto sources = sourcesFor(engine::enumName(key));
  return !sources.empty() && sources.front()->isPlaying();
}

}  // namespace game
