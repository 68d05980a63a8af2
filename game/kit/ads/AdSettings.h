#pragma once
// The ad settings asset "AdSettingsData" and its nested records. Fields the asset
// leaves out keep the defaults below; a field of the wrong type keeps its default with
// one console line.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/json/JsonFwd.h"
#include "game/kit/ads/AdEnums.h"

namespace game {

// One app or unit id of a network.
struct AdvertiserId {
  std::string id;
  std::string displayName;
  bool notRequired = true;

  AdvertiserId() = default;
  explicit AdvertiserId(std::string name) : displayName(std::move(name)), notRequired(false) {}
  static AdvertiserId fromJson(const engine::Json& json, const std::string& what);
};

// One network's ids on one platform; only the Android entry is looked up.
struct PlatformSettings {
  SupportedPlatforms platform = SupportedPlatforms::Android;
  bool enabled = false;
  AdvertiserId appId, idBanner, idInterstitial, idRewarded, idAppOpen, idNative, idMrec;
  bool hasBanner = false, hasInterstitial = false, hasRewarded = false, hasAppOpen = false,
       hasNative = false, hasMrec = false;
  bool directedForChildren = false;

  PlatformSettings() = default;
  PlatformSettings(SupportedPlatforms platform, AdvertiserId appId, AdvertiserId idBanner,
                   AdvertiserId idInterstitial, AdvertiserId idRewarded, AdvertiserId idAppOpen,
                   AdvertiserId idNative, AdvertiserId idMrec, bool hasBanner, bool hasInterstitial,
                   bool hasRewarded, bool hasAppOpen, bool hasNative, bool hasMrec);
  static PlatformSettings fromJson(const engine::Json& json, const std::string& what);
};

// The first Android entry of a network's platform settings, or null.
const PlatformSettings* androidSettings(const std::vector<PlatformSettings>& platforms);

// One network's set-up switches.
struct AdvertiserSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  bool useSDK = false;   // set up at start
  bool useGDPR = false;  // takes part in the consent gate
  std::string preprocessorDirective;
  std::string sdkLink;
  std::vector<PlatformSettings> platformSettings;

  AdvertiserSettings() = default;
  AdvertiserSettings(SupportedAdvertisers advertiser, std::string sdkLink,
                     std::string preprocessorDirective)
      : advertiser(advertiser),
        preprocessorDirective(std::move(preprocessorDirective)),
        sdkLink(std::move(sdkLink)) {}
  static AdvertiserSettings fromJson(const engine::Json& json, const std::string& what);
};

// One network's rank for one format: 0 leaves it out, others sort lower first.
struct AdTypeSettings {
  SupportedAdTypes adType = SupportedAdTypes::None;
  int order = 0;

  AdTypeSettings() = default;
  explicit AdTypeSettings(SupportedAdTypes type) : adType(type) {}
  int Order() const { return order; }
  void Order(int value) { order = value; }
  static AdTypeSettings fromJson(const engine::Json& json, const std::string& what);
};

// One network's waterfall ranks. Copies share the six AdTypeSettings, so an order
// changed through one is changed for all.
struct MediationSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  std::string advertiserName = "Admob";
  std::shared_ptr<AdTypeSettings> bannerSettings, interstitialSettings, rewardedSettings,
      appOpenSettings, nativeSettings, mrecSettings;

  MediationSettings() = default;
  // The network alone: the six settings are absent.
  explicit MediationSettings(SupportedAdvertisers advertiser)
      : advertiser(advertiser), advertiserName(engine::enumName(advertiser)) {}
  MediationSettings(SupportedAdvertisers advertiser, std::shared_ptr<AdTypeSettings> banner,
                    std::shared_ptr<AdTypeSettings> interstitial,
                    std::shared_ptr<AdTypeSettings> rewarded,
                    std::shared_ptr<AdTypeSettings> appOpen, std::shared_ptr<AdTypeSettings> native,
                    std::shared_ptr<AdTypeSettings> mrec);
  SupportedAdvertisers GetAdvertiser() const { return advertiser; }

  // The settings of a format (null for None or when absent).
  std::shared_ptr<AdTypeSettings> settingsFor(SupportedAdTypes type) const;
  // Its order; absent settings count as 0.
  int orderFor(SupportedAdTypes type) const;
  // Writes a format's order, making its settings when they are absent.
  void setOrder(SupportedAdTypes type, int order);
  static MediationSettings fromJson(const engine::Json& json, const std::string& what);

 private:
  std::shared_ptr<AdTypeSettings>* slot(SupportedAdTypes type);
};

