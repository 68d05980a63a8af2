#include "game/kit/ads/AdSettings.h"

#include "engine/core/Console.h"

namespace game {

namespace {

// Reads the members of one asset record; a member of the wrong type keeps the field's
// default with one line naming it.
class Reader {
 public:
  Reader(const engine::Json& json, std::string what) : json_(json), what_(std::move(what)) {}

  const engine::Json* node(const char* key) const { return engine::member(json_, key); }
  std::string path(const char* key) const { return what_ + "." + key; }

  void read(const char* key, bool& field) const {
    if (const auto* n = node(key)) {
      if (n->is_boolean())
        field = n->get<bool>();
      else
        wrong(key, *n, "true or false");
    }
  }
  void read(const char* key, float& field) const {
    if (const auto* n = node(key)) {
      if (n->is_number())
        field = engine::asFloat(*n, field);
      else
        wrong(key, *n, "a number");
    }
  }
  void read(const char* key, int& field) const {
    if (const auto* n = node(key)) {
      if (n->is_number())
        field = engine::asInt(*n, field);
      else
        wrong(key, *n, "a number");
    }
  }
  void read(const char* key, std::string& field) const {
    if (const auto* n = node(key)) {
      if (n->is_string())
        field = n->get<std::string>();
      else
        wrong(key, *n, "a text");
    }
  }
  // A template slot: a template name, or null for none.
  void read(const char* key, engine::Template& field) const {
    if (const auto* n = node(key)) {
      if (n->is_string())
        field.name = n->get<std::string>();
      else if (!n->is_null())
        wrong(key, *n, "a template name");
    }
  }
  template <engine::NamedEnum E>
  void read(const char* key, E& field) const {
    field = engine::enumFromJson(node(key), field, path(key));
  }
  // A nested record; absent keeps the default quietly.
  template <class T>
  void record(const char* key, T& field) const {
    if (const auto* n = node(key)) {
      if (n->is_object())
        field = T::fromJson(*n, path(key));
      else
        wrong(key, *n, "a record");
    }
  }
  template <class T, class Add>
  void list(const char* key, Add add) const {
    const auto* n = node(key);
    if (!n) return;
    if (!n->is_array()) {
      wrong(key, *n, "a list");
      return;
    }
    for (std::size_t i = 0; i < n->size(); ++i) {
      std::string at = path(key) + "[" + std::to_string(i) + "]";
      if ((*n)[i].is_object())
        add(T::fromJson((*n)[i], at));
      else
        engine::console::warning(at + ": " + engine::dump((*n)[i]) + " is not a record; skipped");
    }
  }

