#pragma once
// The boot scene's controller: keeps the screen awake, fits the boot camera, runs the loading
// bar (a fixed fake phase, then the real load of "Gameplay" held at 90 %) and releases the
// preloaded scene after the launch-ad gate. Other parts test `instance` to know that the
// boot scene runs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingScene : public engine::Component {
  ENGINE_TYPE_METHODS(LoadingScene, engine::Component)

 public:
  static constexpr const char* kGameplayScene = "Gameplay";

  // The first to wake; a later copy stays passive.
  static inline engine::PerEngine<engine::Ref<LoadingScene>> instance;

  // Fields
  engine::Ref<engine::SceneObject> loadingPanel;     // optional; child 1 holds fill and percent
  engine::Ref<engine::SceneObject> _inGameDebugObj;  // optional
  std::shared_ptr<engine::SceneLoad> async;          // the held load of "Gameplay"
  bool isCallShowAppOpenAds = false;                 // the launch gate has run
  std::vector<engine::Ref<engine::Canvas>> canvas;   // their scalers follow the boot fit
  float sizeOrthographic = 9.6f;

  // Operations
  // Lets the held load switch to "Gameplay"; a second call does nothing.
  void activeSceneGameplay();
  void setOrthographicSize(float size);  // the boot camera fit
  void setInGameDebug();  // starts the kit's common core; the debug object follows its switch
  void logEvent(const std::string& key);  // a bare event through the bridge; never fails

  // The bar's numbers, as pure functions.
  static int fakeLength(int draw);  // 60 to 79 from a draw of 0 to 9999
  // The real phase: F plus the load's share of 60 points (ties to even), at most 100.
  static int loadPercent(int fakeLength, float progress);
  // The launch gate's chance of an interstitial, in percent, clamped to 0..100.
  static int interChance(std::int32_t rateInterOpen) {
    return rateInterOpen < 0 ? 0 : rateInterOpen > 100 ? 100 : rateInterOpen;
  }

  // Hooks
  void awake() override;
  void start() override;

 private:
  engine::Sequence loadingSequence(std::string sceneName);
  void showPercent(int percent);
  void launchGate();

  engine::Ref<engine::Image> fill_;
  engine::Ref<engine::Text> percentText_;
};

}  // namespace game