// Carried as data only.
struct AdAmazon {
  bool use_inter_static = true;
  std::string sdk_key, banner_tablet_id, banner_mobile_id, inter_static_id, inter_video_id,
      rewarded_id;
  static AdAmazon fromJson(const engine::Json& json, const std::string& what);
};

struct AdTypeOrder {};

struct CustomAdsUnit {
  std::string BannerId, InterstitialId, RewardVideoId, AppOpenId, NativeAdId, MrecId;
};

struct AdSettings {
  std::vector<std::shared_ptr<MediationSettings>> mediationSettings;
  std::vector<AdvertiserSettings> advertiserSettings;
  engine::Template consentCanvas;  // canvas made for the kit's own consent popup
  engine::Template consentPopup;   // popup carrying a ConsentPopup component
  bool enableTestAllDevices = false;
  bool debugMode = false;
  bool debugLog = false;
  bool enableATT = false;
  bool useAdmobNativeAd = false;
  bool useMrecAd = false;
  bool useAmazonAd = false;
  std::string nativePopupText =
      "We will use your data to provide a better and personalized ad experience.";
  std::string externalFileUrl = "Paste your external config file url here";
  float IntervalAppOpenFromStart = 5.0f;
  float IntervalBetweenAppOpen = 5.0f;
  float IntervalBetweenAppOpenInterstitial = 5.0f;
  float IntervalBetweenAppOpenRewarded = 5.0f;
  float IntervalInterstitialFromStart = 5.0f;
  float IntervalBetweenInterstitial = 5.0f;
  float IntervalBetweenInterstitialRewarded = 5.0f;
  float IntervalBetweenInterstitialAppOpen = 5.0f;
  int MaxRetryLoadAd = 10;
  float WaitAdditionRetryLoadAd = 0;
  bool enableLoadingShow = true;
  float timeLoadingShow = 1.0f;
  bool disableAutoShowAppOpenWhenAppPause = false;
  BannerType bannerType = BannerType::Adaptive;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  bool useAdmobCollapsibleBanner = false;
  float intervalCollapsibleBannerFromStart = 0;
  bool hideBannerWhenShowAppOpen = false;
  bool hideBannerWhenShowInterstitial = false;
  bool hideBannerWhenShowRewarded = false;
  float intervalBetweenCollapsibleBanner = 5.0f;
  LoadAdsType loadAdsType = LoadAdsType::Automatic;
  bool appOpenLoadManual = false;
  bool rewardLoadManual = false;
  bool interLoadManual = false;
  bool mrecLoadManual = false;
  bool nativeLoadManual = false;
  bool enableAppLovinMediationsDebug = false;
  MrecPosition mrecPosition = MrecPosition::BottomCenter;
  AdAmazon adAmazon;

  // The first mediation entry of that network, or null.
  std::shared_ptr<MediationSettings> GetAdvertiserSettings(SupportedAdvertisers advertiser) const;
  // The platform list of the first set-up entry of that network, or null.
  const std::vector<PlatformSettings>* GetPlaftormSettings(SupportedAdvertisers advertiser) const;
  // The first set-up entry of that network, or null.
  const AdvertiserSettings* GetSetup(SupportedAdvertisers advertiser) const;

  // Reads the fields through the settings table (AdvertisementsSettings.cpp).
  static AdSettings fromJson(const engine::Json& json);
};

}  // namespace game
