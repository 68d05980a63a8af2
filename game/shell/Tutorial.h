#pragma once
// The tutorial: the panel of the first open step shows until that step is done, polled every
// 0.2 s. Steps are the comma-separated flags of the flat key "Tutorial" ("1" done, "0" open);
// a missing flag counts as open, and a write keeps all 62.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

namespace game {

class Tutorial : public engine::Component {
  ENGINE_TYPE_METHODS(Tutorial, engine::Component)

 public:
  static constexpr int kSteps = 62;  // flags kept in the stored text

  // The first tutorial to wake; a later copy stops its sequences and removes its object.
  static inline engine::PerEngine<engine::Ref<Tutorial>> instance;

  // Fields
  engine::Ref<engine::Transform> tutorialPanel;  // child i is the panel of step i

  // Operations
  void setTutorial(int i);  // steps 0 to i done, step i's panel hidden; 22 ends the tutorial
  // Shows the first open step up to 22 and polls again until the tutorial is done; true
  // when no step up to 22 is open.
  bool checkTutorial();
  int checkTutorial(std::string_view s);  // the first open step, or the count plus one
  bool checkTutorial(int k);  // no open step up to 22; otherwise every flag is reset

  // Hooks
  void awake() override;
  void start() override;

 private:
  std::vector<std::string> steps() const;  // the trimmed flags, at least kSteps
  engine::Sequence delayCheckTutorial();
};

}  // namespace game
