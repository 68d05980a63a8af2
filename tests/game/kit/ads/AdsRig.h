/*
 * Runs the real Advertisements facade on two fake networks, so tests can check which network it
 * asks and in what order. The rig registers a factory for each network; start writes the settings,
 * stores the consent and initializes the facade, which gets its adapters from those factories.
 * Both adapters write to the rig's one log, which keeps their calls in a common order. A test sets
 * readiness flags to steer the facade and ends a pending ad by calling the callback that the
 * adapter kept.
 */
#pragma once
// Scripted network adapters and a facade fixture for the ad mediation tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/ads/ICustomAds.h"
#include "game/kit/core/KitWorld.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/OrvCommonPopupLoading.h"

namespace game::testing {

// An adapter whose readiness and answers the test sets, and that records each call as
// "<network>.<call>" in a log shared by both networks.
class ScriptedAds : public ICustomAds {
  ENGINE_TYPE(ScriptedAds, ICustomAds)

 public:
  std::string name;
  std::vector<std::string>* log = nullptr;
  // Nothing in the adapter changes these flags. An ad stays ready after it was shown until the
  // test clears its flag.
  bool interstitialReady = false, rewardedReady = false, appOpenReady = false;
  bool bannerAvailable = true, nativeReady = false, mrecReady = false;
  bool builtInConsent = false;
  std::optional<bool> bannerAnswer;  // answered inside ShowBanner; none: held in bannerResult
  // Set by ShowBanner and cleared by ResetBannerUsage; hiding or destroying the banner leaves it
  // as it is.
  bool bannerUsed = false;
  float height = 0;
  // Each field keeps one pending callback, and a later show of the same kind overwrites it. A test
  // that plays two ads must finish the first before the second starts.
  engine::Callback<> interClosed, appOpenClosed, consentDone;
  engine::Callback<std::string> interTextClosed;
  engine::Callback<bool> rewardDone, bannerResult;
  std::shared_ptr<NativeAdData> native;

  void record(const std::string& call) {
    // Without a log the adapter still works, and its calls go unrecorded.
    if (log) log->push_back(name + "." + call);
  }

