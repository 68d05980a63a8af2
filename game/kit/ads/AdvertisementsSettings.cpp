// The ad settings in one table: each row names the asset key, the AdSettings field it is
// read into, the facade's copy of it and the remote value that may override that copy,
// with the override's rule. The asset reader, the facade's import and its remote
// overrides all walk it.
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "game/kit/ads/AdSettings.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"

namespace game {

namespace {

// How a remote value overrides the facade's copy. A text value always names a member of
// the copy's enumeration and overrides it when it does.
enum class Rule {
  None,      // no remote value
  Positive,  // when above 0
  Always,    // as it is
  Named,     // the enumeration member of that name
  WithTime,  // when the remote loading time is above 0
};

// Stands for an absent copy or remote member. Being a type of its own, it lets hasCopy and
// hasRemote tell at compile time which rows take part in a step.
struct NoField {};

// The three type parameters differ from row to row, so a visitor is compiled separately for each
// row type and can drop steps that make no sense for it.
template <class T, class Copy, class Remote>
struct Row {
  std::string_view name;  // the asset key
  // The pointer's type also decides which engine::read() call fromJson() makes for the row, so
  // changing a field's type in AdSettings needs no change here.
  T AdSettings::*field;
  Copy copy;      // the facade's member, or NoField
  Remote remote;  // the OrvRemoteConfig member, or NoField
  // A run-time value, unlike the row's types. Code that branches on it must therefore still
  // compile for every remote type that reaches the branch.
  Rule rule;
};

// Deduces the row's types from its arguments. A row with two arguments is only read from the
// asset, one with three is also copied into the facade, and one with five can be overridden by a
// remote value too.
template <class T, class Copy = NoField, class Remote = NoField>
constexpr Row<T, Copy, Remote> row(std::string_view name, T AdSettings::*field, Copy copy = {},
                                   Remote remote = {}, Rule rule = Rule::None) {
  return {name, field, copy, remote, rule};
}

using A = AdSettings;
using F = Advertisements;
using R = OrvRemoteConfig;

// In the asset reader's order.
const auto kRows = std::make_tuple(
    row("mediationSettings", &A::mediationSettings),
    row("advertiserSettings", &A::advertiserSettings), row("consentCanvas", &A::consentCanvas),
    row("consentPopup", &A::consentPopup),
    row("enableTestAllDevices", &A::enableTestAllDevices, &F::enableTestAllDevices),
    row("debugMode", &A::debugMode), row("debugLog", &A::debugLog), row("enableATT", &A::enableATT),
    row("useAdmobNativeAd", &A::useAdmobNativeAd), row("useMrecAd", &A::useMrecAd),
    row("useAmazonAd", &A::useAmazonAd), row("nativePopupText", &A::nativePopupText),
    row("externalFileUrl", &A::externalFileUrl),
    row("IntervalAppOpenFromStart", &A::IntervalAppOpenFromStart, &F::intervalAppOpenFromStart,
        &R::IntervalAppOpenFromStart, Rule::Positive),
    row("IntervalBetweenAppOpen", &A::IntervalBetweenAppOpen, &F::intervalBetweenAppOpen,
        &R::IntervalBetweenAppOpen, Rule::Positive),
    row("IntervalBetweenAppOpenInterstitial", &A::IntervalBetweenAppOpenInterstitial,
        &F::intervalBetweenAppOpenInterstitial, &R::IntervalBetweenAppOpenInterstitial,
        Rule::Positive),
    row("IntervalBetweenAppOpenRewarded", &A::IntervalBetweenAppOpenRewarded,
        &F::intervalBetweenAppOpenRewarded, &R::IntervalBetweenAppOpenRewarded, Rule::Positive),
    row("IntervalInterstitialFromStart", &A::IntervalInterstitialFromStart,
        &F::intervalInterstitialFromStart, &R::IntervalInterstitialFromStart, Rule::Positive),
    row("IntervalBetweenInterstitial", &A::IntervalBetweenInterstitial,
        &F::intervalBetweenInterstitial, &R::IntervalBetweenInterstitial, Rule::Positive),
    row("IntervalBetweenInterstitialRewarded", &A::IntervalBetweenInterstitialRewarded,
        &F::intervalBetweenInterstitialRewarded, &R::IntervalBetweenInterstitialRewarded,
        Rule::Positive),
    row("IntervalBetweenInterstitialAppOpen", &A::IntervalBetweenInterstitialAppOpen,
        &F::intervalBetweenInterstitialAppOpen, &R::IntervalBetweenInterstitialAppOpen,
        Rule::Positive),
    row("MaxRetryLoadAd", &A::MaxRetryLoadAd, &F::maxRetryLoadAd, &R::MaxRetryLoadAd,
        Rule::Positive),
    row("WaitAdditionRetryLoadAd", &A::WaitAdditionRetryLoadAd, &F::waitAdditionRetryLoadAd,
        &R::WaitAdditionRetryLoadAd, Rule::Positive),
    row("enableLoadingShow", &A::enableLoadingShow, &F::enableLoadingShow, &R::EnableShowLoadingAds,
        Rule::WithTime),
    row("timeLoadingShow", &A::timeLoadingShow, &F::timeLoadingShow, &R::TimeShowLoadingAds,
        Rule::Positive),
    row("disableAutoShowAppOpenWhenAppPause", &A::disableAutoShowAppOpenWhenAppPause,
        &F::disableAutoShowAppOpenWhenAppPause),
    row("bannerType", &A::bannerType, &F::adsBannerType, &R::BannerType, Rule::Named),
    row("bannerPosition", &A::bannerPosition, &F::adsBannerPosition, &R::BannerPosition,
        Rule::Named),
    row("useAdmobCollapsibleBanner", &A::useAdmobCollapsibleBanner, &F::useAdmobCollapsibleBanner,
        &R::UseCollapsibleBanner, Rule::Always),
    row("intervalCollapsibleBannerFromStart", &A::intervalCollapsibleBannerFromStart,
        &F::intervalCollapsibleBannerFromStart, &R::IntervalCollapsibleBannerFromStart,
        Rule::Positive),
    row("hideBannerWhenShowAppOpen", &A::hideBannerWhenShowAppOpen, &F::hideBannerWhenShowAppOpen,
        &R::HideBannerWhenShowAppOpen, Rule::Always),
    row("hideBannerWhenShowInterstitial", &A::hideBannerWhenShowInterstitial,
        &F::hideBannerWhenShowInterstitial, &R::HideBannerWhenShowInterstitial, Rule::Always),
    row("hideBannerWhenShowRewarded", &A::hideBannerWhenShowRewarded,
        &F::hideBannerWhenShowRewarded, &R::HideBannerWhenShowRewarded, Rule::Always),
    row("intervalBetweenCollapsibleBanner", &A::intervalBetweenCollapsibleBanner,
        &F::intervalBetweenCollapsibleBanner, &R::IntervalBetweenCollapsibleBanner, Rule::Positive),
    row("loadAdsType", &A::loadAdsType, &F::loadAdsType),
    row("appOpenLoadManual", &A::appOpenLoadManual, &F::appOpenLoadManual),
    row("rewardLoadManual", &A::rewardLoadManual, &F::rewardLoadManual),
    row("interLoadManual", &A::interLoadManual, &F::interLoadManual),
    row("mrecLoadManual", &A::mrecLoadManual, &F::mrecLoadManual),
    row("nativeLoadManual", &A::nativeLoadManual, &F::nativeLoadManual),
    row("enableAppLovinMediationsDebug", &A::enableAppLovinMediationsDebug,
        &F::enableAppLovinMediationsDebug),
    row("mrecPosition", &A::mrecPosition, &F::adsMrecPosition, &R::MrecPosition, Rule::Named),
    row("adAmazon", &A::adAmazon, &F::adAmazon));

template <class Visit>
void forEachRow(Visit&& visit) {
  // The comma fold visits the rows from left to right, so the table's order is the order of
  // reading, copying and overriding.
  std::apply([&](const auto&... rows) { (visit(rows), ...); }, kRows);
}

// Expects the bare row type: decltype(r) inside a visitor is a const reference, so callers strip
// it with std::decay_t first.
template <class Row>
constexpr bool hasCopy = !std::is_same_v<decltype(Row::copy), NoField>;
template <class Row>
constexpr bool hasRemote = !std::is_same_v<decltype(Row::remote), NoField>;

// Copies the asset's values into the facade.
void importInto(Advertisements& facade, const AdSettings& settings) {
  // Assigns without conditions, so running the import again puts the asset's values back over
  // earlier overrides and over changes made at run time.
  forEachRow([&](const auto& r) {
    // The test has to be if constexpr: for a row with NoField the assignment would not compile, as
    // NoField is no member pointer.
    if constexpr (hasCopy<std::decay_t<decltype(r)>>) facade.*(r.copy) = settings.*(r.field);
  });
}

// Overrides the facade's copies by the remote values, each by its row's rule.
void overrideFrom(Advertisements& facade, const OrvRemoteConfig& rc) {
  // Whatever a rule rejects keeps the value the facade already holds, which during an import is
  // the asset's. Nothing is reset here.
  forEachRow([&](const auto& r) {
    using Row = std::decay_t<decltype(r)>;
    if constexpr (hasRemote<Row>) {
      // A row with a remote member must also have a copy, otherwise this line does not compile.
      auto& copy = facade.*(r.copy);
      const auto& remote = rc.*(r.remote);
      using Copy = std::decay_t<decltype(copy)>;
      using Value = std::decay_t<decltype(remote)>;
      // The remote member's type picks this branch, not the row's rule. Named in the table
      // documents the row and is not tested here.
      if constexpr (std::is_same_v<Value, std::string>) {
        // A text that names no member of the copy's enumeration yields no value, and the copy
        // stays as it was.
        if (auto member = engine::enumFromName<Copy>(remote)) copy = *member;
      } else {
        // WithTime ties one setting to another. With TimeShowLoadingAds at 3, a remote
        // EnableShowLoadingAds of false switches the overlay off; with the time at 0 the same
        // false is ignored and the asset's choice stands.
        bool take =
            r.rule == Rule::Always || (r.rule == Rule::WithTime && rc.TimeShowLoadingAds > 0);
        // The comparison with 0 is compiled for numbers only. A bool can override through Always
        // or WithTime; Positive on a bool row would have no effect.
        if constexpr (!std::is_same_v<Value, bool>)
          take = take || (r.rule == Rule::Positive && remote > 0);
        // For a Positive row, a remote 0 or negative number ends here with take false: an asset
        // interval of 30 stays 30 against a remote 0 and becomes 45 against a remote 45.
        if (take) copy = remote;
      }
    }
  });
}

}  // namespace

// Starts from the initial values of AdSettings and hands each field to the reader under its row's
// key. A new setting needs a row in the table, or it is not read.
AdSettings AdSettings::fromJson(const engine::Json& json) {
  // Passed along with each read to name the data being read.
  constexpr std::string_view what = "AdSettingsData";
  AdSettings s;
  forEachRow([&](const auto& r) { engine::read(json, r.name, s.*(r.field), what); });
  return s;
}

void Advertisements::ImportAdSettings() {
  // The quiet lookup leaves the reporting of an absent asset to the error below.
  adSettings = engine::Engine::current().service<engine::Resources>().dataAsset<AdSettings>(
      kSettingsAsset, engine::Resources::IfAbsent::Quiet);
  // Without the asset the import stops before touching any setting, so the facade keeps the values
  // it had, debug and debugMode included.
  if (!adSettings) {
    engine::console::error(
        "===> Orv Ads Plugin is not properly configured. Go to OrvPlugins > Mobile Ads to set up "
        "the plugin. See the documentation");
    return;
  }
  const AdSettings& s = *adSettings;
  // Must come before the remote overrides, since it writes each copied field and would wipe them
  // out.
  importInto(*this, s);
  ApplyRemoteOverrides();
  // Has to follow the overrides, because a remote name can resolve to None. The asset's type then
  // returns; if that is None as well, the type remains None.
  if (adsBannerType == BannerType::None) adsBannerType = s.bannerType;
  // The two debug switches have no facade copy in the table because each is combined with a
  // project-wide constant. A true constant forces its switch to false, whatever the asset says.
  debug = !OrvCommonConst::DisableAllDebugLog.get() && s.debugLog;
  debugMode = !OrvCommonConst::DisableAllDebugMode.get() && s.debugMode;
}

// Works on the facade's present values, so it relies on ImportAdSettings() having copied the asset
// first. It returns without a change until the remote values are both fetched and imported.
void Advertisements::ApplyRemoteOverrides() {
  OrvFirebase::Instance();
  const OrvRemoteConfig* rc = OrvFirebase::RemoteConfig();
  // A stopped import leaves the remote fields at their initial values: none of them counts.
  if (!rc || !rc->IsFetchSuccess || !rc->IsAdsConfigImported) return;
  overrideFrom(*this, *rc);
}

}  // namespace game
