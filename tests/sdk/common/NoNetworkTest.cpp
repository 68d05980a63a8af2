// Loads and consent updates made while the device reports no network, across the stand-ins.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/net/Reachability.h"
#include "sdk/admob/AdLoader.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/admob/BannerView.h"
#include "sdk/admob/InterstitialAd.h"
#include "sdk/max/MaxSdk.h"
#include "sdk/max/MaxSimulator.h"
#include "sdk/ump/ConsentInformation.h"
#include "sdk/ump/ConsentSimulator.h"
#include "support/World.h"

namespace sdk {
namespace {

using Heard = std::vector<std::string>;

// State shared by the two requests of one row. The request count lets a row subscribe only once,
// or use a new ad unit each time.
struct Session {
  Heard heard;
  int requests = 0;
  // A shared_ptr<void> can hold any of these types and still destroys the object as its real type.
  std::vector<std::shared_ptr<void>> keep;  // views and loaders stay alive for the test
};

// One kind of request written as data, so a single test body covers them all. The request runs
// twice, first offline and then online, while the script runs once.
struct Row {
  const char* name;
  std::function<void()> script;  // one outcome that must wait for the network
  std::function<void(Session&)> request;
  const char* offline;  // what the request made offline hears
  const char* online;   // what the next one hears, with the network back
};

// Gives the form used in the expected texts: code 2 becomes "failed 2 Network error."
std::string admobResult(const admob::LoadAdError& e) {
  return "failed " + std::to_string(e.code) + " " + e.message;
}

// Needs response information with a loaded adapter, so it is called only for ads that have just
// loaded.
std::string sourceOf(const admob::ResponseInfo* info) {
  return "loaded " + info->loadedAdapterResponseInfo->adSourceName;
}

// A template, so one function serves both the interstitial and the banner callbacks. The handlers
// refer to heard, which must outlive the frames stepped.
template <class Callbacks>
void listenMax(Callbacks& c, Heard& heard) {
  c.onAdLoadedEvent.subscribe([&heard](const std::string&, const max::AdInfo& i) {
    heard.push_back("loaded " + i.networkName);
  });
  c.onAdLoadFailedEvent.subscribe([&heard](const std::string&, const max::ErrorInfo& e) {
    heard.push_back("failed " + max::errorCodeName(e.code) + " " + e.message);
  });
}

template <class Format>
void scriptKept(Format format) {
  // Chosen at compile time, because each format type fits only its own simulator and the other
  // branch would not compile. The source name "Kept" marks the scripted ad, so hearing it proves
  // this outcome was used.
  if constexpr (std::is_same_v<Format, admob::AdFormat>)
    admob::simulator().scriptLoad(format, admob::LoadOutcome::filled().after(0).from("Kept"));
  else
    max::simulator().scriptLoad(format, max::LoadOutcome::filled().after(0).from("Kept"));
}

std::vector<Row> rows() {
  using admob::AdFormat;
  // The two services report the same condition differently: one by number, the other by code name.
  constexpr const char* kAdmobOffline = "failed 2 Network error.";
  constexpr const char* kMaxOffline = "failed NoNetwork No network connection";
  std::vector<Row> r;
  r.push_back({"admob interstitial", [] { scriptKept(AdFormat::Interstitial); },
               [](Session& s) {
                 admob::InterstitialAd::load(
                     "inter", {}, [&s](auto ad, std::optional<admob::LoadAdError> e) {
                       // An empty error means the ad is present, so its response information can
                       // be read.
                       s.heard.push_back(e ? admobResult(*e) : sourceOf(ad->getResponseInfo()));
                     });
               },
               kAdmobOffline, "loaded Kept"});
  r.push_back({"admob banner", [] { scriptKept(AdFormat::Banner); },
               [](Session& s) {
                 auto view = admob::BannerView::create("banner", admob::AdSize::banner(),
                                                       admob::AdPosition::Bottom);
                 // A plain pointer, because a handler holding the shared one would make the view
                 // own itself and never be freed. The session's keep list holds the view while
                 // frames run.
                 admob::BannerView* v = view.get();
                 view->onBannerAdLoaded.subscribe(
                     [&s, v] { s.heard.push_back(sourceOf(v->getResponseInfo())); });
                 view->onBannerAdLoadFailed.subscribe(
                     [&s](const admob::LoadAdError& e) { s.heard.push_back(admobResult(e)); });
                 view->loadAd({});
                 s.keep.push_back(view);
               },
               kAdmobOffline, "loaded Kept"});
  r.push_back({"admob native", [] { scriptKept(AdFormat::Native); },
               [](Session& s) {
                 auto loader = admob::AdLoader::Builder("native").forNativeAd().build();
                 loader->onNativeAdLoaded.subscribe([&s](const std::shared_ptr<admob::NativeAd>&) {
                   // Logs no source name, so this row expects a bare "loaded".
                   s.heard.push_back("loaded");
                 });
                 loader->onAdFailedToLoad.subscribe(
                     [&s](const admob::LoadAdError& e) { s.heard.push_back(admobResult(e)); });
                 loader->loadAd({});
                 s.keep.push_back(loader);
               },
               kAdmobOffline, "loaded"});
  r.push_back({"max interstitial", [] { scriptKept(max::AdFormat::Interstitial); },
               [](Session& s) {
                 // Both requests use the same callbacks object; subscribing again would log each
                 // later event twice.
                 if (s.requests++ == 0)
                   listenMax(max::MaxSdkCallbacks::get().interstitial, s.heard);
                 max::MaxSdk::loadInterstitial("inter");
               },
               kMaxOffline, "loaded Kept"});
  r.push_back({"max banner", [] { scriptKept(max::AdFormat::Banner); },
               [](Session& s) {
                 if (s.requests++ == 0) listenMax(max::MaxSdkCallbacks::get().banner, s.heard);
                 // Creating the banner is itself the request, so each one needs its own unit:
                 // "banner1" offline, then "banner2" online.
                 max::MaxSdk::createBanner("banner" + std::to_string(s.requests),
                                           max::BannerPosition::BottomCenter);
               },
               kMaxOffline, "loaded Kept"});
  r.push_back({"consent update",
               [] {
                 ump::simulator().setGeography(ump::Geography::EEA);
                 ump::UpdateOutcome kept;
                 // This status is what the online request must report, as "updated NotRequired".
                 kept.status = ump::ConsentStatus::NotRequired;
                 kept.latency = 0;
                 ump::simulator().scriptUpdate(kept);
               },
               [](Session& s) {
                 ump::ConsentInformation::update({}, [&s](std::optional<ump::FormError> e) {
                   // No error means the update succeeded; the status is then read from
                   // ConsentInformation, since the callback does not carry it.
                   s.heard.push_back(
                       e ? "failed " + std::to_string(e->errorCode) + " " + e->message
                         : std::string("updated ") +
                               ump::statusName(ump::ConsentInformation::getConsentStatus()));
                 });
               },
               "failed 2 No network connection.", "updated NotRequired"});
  return r;
}

TEST(NoNetwork, ARequestFailsWithTheNetworkErrorOnTheNextFrameAndTheScriptWaits) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // Each row gets its own world, so the clock, the network state and the draw count do not carry
    // over.
    engine::testing::World w;
    auto& reachability = w.engine().service<engine::Reachability>();
    // Queued before the network goes away: the offline request must leave this outcome in place
    // for the next one.
    row.script();
    reachability.setReachable(false);
    Session s;
    auto draws = w.random().draws();
    row.request(s);
    EXPECT_TRUE(s.heard.empty());  // never inside the call
    w.frame();
    EXPECT_EQ(s.heard, Heard{row.offline});
    EXPECT_EQ(w.random().draws(), draws);  // nothing drawn for a request that never left

    reachability.setReachable(true);
    // The same request again. Hearing the scripted result now shows that the offline attempt did
    // not use it up.
    row.request(s);
    w.frames(2);
    // Comparing the full list also rules out a repeated failure or a result delivered twice.
    EXPECT_EQ(s.heard, (Heard{row.offline, row.online}));
  }
}

}  // namespace
}  // namespace sdk
