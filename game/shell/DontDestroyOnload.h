#pragma once
// The persistent root: survives every scene change, fixes the frame rate, remembers the
// saved level number and writes the frame-rate readout. What the boot scene places under it
// lives as long.
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"

namespace game {

class DontDestroyOnload : public engine::Component {
  ENGINE_TYPE(DontDestroyOnload, engine::Component)

 public:
  static constexpr int kTargetFrameRate = 60;

  // The first root; a later copy removes its own object.
  static inline engine::PerEngine<engine::Ref<DontDestroyOnload>> instance;

  // Fields
  int level = 0;            // the save document's "Level" when the root started
  bool isCheckFPS = false;  // the frame-rate readout is on

  // Hooks
  void awake() override;
  void start() override;
  // While isCheckFPS and the hub's readout shows: in test builds at a time scale above 0.9
  // "FPS: <rate>\n<ms>ms" of the last frame, otherwise empty text.
  void update() override;
};

}  // namespace game