 private:
  void wrong(const char* key, const engine::Json& n, const char* kind) const {
    engine::console::warning(path(key) + ": " + engine::dump(n) + " is not " + kind +
                             "; the default is kept");
  }
  const engine::Json& json_;
  std::string what_;
};

std::shared_ptr<AdTypeSettings> typeSettings(const Reader& r, const char* key) {
  const auto* n = r.node(key);
  if (!n || n->is_null()) return nullptr;
  if (!n->is_object()) {
    engine::console::warning(r.path(key) + ": " + engine::dump(*n) + " is not a record; absent");
    return nullptr;
  }
  return std::make_shared<AdTypeSettings>(AdTypeSettings::fromJson(*n, r.path(key)));
}

}  // namespace

AdvertiserId AdvertiserId::fromJson(const engine::Json& json, const std::string& what) {
  Reader r(json, what);
  AdvertiserId a;
  r.read("id", a.id);
  r.read("displayName", a.displayName);
  r.read("notRequired", a.notRequired);
  return a;
}

PlatformSettings::PlatformSettings(SupportedPlatforms platform, AdvertiserId appId,
                                   AdvertiserId idBanner, AdvertiserId idInterstitial,
                                   AdvertiserId idRewarded, AdvertiserId idAppOpen,
                                   AdvertiserId idNative, AdvertiserId idMrec, bool hasBanner,
                                   bool hasInterstitial, bool hasRewarded, bool hasAppOpen,
                                   bool hasNative, bool hasMrec)
    : platform(platform),
      appId(std::move(appId)),
      idBanner(std::move(idBanner)),
      idInterstitial(std::move(idInterstitial)),
      idRewarded(std::move(idRewarded)),
      idAppOpen(std::move(idAppOpen)),
      idNative(std::move(idNative)),
      idMrec(std::move(idMrec)),
      hasBanner(hasBanner),
      hasInterstitial(hasInterstitial),
      hasRewarded(hasRewarded),
      hasAppOpen(hasAppOpen),
      hasNative(hasNative),
      hasMrec(hasMrec) {}

PlatformSettings PlatformSettings::fromJson(const engine::Json& json, const std::string& what) {
  Reader r(json, what);
  PlatformSettings p;
  r.read("platform", p.platform);
  r.read("enabled", p.enabled);
  r.record("appId", p.appId);
  r.record("idBanner", p.idBanner);
  r.record("idInterstitial", p.idInterstitial);
  r.record("idRewarded", p.idRewarded);
  r.record("idAppOpen", p.idAppOpen);
  r.record("idNative", p.idNative);
  r.record("idMrec", p.idMrec);
  r.read("hasBanner", p.hasBanner);
  r.read("hasInterstitial", p.hasInterstitial);
  r.read("hasRewarded", p.hasRewarded);
  r.read("hasAppOpen", p.hasAppOpen);
  r.read("hasNative", p.hasNative);
  r.read("hasMrec", p.hasMrec);
  r.read("directedForChildren", p.directedForChildren);
  return p;
}

AdvertiserSettings AdvertiserSettings::fromJson(const engine::Json& json, const std::string& what) {
  Reader r(json, what);
  AdvertiserSettings a;
  r.read("advertiser", a.advertiser);
  r.read("useSDK", a.useSDK);
  r.read("useGDPR", a.useGDPR);
  r.read("preprocessorDirective", a.preprocessorDirective);
  r.read("sdkLink", a.sdkLink);
  r.list<PlatformSettings>("platformSettings",
                           [&](PlatformSettings p) { a.platformSettings.push_back(std::move(p)); });
  return a;
}

AdTypeSettings AdTypeSettings::fromJson(const engine::Json& json, const std::string& what) {
  Reader r(json, what);
  AdTypeSettings t;
  r.read("adType", t.adType);
  r.read("order", t.order);
  return t;
}

MediationSettings::MediationSettings(SupportedAdvertisers advertiser,
                                     std::shared_ptr<AdTypeSettings> banner,
                                     std::shared_ptr<AdTypeSettings> interstitial,
                                     std::shared_ptr<AdTypeSettings> rewarded,
                                     std::shared_ptr<AdTypeSettings> appOpen,
                                     std::shared_ptr<AdTypeSettings> native,
                                     std::shared_ptr<AdTypeSettings> mrec)
    : advertiser(advertiser),
      advertiserName(engine::enumName(advertiser)),
      bannerSettings(std::move(banner)),
      interstitialSettings(std::move(interstitial)),
      rewardedSettings(std::move(rewarded)),
      appOpenSettings(std::move(appOpen)),
      nativeSettings(std::move(native)),
      mrecSettings(std::move(mrec)) {}

std::shared_ptr<AdTypeSettings>* MediationSettings::slot(SupportedAdTypes type) {
  switch (type) {
    case SupportedAdTypes::Banner:
      return &bannerSettings;
    case SupportedAdTypes::Interstitial:
      return &interstitialSettings;
    case SupportedAdTypes::Rewarded:
      return &rewardedSettings;
    case SupportedAdTypes::AppOpen:
      return &appOpenSettings;
    case SupportedAdTypes::Native:
      return &nativeSettings;
    case SupportedAdTypes::MREC:
      return &mrecSettings;
    case SupportedAdTypes::None:
      break;
  }
  return nullptr;
}

std::shared_ptr<AdTypeSettings> MediationSettings::settingsFor(SupportedAdTypes type) const {
  auto* s = const_cast<MediationSettings*>(this)->slot(type);
  return s ? *s : nullptr;
}

int MediationSettings::orderFor(SupportedAdTypes type) const {
  auto s = settingsFor(type);
  return s ? s->order : 0;
}

void MediationSettings::setOrder(SupportedAdTypes type, int order) {
  auto* s = slot(type);
  if (!s) return;
  if (!*s) *s = std::make_shared<AdTypeSettings>(type);
  (*s)->adType = type;
  (*s)->order = order;
}

MediationSettings MediationSettings::fromJson(const engine::Json& json, const std::string& what) {
  Reader r(json, what);
  MediationSettings m;
  r.read("advertiser", m.advertiser);
  m.advertiserName = std::string(engine::enumName(m.advertiser));  // always the member name
  m.bannerSettings = typeSettings(r, "bannerSettings");
  m.interstitialSettings = typeSettings(r, "interstitialSettings");
  m.rewardedSettings = typeSettings(r, "rewardedSettings");
  m.appOpenSettings = typeSettings(r, "appOpenSettings");
  m.nativeSettings = typeSettings(r, "nativeSettings");
  m.mrecSettings = typeSettings(r, "mrecSettings");
  return m;
}

AdAmazon AdAmazon::fromJson(const engine::Json& json, const std::string& what) {
  Reader r(json, what);
  AdAmazon a;
  r.read("use_inter_static", a.use_inter_static);
  r.read("sdk_key", a.sdk_key);
  r.read("banner_tablet_id", a.banner_tablet_id);
  r.read("banner_mobile_id", a.banner_mobile_id);
  r.read("inter_static_id", a.inter_static_id);
  r.read("inter_video_id", a.inter_video_id);
  r.read("rewarded_id", a.rewarded_id);
  return a;
}

std::shared_ptr<MediationSettings> AdSettings::GetAdvertiserSettings(
    SupportedAdvertisers advertiser) const {
  for (const auto& m : mediationSettings)
    if (m && m->advertiser == advertiser) return m;
  return nullptr;
}

const AdvertiserSettings* AdSettings::GetSetup(SupportedAdvertisers advertiser) const {
  for (const auto& a : advertiserSettings)
    if (a.advertiser == advertiser) return &a;
  return nullptr;
}

const std::vector<PlatformSettings>* AdSettings::GetPlaftormSettings(
    SupportedAdvertisers advertiser) const {
  const AdvertiserSettings* a = GetSetup(advertiser);
  return a ? &a->platformSettings : nullptr;
}

AdSettings AdSettings::fromJson(const engine::Json& json) {
  Reader r(json, "AdSettingsData");
  AdSettings s;
  r.list<MediationSettings>("mediationSettings", [&](MediationSettings m) {
    s.mediationSettings.push_back(std::make_shared<MediationSettings>(std::move(m)));
  });
  r.list<AdvertiserSettings>("advertiserSettings", [&](AdvertiserSettings a) {
    s.advertiserSettings.push_back(std::move(a));
  });
  r.read("consentCanvas", s.consentCanvas);
  r.read("consentPopup", s.consentPopup);
  r.read("enableTestAllDevices", s.enableTestAllDevices);
  r.read("debugMode", s.debugMode);
  r.read("debugLog", s.debugLog);
  r.read("enableATT", s.enableATT);
  r.read("useAdmobNativeAd", s.useAdmobNativeAd);
  r.read("useMrecAd", s.useMrecAd);
  r.read("useAmazonAd", s.useAmazonAd);
  r.read("nativePopupText", s.nativePopupText);
  r.read("externalFileUrl", s.externalFileUrl);
  r.read("IntervalAppOpenFromStart", s.IntervalAppOpenFromStart);
  r.read("IntervalBetweenAppOpen", s.IntervalBetweenAppOpen);
  r.read("IntervalBetweenAppOpenInterstitial", s.IntervalBetweenAppOpenInterstitial);
  r.read("IntervalBetweenAppOpenRewarded", s.IntervalBetweenAppOpenRewarded);
  r.read("IntervalInterstitialFromStart", s.IntervalInterstitialFromStart);
  r.read("IntervalBetweenInterstitial", s.IntervalBetweenInterstitial);
  r.read("IntervalBetweenInterstitialRewarded", s.IntervalBetweenInterstitialRewarded);
  r.read("IntervalBetweenInterstitialAppOpen", s.IntervalBetweenInterstitialAppOpen);
  r.read("MaxRetryLoadAd", s.MaxRetryLoadAd);
  r.read("WaitAdditionRetryLoadAd", s.WaitAdditionRetryLoadAd);
  r.read("enableLoadingShow", s.enableLoadingShow);
  r.read("timeLoadingShow", s.timeLoadingShow);
  r.read("disableAutoShowAppOpenWhenAppPause", s.disableAutoShowAppOpenWhenAppPause);
  r.read("bannerType", s.bannerType);
  r.read("bannerPosition", s.bannerPosition);
  r.read("useAdmobCollapsibleBanner", s.useAdmobCollapsibleBanner);
  r.read("intervalCollapsibleBannerFromStart", s.intervalCollapsibleBannerFromStart);
  r.read("hideBannerWhenShowAppOpen", s.hideBannerWhenShowAppOpen);
  r.read("hideBannerWhenShowInterstitial", s.hideBannerWhenShowInterstitial);
  r.read("hideBannerWhenShowRewarded", s.hideBannerWhenShowRewarded);
  r.read("intervalBetweenCollapsibleBanner", s.intervalBetweenCollapsibleBanner);
  r.read("loadAdsType", s.loadAdsType);
  r.read("appOpenLoadManual", s.appOpenLoadManual);
  r.read("rewardLoadManual", s.rewardLoadManual);
  r.read("interLoadManual", s.interLoadManual);
  r.read("mrecLoadManual", s.mrecLoadManual);
  r.read("nativeLoadManual", s.nativeLoadManual);
  r.read("enableAppLovinMediationsDebug", s.enableAppLovinMediationsDebug);
  r.read("mrecPosition", s.mrecPosition);
  r.record("adAmazon", s.adAmazon);
  return s;
}

}  // namespace game
