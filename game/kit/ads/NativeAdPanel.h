#pragma once
// Shows one native ad inside a container of the scene: image, icon, AdChoices logo,
// headline, advertiser, rating and call to action. It fetches content from the ad
// facade under its own placement, hides while a full-screen ad is on screen and comes
// back after it, and can keep the banner away while its ad shows (through the game's
// ad controller, IGameAdController).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/kit/ads/NativeAdData.h"
#include "game/kit/core/AdEventData.h"

namespace game {

class NativeAdPanel : public engine::Component {
  ENGINE_TYPE(NativeAdPanel, engine::Component)

 public:
  static constexpr const char* kDefaultCallToAction = "INSTALL";

  // Fields (set in the scene)
  std::string AdsPosition;  // placement passed with each content request
  bool showDefaultWhileNull = false;
  bool disableBannerWhileShow = false;
  engine::Ref<engine::SceneObject> ContainerObj;
  engine::Ref<engine::SceneObject> ContainerDefaultNull;  // optional placeholder
  engine::Ref<engine::RawImage> ContentImage;             // optional
  engine::Ref<engine::RawImage> IconLogoImage;            // optional
  engine::Ref<engine::RawImage> IconAdChoicesImage;       // optional
  engine::Ref<engine::Text> HeadLineText;                 // optional
  engine::Ref<engine::Text> CallToActionText;             // optional
  engine::Ref<engine::Text> AdvertiserText;               // optional
  engine::Ref<engine::Text> RatingText;                   // optional; its parent is the rating row
  engine::Ref<engine::Animator> animator;                 // optional
  std::vector<std::string> ListAnim;                      // entrance states, one picked per show
  std::shared_ptr<NativeAdData> currentData;              // kept across disabling
  bool isAddListNativeAdd = false;                        // listed with the game's ad controller

  // Operations
  void HandleNativeAdLoaded(const AdEventData& data);
  void HandleNativeAdLoadFailed(const AdEventData& data);
  void setContainerDefaultNull(bool show);
  void Init();  // puts currentData on screen
  void PlayAnim();
  void OnShow();
  void Hide();
  void OnHide() { Hide(); }
  // False while the container shows and the panel keeps the banner away.
  bool checkIsShowingNativeAd() const;
  void defaultInteract();  // the app's store page

  // Hooks
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void registerWithController();
  engine::Ref<NativeAdPanel> self() { return engine::Ref<NativeAdPanel>(this); }

  engine::Event<>::Token showToken_ = 0, hideToken_ = 0, loadedToken_ = 0, failedToken_ = 0;
};

}  // namespace game
