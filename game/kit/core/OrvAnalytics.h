#pragma once
// Analytics dispatch: every event goes to Firebase Analytics while Firebase is usable
// and to the attribution sink in every case; nothing is sent while analytics is off.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "game/kit/core/UserActiveData.h"

namespace game {

class OrvAnalytics : public engine::Component {
  ENGINE_TYPE(OrvAnalytics, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<OrvAnalytics>> instance;

  // Fields (set by the services hub)
  bool IsFirebaseInitialized = false;  // send to Firebase Analytics
  bool EnableAnalytics = false;        // master switch for both destinations
  bool EnableDebug = false;            // debug lines
  std::vector<std::int32_t> campaignValidArray{1, 3, 8, 10, 15, 20};
  std::vector<std::int32_t> campaignDayValid{1, 2, 3, 4, 5, 6, 7};
  std::vector<std::int32_t> campaignSessionValid{1, 2, 3, 4, 5};
  // The hub's activity record, read for "day" and "session" when an event is sent.
  std::shared_ptr<const UserActiveData> userActiveData;

  static OrvAnalytics* Instance();  // the registered component, or none

  // Catalogue
  // "spend_virtual_currency" with day, session, value, virtual_currency_name, item_name.
  void SpendVirtualCurrency(std::int64_t value, std::string_view currencyName,
                            std::string_view itemName);

  // Hooks
  void awake() override;
};

}  // namespace game