  void InitializeAds(UserConsent consent, UserConsent ccpa,
                     const std::vector<PlatformSettings>&) override {
    // Consent values are logged as their enum numbers, in the form "Admob.InitializeAds(1,1)". The
    // platform list is not recorded.
    record("InitializeAds(" + std::to_string(static_cast<int>(consent)) + "," +
           std::to_string(static_cast<int>(ccpa)) + ")");
  }
  void LoadNativeAd() override { record("LoadNativeAd"); }
  bool IsNativeAdAvailable() override { return nativeReady; }
  void NativeAdRegisterObject(engine::SceneObject&) override { record("Register"); }
  void NativeAdRegisterObject(NativeAdComponentType, engine::SceneObject&) override {
    record("RegisterTyped");
  }
  std::shared_ptr<NativeAdData> GetNativeAdData() override { return native; }
  bool IsAppOpenAvailable() override { return appOpenReady; }
  // Logged without "(cb)", so a test can tell which overload was called. Searching by the prefix
  // "Admob.ShowAppOpenAd" finds both.
  void ShowAppOpenAd() override { record("ShowAppOpenAd"); }
  void ShowAppOpenAd(engine::Callback<> closed) override {
    record("ShowAppOpenAd(cb)");
    // Without an ad the callback runs before this call returns, so the caller must cope with an
    // answer in the middle of its own call.
    if (!appOpenReady)
      closed();
    else
      appOpenClosed = std::move(closed);
  }
  bool IsRewardVideoAvailable() override { return rewardedReady; }
  // Unlike the interstitial, this keeps the callback even when rewardedReady is false: the test
  // must always answer, with true for an earned reward or false.
  void ShowRewardVideo(engine::Callback<bool> done) override {
    record("ShowRewardVideo");
    rewardDone = std::move(done);
  }
  void ShowRewardVideo(engine::Callback<bool> done, std::string placement) override {
    record("ShowRewardVideo(" + placement + ")");
    rewardDone = std::move(done);
  }
  bool IsInterstitialAvailable() override { return interstitialReady; }
  // An ad gone at show time answers as not shown.
  void ShowInterstitial(engine::Callback<> closed) override {
    record("ShowInterstitial");
    if (!interstitialReady)
      closed();
    else
      interClosed = std::move(closed);
  }
  // Logged as "ShowInterstitial(<placement>)", not under its own name, and kept in the same field
  // as the plain show.
  void ShowInterstitialWithPlacement(engine::Callback<> closed, std::string placement) override {
    record("ShowInterstitial(" + placement + ")");
    if (!interstitialReady)
      closed();
    else
      interClosed = std::move(closed);
  }
  void ShowInterstitialWithText(engine::Callback<std::string> closed) override {
    record("ShowInterstitialWithText");
    // The text form has its own callback field, and answers "Unknown" when there is no ad.
    if (!interstitialReady)
      closed("Unknown");
    else
      interTextClosed = std::move(closed);
  }
  bool IsBannerAvailable() override { return bannerAvailable; }
  void ShowBanner(engine::Callback<bool> result) override {
    record("ShowBanner");
    bannerUsed = true;
    // Tests whether an answer was set, not what it is: a stored false is answered as false at
    // once, while an unset one is held.
    if (bannerAnswer)
      result(*bannerAnswer);
    else
      bannerResult = std::move(result);
  }
  void HideBanner() override { record("HideBanner"); }
  void ForceReloadBanner() override { record("ForceReloadBanner"); }
  void DestroyBanner() override { record("DestroyBanner"); }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  void ResetBannerUsage() override { bannerUsed = false; }
  float BannerHeight() override { return height; }
  bool IsMrecAvailable() override { return mrecReady; }
  void ShowMRec() override { record("ShowMRec"); }
  void HideMRec() override { record("HideMRec"); }
  void DestroyMrec() override { record("DestroyMrec"); }
  void UpdateConsent(UserConsent consent, UserConsent ccpa) override {
    record("UpdateConsent(" + std::to_string(static_cast<int>(consent)) + "," +
           std::to_string(static_cast<int>(ccpa)) + ")");
  }
  bool HasBuiltInConsentWindow() override { return builtInConsent; }
  void ShowBuiltInConsentWindow(engine::Callback<> done) override {
    record("ShowBuiltInConsentWindow");
    consentDone = std::move(done);
  }
};

// One network's entry of the settings asset: its ranks (banner, interstitial, rewarded,
// app open, native, MREC) and switches.
struct NetworkRow {
  const char* name;
  // May be shorter than six. Formats without a number are left out of the asset, whereas a 0 is
  // written as an explicit rank.
  std::vector<int> orders;
  bool useSDK = true;
  bool useGDPR = true;
};

inline engine::Json settingsJson(const std::vector<NetworkRow>& rows) {
  using engine::Json;
  Json s = Json::object();
  Json mediation = Json::array(), setup = Json::array();
  // Both name lists follow the order of NetworkRow::orders, so a change to one must be made in all
  // three. Index 1, for instance, joins "interstitialSettings", "Interstitial" and the second
  // rank.
  const char* formats[] = {"bannerSettings",  "interstitialSettings", "rewardedSettings",
                           "appOpenSettings", "nativeSettings",       "mrecSettings"};
  const char* types[] = {"Banner", "Interstitial", "Rewarded", "AppOpen", "Native", "MREC"};
  for (const auto& row : rows) {
    Json m = {{"advertiser", row.name}, {"advertiserName", row.name}};
    // {2, 2, 2} writes banner, interstitial and rewarded and stops there; numbers after the sixth
    // are ignored, since they have no name to go with.
    for (std::size_t i = 0; i < row.orders.size() && i < 6; ++i)
      m[formats[i]] = {{"adType", types[i]}, {"order", row.orders[i]}};
    mediation.push_back(m);
    Json platform = {{"platform", "Android"},
                     {"enabled", true},
                     {"idBanner", {{"id", std::string(row.name) + "-banner"}}}};
    setup.push_back({{"advertiser", row.name},
                     {"useSDK", row.useSDK},
                     {"useGDPR", row.useGDPR},
                     {"platformSettings", Json::array({platform})}});
  }
  s["mediationSettings"] = mediation;
  s["advertiserSettings"] = setup;
  // The overlay is off, but its time is set to 1 s, so a test that turns it on has a known
  // duration.
  s["enableLoadingShow"] = false;
  s["timeLoadingShow"] = 1.0;
  // Zero intervals keep one show from holding back the next. A test about an interval sets it in
  // the rig's settings before start.
  for (const char* gate :
       {"IntervalAppOpenFromStart", "IntervalBetweenAppOpen", "IntervalBetweenAppOpenInterstitial",
        "IntervalBetweenAppOpenRewarded", "IntervalInterstitialFromStart",
        "IntervalBetweenInterstitial", "IntervalBetweenInterstitialRewarded",
        "IntervalBetweenInterstitialAppOpen"})
    s[gate] = 0.0;
  return s;
}

// A facade on scripted networks: AdMob ranks 1 for every format but MREC, AppLovin 2 for
// banner, interstitial and rewarded; no gates, no overlay; consent stored unless asked.
struct AdsRig {
  KitWorld w;
  std::vector<std::string> log;
  ScriptedAds* admob = nullptr;
  ScriptedAds* applovin = nullptr;
  // Plain JSON that a test may edit until start writes it out; later edits don't reach the asset.
  engine::Json settings =
      settingsJson({{"Admob", {1, 1, 1, 1, 1, 0}}, {"AppLovin", {2, 2, 2, 0, 0, 0}}});

