#pragma once
// The kit's sample of a product's ad set-up: it starts the services hub and, once remote
// configuration is done, the ad facade; it sends every ad event to analytics, keeps the
// sample's own coin count and offers the ad requests its screen's buttons call.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/ads/AdPaidData.h"

namespace game {

class Implementation : public engine::Component {
  ENGINE_TYPE_METHODS(Implementation, engine::Component)

 public:
  static constexpr std::int32_t kRewardCoins = 100;

  // Fields (set in the scene)
  std::int32_t coins = 0;  // the sample's own, not the game's balance
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Button> intersttialButton, rewardedButton, appOpenButton;

  // Operations (the screen's buttons)
  void InitAdEvents();  // one handler per ad event and one for the paid event; once
  void HandlePaidImpress(const std::string& platform, const std::string& adType,
                         const AdPaidData& paidData);
  void ShawBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedVideo();
  void ShowAppOpen();
  void CompleteMethod(bool completed);

  // Hooks
  void awake() override;
  void start() override;
  void update() override;

 private:
  void showCoins();
  bool eventsJoined_ = false;
};

}  // namespace game
