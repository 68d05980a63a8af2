#pragma once
// The ad mediation's enumerations. Member names are texts on the wire: a network's
// name in events, analytics and remote order lists, a format's name in the paid
// booking, and the consent storage keys.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(SupportedAdTypes, None, Banner, Interstitial, Rewarded, AppOpen, Native, MREC)
NAMED_ENUM(SupportedAdvertisers, Admob, AppLovin)
// A stored consent: 1 accept, 2 deny; a missing key is Unset. Other stored values pass
// on as they are.
NAMED_ENUM(UserConsent, Unset, Accept, Deny)
NAMED_ENUM(BannerType, None, Banner, SmartBanner, Adaptive)
NAMED_ENUM(BannerPosition, Top, Bottom)
NAMED_ENUM(MrecPosition, BottomCenter, TopCenter, TopLeft, TopRight, BottomLeft, BottomRight,
           Centered, CenterLeft, CenterRight)
NAMED_ENUM(LoadAdsType, Automatic, Manual)
NAMED_ENUM(NativeAdComponentType, Image, Icon, AdChoices, HeadlineText, BodyText, AdvertiserText,
           CTA, Store, Price)
NAMED_ENUM(SupportedPlatforms, Android, iOS, Windows)
NAMED_ENUM(MediationTypes, Order, Weight)
// The first two are the consent storage keys; the others name build switches.
NAMED_ENUM(MobileAdsConstants, UserConsent, CcpaConsent, USE_ADMOB, USE_NATIVE_AD, USE_MREC_AD,
           USE_AMAZON_AD, USE_APPLOVIN, USE_ATT)

// The consent storage keys, "UserConsent" (GDPR) and "CcpaConsent" (CCPA).
inline std::string consentKey(MobileAdsConstants key) {
  return std::string(engine::enumName(key));
}

}  // namespace game
