#pragma once
// What the native ad panel needs of the ad facade: native content by placement, the
// registration of the panel's views, and the events that show and hide the panel. The
// facade implements it and registers itself; with none registered (or once it is
// destroyed) there is no facade and the panels show nothing.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/ads/AdEnums.h"
#include "game/kit/ads/NativeAdData.h"
#include "game/kit/core/AdEventData.h"

namespace game {

class NativeAdHost {
 public:
  virtual ~NativeAdHost() = default;

  engine::Event<SupportedAdTypes> OnAdShow, OnAdHide;  // a full-screen ad comes and goes
  engine::Event<const AdEventData&> OnNativeLoaded, OnNativeLoadFailed;

  // Native content for a placement, or null.
  virtual std::shared_ptr<NativeAdData> GetNativeData(std::string position) = 0;
  // Registers a panel's views with the current native network.
  virtual void NativeAdRegisterObject(engine::SceneObject& object) = 0;

  // Registers the facade; `owner` must implement this interface.
  static void Register(engine::Component& owner);
  static NativeAdHost* Get();  // the registered facade, or null

 private:
  static inline engine::PerEngine<engine::Ref<engine::Component>> registered_;
};

inline void NativeAdHost::Register(engine::Component& owner) {
  if (dynamic_cast<NativeAdHost*>(&owner))
    registered_ = engine::Ref<engine::Component>(owner);
  else
    engine::console::error(owner.describe() + " is no native ad host; not registered");
}

inline NativeAdHost* NativeAdHost::Get() {
  return dynamic_cast<NativeAdHost*>(registered_.get().get());
}

}  // namespace game
