#pragma once
// The persistent root: survives every scene change, fixes the frame rate and remembers the
// saved level number. What the boot scene places under it lives as long.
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
};

}  // namespace game
