/*
 * Loads the ad configuration from JSON into plain records and answers lookups on it. Each fromJson
 * starts from a default record and reads one key per member, passing `what` along to every read.
 * AdSettings finds a network's setup or mediation entry by its enum value, and MediationSettings
 * maps an ad format to one of six optional slots through a single switch. Lookups that find
 * nothing give null, except orderFor, which gives 0.
 */
#include "game/kit/ads/AdSettings.h"

#include "engine/core/EnumInfo.h"
#include "engine/json/Json.h"

namespace game {

// The key texts here and in the other readers are the stored format, so renaming a member must
// leave its key alone.
AdvertiserId AdvertiserId::fromJson(const engine::Json& json, const std::string& what) {
  AdvertiserId a;
  engine::read(json, "id", a.id, what);
  engine::read(json, "displayName", a.displayName, what);
  engine::read(json, "notRequired", a.notRequired, what);
  return a;
}

// The six ids and the six flags follow the same order: banner, interstitial, rewarded, app open,
// native, MREC. Within each group the types are alike, so swapped arguments compile without an
// error. `enabled` and `directedForChildren` are not parameters and keep their defaults.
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
  PlatformSettings p;
  engine::read(json, "platform", p.platform, what);
  engine::read(json, "enabled", p.enabled, what);
  engine::read(json, "appId", p.appId, what);
  engine::read(json, "idBanner", p.idBanner, what);
  engine::read(json, "idInterstitial", p.idInterstitial, what);
  engine::read(json, "idRewarded", p.idRewarded, what);
  engine::read(json, "idAppOpen", p.idAppOpen, what);
  engine::read(json, "idNative", p.idNative, what);
  engine::read(json, "idMrec", p.idMrec, what);
  engine::read(json, "hasBanner", p.hasBanner, what);
  engine::read(json, "hasInterstitial", p.hasInterstitial, what);
  engine::read(json, "hasRewarded", p.hasRewarded, what);
  engine::read(json, "hasAppOpen", p.hasAppOpen, what);
  engine::read(json, "hasNative", p.hasNative, what);
  engine::read(json, "hasMrec", p.hasMrec, what);
  engine::read(json, "directedForChildren", p.directedForChildren, what);
  return p;
}

// The first Android entry wins, whether or not it is enabled. The pointer leads into the caller's
// vector and goes stale if that vector reallocates or is destroyed; null means there is no such
// entry.
const PlatformSettings* androidSettings(const std::vector<PlatformSettings>& platforms) {
  for (const PlatformSettings& p : platforms)
    if (p.platform == SupportedPlatforms::Android) return &p;
  return nullptr;
}

AdvertiserSettings AdvertiserSettings::fromJson(const engine::Json& json, const std::string& what) {
  AdvertiserSettings a;
  engine::read(json, "advertiser", a.advertiser, what);
  engine::read(json, "useSDK", a.useSDK, what);
  engine::read(json, "useGDPR", a.useGDPR, what);
  engine::read(json, "preprocessorDirective", a.preprocessorDirective, what);
  engine::read(json, "sdkLink", a.sdkLink, what);
  engine::read(json, "platformSettings", a.platformSettings, what);
  return a;
}

AdTypeSettings AdTypeSettings::fromJson(const engine::Json& json, const std::string& what) {
  AdTypeSettings t;
  engine::read(json, "adType", t.adType, what);
  engine::read(json, "order", t.order, what);
  return t;
}

// The name is derived from the enum value, so the two agree from the start. Any of the six
// settings may be null, which the accessors below allow for.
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

// Returns the address of the slot, not its content, so setOrder can fill an empty one. Null means
// the format has no slot, while a pointer to a null shared_ptr means the slot is still empty. A
// new ad format needs its case here, and the accessors below then pick it up.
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
  // The cast only lets a const method reuse the switch; nothing is written through it. The result
  // shares the stored object, so a change made through it shows up in these settings.
  auto* s = const_cast<MediationSettings*>(this)->slot(type);
  return s ? *s : nullptr;
}

int MediationSettings::orderFor(SupportedAdTypes type) const {
  auto s = settingsFor(type);
  // An order of 0 can mean either an empty slot or a stored 0; settingsFor tells them apart.
  return s ? s->order : 0;
}

// Creates the format's settings on first use. On an empty record, setOrder(Rewarded, 2) fills the
// rewarded slot and orderFor(Rewarded) then gives 2, while a call with None changes nothing.
void MediationSettings::setOrder(SupportedAdTypes type, int order) {
  auto* s = slot(type);
  if (!s) return;
  if (!*s) *s = std::make_shared<AdTypeSettings>(type);
  (*s)->adType = type;
  (*s)->order = order;
}

MediationSettings MediationSettings::fromJson(const engine::Json& json, const std::string& what) {
  MediationSettings m;
  // Must be read before the name on the next line, which is derived from it rather than loaded.
  engine::read(json, "advertiser", m.advertiser, what);
  m.advertiserName = std::string(engine::enumName(m.advertiser));  // always the member name
  engine::read(json, "bannerSettings", m.bannerSettings, what);
  engine::read(json, "interstitialSettings", m.interstitialSettings, what);
  engine::read(json, "rewardedSettings", m.rewardedSettings, what);
  engine::read(json, "appOpenSettings", m.appOpenSettings, what);
  engine::read(json, "nativeSettings", m.nativeSettings, what);
  engine::read(json, "mrecSettings", m.mrecSettings, what);
  return m;
}

// These keys use lower case with underscores, unlike the other records.
AdAmazon AdAmazon::fromJson(const engine::Json& json, const std::string& what) {
  AdAmazon a;
  engine::read(json, "use_inter_static", a.use_inter_static, what);
  engine::read(json, "sdk_key", a.sdk_key, what);
  engine::read(json, "banner_tablet_id", a.banner_tablet_id, what);
  engine::read(json, "banner_mobile_id", a.banner_mobile_id, what);
  engine::read(json, "inter_static_id", a.inter_static_id, what);
  engine::read(json, "inter_video_id", a.inter_video_id, what);
  engine::read(json, "rewarded_id", a.rewarded_id, what);
  return a;
}

// Skips null entries and takes the first match, so a second entry for the same network is never
// reached. The caller shares ownership of the result.
std::shared_ptr<MediationSettings> AdSettings::GetAdvertiserSettings(
    SupportedAdvertisers advertiser) const {
  for (const auto& m : mediationSettings)
    if (m && m->advertiser == advertiser) return m;
  return nullptr;
}

// Unlike GetAdvertiserSettings, this gives a plain pointer into the list, which stays good only
// while the list is neither changed nor destroyed.
const AdvertiserSettings* AdSettings::GetSetup(SupportedAdvertisers advertiser) const {
  for (const auto& a : advertiserSettings)
    if (a.advertiser == advertiser) return &a;
  return nullptr;
}

const std::vector<PlatformSettings>* AdSettings::GetPlaftormSettings(
    SupportedAdvertisers advertiser) const {
  const AdvertiserSettings* a = GetSetup(advertiser);
  // Null means the network has no setup at all; a setup without platforms gives an empty list
  // instead.
  return a ? &a->platformSettings : nullptr;
}

}  // namespace game