  AdsRig() {
    w.asset("CommonSettingsData", R"({"EnableCheckInternetConnection":false})");
    // The registration is static and the lambda keeps this, so the rig must stay at its address
    // for as long as a factory may run. admob and applovin are null until then.
    Advertisements::SetAdapterFactory(SupportedAdvertisers::Admob,
                                      [this](engine::SceneObject& o) -> ICustomAds& {
                                        admob = &make(o, "Admob");
                                        return *admob;
                                      });
    Advertisements::SetAdapterFactory(SupportedAdvertisers::AppLovin,
                                      [this](engine::SceneObject& o) -> ICustomAds& {
                                        applovin = &make(o, "AppLovin");
                                        return *applovin;
                                      });
  }
  ScriptedAds& make(engine::SceneObject& o, const char* name) {
    auto& a = o.addComponent<ScriptedAds>();
    // Name and log are set before the adapter is handed over, so the facade's first call to it is
    // already recorded.
    a.name = name;
    a.log = &log;
    return a;
  }
  engine::KeyValueStore& store() { return w.engine().service<engine::KeyValueStore>(); }
  // Writes the settings asset (unless told not to), stores consent and starts the facade.
  Advertisements& start(bool consentStored = true, bool writeAsset = true) {
    if (writeAsset) w.asset("AdSettingsData", engine::dump(settings));
    // Stored before Initialize, so the facade finds the consent when it starts. Passing false lets
    // a test begin without one.
    if (consentStored) store().setInt("UserConsent", 1);
    auto& ads = Advertisements::Instance();
    ads.Initialize();
    return ads;
  }
  OrvCommonPopupLoading& overlay() { return *OrvCommon::UI()->PopupLoading; }
  bool overlayShown() { return overlay().gameObject().activeSelf(); }
  // Returns whole entries with the network name, and an empty prefix returns them all.
  // "Admob.ShowInterstitial" also finds the placement and text forms, so a test for the plain show
  // must compare the full entry.
  std::vector<std::string> calls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : log)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

// GoogleTest creates one for each test, so the log, the settings and the adapter pointers start
// afresh.
struct AdsFixture : ::testing::Test, AdsRig {};

}  // namespace game::testing
