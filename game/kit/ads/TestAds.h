#pragma once
// The kit's test panel, drawn with the immediate-mode GUI: the consent question until
// consent is stored, then buttons for the facade's interstitial and banner, the consent
// switches and, on request, one button per network that has an ad.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

class TestAds : public engine::Component {
  ENGINE_TYPE(TestAds, engine::Component)

 public:
  static constexpr const char* kConsentQuestion =
      "Do you prefer random ads in your app or ads relevant to you? If you choose Random no "
      "personalized data will be collected. If you choose personal all data collected will be "
      "used only to serve ads relevant to you.";

  // Fields; the two sizes are the layout units W and H (a quarter of the screen's width
  // and a thirteenth of its height, set at wake).
  float buttonWidth = 0, buttonHeight = 0;
  std::int32_t nrOfButtons = 4;  // columns of the detail grid
  bool showDetails = false;
  bool bottom = true;

  void InterstitialClosed(const std::string& advertiser);
  void CompleteMethod(bool completed, const std::string& advertiser);

  // Hooks
  void awake() override;
  void start() override;
  void onGUI() override;

 private:
  void drawConsentQuestion();
  void drawTestPanel();
};

}  // namespace game
