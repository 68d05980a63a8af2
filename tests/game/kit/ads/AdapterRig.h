/*
 * Lets a test run one real network adapter against simulated SDKs and read back what it reported.
 * The adapter calls the host's Handle methods, which pass through put into three lists, and tests
 * query those lists by relay name, action or game time. A test first scripts the simulators, then
 * calls start, which initializes the adapter and moves the clock, and after that drives shows and
 * time itself.
 */
#pragma once
// A scripted facade for the network adapters, and a rig that puts an adapter beside it
// on "DoverAdsScripts" over the SDK stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "game/kit/ads/AdapterHost.h"
#include "game/kit/ads/CustomAdmob.h"
#include "game/kit/ads/CustomAppLovin.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/max/MaxSimulator.h"
#include "sdk/ump/ConsentSimulator.h"
#include "support/World.h"

namespace game::testing {

// Records every relay as "<relay> <action>" (HandlePaidEvent as "book <network> <format>"),
// with the records themselves. Base is AdapterHost or an interface that extends it.
template <class Base = AdapterHost>
class ScriptedHostOf : public engine::Component, public Base {
  ENGINE_TYPE(ScriptedHostOf, engine::Component)

 public:
  // Holds more than relays: bookings, probes and HandNativeShowing are logged here too, so an
  // index into log is not an index into records or times.
  std::vector<std::string> log;
  std::vector<AdEventData> records;
  std::vector<float> times;  // game time of each record
  std::vector<AdPaidData> booked;
  bool collapsibleOpen = true;
  int collapsibleStamps = 0;
  // Success and Failure answer inside CheckInternetAvailability itself. Never keeps both callbacks
  // in the fields below, for the test to run when it wants.
  enum class Probe { Success, Failure, Never } probe = Probe::Success;
  engine::Callback<> probeSuccess, probeFailure;

  // The space after the relay name ends the match, so "HandleBannerLoad" doesn't pick up
  // "HandleBannerLoaded". "HandleBannerLoaded loaded" comes back as "loaded".
  std::vector<std::string> actions(const std::string& relay) const {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.rfind(relay + " ", 0) == 0) out.push_back(l.substr(relay.size() + 1));
    return out;
  }
  // Game times of the records of one relay.
  std::vector<float> timesOf(const std::string& relay, const std::string& action) const {
    std::vector<float> out;
    // i walks the whole log while r counts just the entries that have a time. With "probe",
    // "HandleBannerCallLoad call_load", "HandleBannerRequest request", the last one has i = 2 but
    // r = 1.
    for (std::size_t i = 0, r = 0; i < log.size(); ++i) {
      // Skips "probe", "book ..." and also "HandNativeShowing", which lacks the "le"; none of them
      // added a time. A new log entry that starts with "Handle" must go through put, or r runs
      // ahead.
      if (log[i].rfind("Handle", 0) != 0) continue;
      if (log[i] == relay + " " + action) out.push_back(times[r]);
      ++r;
    }
    return out;
  }
  // Gives the newest record with this action from whichever relay sent it, or null. The pointer
  // leads into records, so it may dangle once another relay adds a record: read it before time
  // moves on.
  const AdEventData* last(const std::string& action) const {
    for (auto it = records.rbegin(); it != records.rend(); ++it)
      if (it->AdAction == action) return &*it;
    return nullptr;
  }
  int count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

// The method's own name becomes the relay name in the log, so a renamed relay also changes the
// strings that tests compare with.
#define RELAY(name)                   \
  void name(AdEventData d) override { \
    put(#name, std::move(d));         \
  }
  RELAY(HandleBannerCallLoad)
  RELAY(HandleBannerRequest)
  RELAY(HandleBannerLoaded)
  RELAY(HandleBannerLoadFailed)
  RELAY(HandleBannerClicked)
  RELAY(HandleBannerOpen)
  RELAY(HandleBannerPaid)
  RELAY(HandleInterstitialCallLoad)
  RELAY(HandleInterstitialRequest)
  RELAY(HandleInterstitialLoaded)
  RELAY(HandleInterstitialLoadFailed)
  RELAY(HandleInterstitialCallShow)
  RELAY(HandleInterstitialClicked)
  RELAY(HandleInterstitialOpen)
  RELAY(HandleInterstitialShowFailed)
  RELAY(HandleInterstitialClosed)
  RELAY(HandleInterstitialPaid)
  RELAY(HandleRewardedCallLoad)
  RELAY(HandleRewardedRequest)
  RELAY(HandleRewardedLoaded)
  RELAY(HandleRewardedLoadFailed)
  RELAY(HandleRewardedCallShow)
  RELAY(HandleRewardedClicked)
  RELAY(HandleRewardedRecieve)
  RELAY(HandleRewardedOpen)
  RELAY(HandleRewardShowFailed)
  RELAY(HandleRewardedClosed)
  RELAY(HandleRewardedPaid)
  RELAY(HandleAppOpenCallLoad)
  RELAY(HandleAppOpenRequest)
  RELAY(HandleAppOpenLoaded)
  RELAY(HandleAppOpenLoadFailed)
  RELAY(HandleAppOpenCallShow)
  RELAY(HandleAppOpenClicked)
  RELAY(HandleAppOpenOpen)
  RELAY(HandleAppOpenShowFailed)
  RELAY(HandleAppOpenClosed)
  RELAY(HandleAppOpenPaid)
  RELAY(HandleNativeCallLoad)
  RELAY(HandleNativeRequest)
  RELAY(HandleNativeLoaded)
  RELAY(HandleNativeAdLoadFailed)
  RELAY(HandleNativeAdCallShow)
  RELAY(HandleNativeOpen)
  RELAY(HandleNativeClicked)
#undef RELAY
  void HandNativeShowing() override {
    log.push_back("HandNativeShowing");
  }
  void HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes type,
                       const AdPaidData& paid) override {
    log.push_back("book " + std::string(engine::enumName(advertiser)) + " " +
                  std::string(engine::enumName(type)));
    booked.push_back(paid);
  }
  void CheckInternetAvailability(engine::Callback<> success, engine::Callback<> failure) override {
    log.push_back("probe");
    if (probe == Probe::Success) success();
    if (probe == Probe::Failure) failure();
    if (probe == Probe::Never) {
      // A second probe in this mode replaces the callbacks held from the first.
      probeSuccess = std::move(success);
      probeFailure = std::move(failure);
    }
  }
  bool CanShowCollapsibleBanner() const override {
    return collapsibleOpen;
  }
  void SetTimeShowCollapsibleBanner() override {
    ++collapsibleStamps;
  }

