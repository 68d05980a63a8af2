#pragma once
// The start-up consent gate: shortly after launch it asks the consent platform whether this
// user must consent, shows the form when one is required, and holds game time at zero while
// consent is pending. The first of a failed ping, the platform's answer, the form's dismissal
// or an update left unanswered for kUpdateLimitSeconds ends it; done is final for the run.
// The test-device id comes from the kit's DeviceUtility.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "game/kit/core/OrvCommonConfig.h"

namespace game {

class GDPRScript : public engine::Component {
  ENGINE_TYPE_METHODS(GDPRScript, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<GDPRScript>> instance;  // the first to wake

  // Real seconds an update may stay unanswered before the game runs on without it.
  static constexpr double kUpdateLimitSeconds = 10;

  // Fields
  bool isInitUMP = true;                  // switches the gate on
  bool isShowTestUser = false;            // debug settings (EEA, this device as test device)
  std::string IsResetUMP = "IsResetUMP";  // flat key whose presence asks for one reset
  std::string pingUrl = OrvCommonConfig::kDefaultCheckAddress;  // HEAD; any failure ends the gate
  double pingTimeoutSeconds = 5;
  bool isDone = false;  // the gate has finished

  // Operations
  void initUMP();   // the consent request; scheduled 0.1 s after start
  void doneUMP();   // ends the gate once: time scale 1, a form load nobody waits for
  void resetUMP();  // forgets the platform's stored consent
  // HEAD to pingUrl; `syncResult` gets true when the network is unusable (no answer, an HTTP
  // error or a status other than 200). Nothing runs once this component is gone.
  void CheckInternetConnection(std::function<void(bool)> syncResult);
  void checkPing(bool isNetworkError);  // ends the gate on a network error
  bool CanRequestAds() const;           // status obtained or not required

  // Hooks
  void awake() override;
  void start() override;
  void onDestroy() override;  // a gate gone while holding the game lets it run

 private:
  engine::Sequence ping(std::function<void(bool)> syncResult);
  engine::Sequence pauseGame();
  engine::Sequence updateLimit();

  engine::SequenceHandle pauseHandle_;
  engine::SequenceHandle limitHandle_;
  bool holding_ = false;  // this gate set the time scale to 0
};

}  // namespace game
