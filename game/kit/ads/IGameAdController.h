#pragma once
// What the kit's ad mediation asks of the game: the game's ad controller implements
// it and registers itself. With none registered (or once it is destroyed) there is no
// game ad controller and the callers skip these steps.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"

namespace game {

class NativeAdPanel;

class IGameAdController {
 public:
  virtual ~IGameAdController() = default;

  // Lists a native ad panel; true when newly added, false when already listed.
  virtual bool addNativeAdPanel(NativeAdPanel& panel) = 0;
  virtual void ShowBannerAd() = 0;  // the game's banner request
  virtual void HideBannerAD() = 0;
  virtual void hideMREC() = 0;  // only while the game shows one
  // Records the first show of a format (a SupportedAdTypes member name, e.g. "Native").
  virtual void setAdFirstChecking(std::string_view adType) = 0;
  virtual void rateGame() = 0;  // opens the app's store page

  // Registers the controller; `owner` must implement this interface (a later one replaces it).
  static void Register(engine::Component& owner);
  static void Unregister(const engine::Component& owner);  // only when it is the one registered
  // The registered controller, or null: no game ad controller.
  static IGameAdController* Get();

 private:
  static inline engine::PerEngine<engine::Ref<engine::Component>> registered_;
};

inline void IGameAdController::Register(engine::Component& owner) {
  if (dynamic_cast<IGameAdController*>(&owner))
    registered_ = engine::Ref<engine::Component>(owner);
  else
    engine::console::error(owner.describe() + " is no game ad controller; not registered");
}

inline void IGameAdController::Unregister(const engine::Component& owner) {
  if (registered_.get().get() == &owner) registered_ = engine::Ref<engine::Component>();
}

inline IGameAdController* IGameAdController::Get() {
  return dynamic_cast<IGameAdController*>(registered_.get().get());
}

}  // namespace game