 private:
  // The action is read for the log before d is moved into records; swapping the two steps would
  // log from a moved-from record. Each call adds one entry to all three lists, which keeps records
  // and times in step.
  void put(const char* relay, AdEventData d) {
    log.push_back(std::string(relay) + " " + d.AdAction);
    records.push_back(std::move(d));
    times.push_back(engine::Engine::current().time().time());
  }
};

using ScriptedHost = ScriptedHostOf<>;

// Unit ids of the test platform entry.
struct Units {
  // A test changes single ids before start; a blank banner, for example, stands for a platform
  // entry without a banner unit.
  std::string app = "app-key-123456", banner = "banner-unit", interstitial = "inter-unit",
              rewarded = "reward-unit", appOpen = "open-unit", native = "native-unit";
};

inline std::vector<PlatformSettings> platforms(const Units& u = {}) {
  PlatformSettings p;
  p.platform = SupportedPlatforms::Android;
  p.appId.id = u.app;
  p.idBanner.id = u.banner;
  p.idInterstitial.id = u.interstitial;
  p.idRewarded.id = u.rewarded;
  p.idAppOpen.id = u.appOpen;
  p.idNative.id = u.native;
  return {p};
}

// The world, the scripted host and one adapter of type A on "DoverAdsScripts". Every
// format fills after 0.5 s, shows without fail or click, rewards and stays 5 s on screen
// unless a test scripts otherwise.
template <class A>
struct AdapterRig {
  // Declared first, so the engine is up when the constructor body creates the scene object, and it
  // is destroyed after the other members. host and ads merely point at components of that object.
  engine::testing::World w;
  ScriptedHost* host = nullptr;
  A* ads = nullptr;

  AdapterRig() {
    auto& o = engine::SceneObject::create("DoverAdsScripts");
    o.markPersistent();
    host = &o.addComponent<ScriptedHost>();
    ads = &o.addComponent<A>();
    // The switch is static, so each rig sets it instead of relying on what an earlier test left
    // behind.
    OrvCommonConfig::EnableNetworkReachable = true;
    auto rates = [](sdk::AdRates& p) {
      // Equal minimum and maximum leave no spread, so tests can compute exact times. Both
      // simulators get these values, whichever adapter A is.
      p.fillRate = 1;
      p.latencyMin = p.latencyMax = 0.5;
      p.onScreenMin = p.onScreenMax = 5;
      p.showFailRate = p.clickRate = 0;
      p.rewardRate = 1;
    };
    admob().everyProfile(rates);
    max().everyProfile(rates);
    admob().setInitLatency(0.1);
    max().setInitLatency(0.1);
  }
  sdk::admob::AdSimulator& admob() { return sdk::admob::simulator(); }
  sdk::max::MaxSimulator& max() { return sdk::max::simulator(); }
  sdk::ump::ConsentSimulator& ump() { return sdk::ump::simulator(); }

  // Starts the adapter and lets the SDK start and the first loads answer.
  void start(const Units& u = {}, UserConsent consent = UserConsent::Accept,
             UserConsent ccpa = UserConsent::Accept) {
    // With the rig's defaults the SDK starts after 0.1 s and a load takes 0.5 s, so the first
    // loads have answered by about 0.6 s of the 1.0 s below. Fill rates meant for those loads must
    // be set before this call.
    ads->InitializeAds(consent, ccpa, platforms(u));
    w.advance(1.0);
  }
  // The network state is kept in two places, the engine service and OrvCommon. They are changed
  // together so that code reading either one sees the same state.
  void online(bool on) {
    w.engine().service<engine::Reachability>().setReachable(on);
    OrvCommon::Instance().connectionResult =
        on ? ConnectionResult::Working : ConnectionResult::NetworkCardDisabled;
  }
  std::vector<std::string> actions(const std::string& relay) const { return host->actions(relay); }
};

}  // namespace game::testing
