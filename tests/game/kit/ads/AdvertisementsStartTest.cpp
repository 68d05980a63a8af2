/*
 * Drives the start of the ads facade against recorded networks and checks what it decides before a
 * network loads anything: the consent stage, the waterfall order, remote and downloaded overrides,
 * and the connectivity checks. A test fills the rig's settings, stored values and remote component
 * first and calls start afterwards, because the facade reads them while starting. The networks
 * append their calls to a shared log, which the tests compare as text, arguments included. Table
 * tests build a new rig for each row so that state left by one row cannot reach the next.
 */
#include <gtest/gtest.h>

#include "AdsRig.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/kit/ads/ConsentPopup.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using engine::Json;
using testing::AdsFixture;
using Log = std::vector<std::string>;

// Turns a waterfall into its network names, in list order, so that a test can compare both
// membership and sequence with one literal list.
std::vector<std::string> order(const std::vector<Advertiser>& list) {
  std::vector<std::string> names;
  for (const auto& a : list) names.emplace_back(engine::enumName(a.advertiser));
  return names;
}

// The services hub's remote-configuration component, mounted without its start-up.
OrvRemoteConfig& mountRemote() {
  // The component goes on the hub's own object and is also stored in the hub's reference. Call
  // this before the facade starts, since the overrides are read during the start.
  auto& hub = OrvFirebase::Instance();
  auto& rc = hub.gameObject().addComponent<OrvRemoteConfig>();
  hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
  return rc;
}

// Short cuts for tests that use the fixture's own world; popup() gives null while no consent popup
// is in the scene.
struct Start : AdsFixture {
  ConsentPopup* popup() { return w.engine().scenes().findObjectOfType<ConsentPopup>(); }
  double timeScale() { return w.time().timeScale; }
};

// Walks the ways the consent stage can end and pins both the network calls and the frame in which
// they happen. The two numbers in a logged call are the user consent and the CCPA consent: 0 is
// unanswered, 1 accepted, 2 rejected. So "AppLovin.InitializeAds(2,0)" means the user refused and
// CCPA was left unset.
TEST(AdsStart, ConsentStage) {
  enum class Window { None, BuiltIn, Popup };
  enum class Answer { None, Done, Accept, Reject };
  struct Row {
    const char* what;
    bool admob, applovin, admobGDPR, stored, offline, templates;
    Window window;
    Answer answer;
    Log log;  // the networks' calls once the stage is over
  };
  // The built-in window needs AdMob among the networks; with AppLovin alone the popup appears, and
  // then only if the templates are set. A stored answer or a missing connection skips the stage,
  // and the networks start with whatever is stored: (1,0) in the first row, (0,0) offline.
  const Row rows[] = {
      {"stored",
       true,
       true,
       true,
       true,
       false,
       true,
       Window::None,
       Answer::None,
       {"Admob.InitializeAds(1,0)", "AppLovin.InitializeAds(1,0)"}},
      {"offline",
       true,
       true,
       true,
       false,
       true,
       true,
       Window::None,
       Answer::None,
       {"Admob.InitializeAds(0,0)", "AppLovin.InitializeAds(0,0)"}},
      {"AdMob without useGDPR still asks",
       true,
       true,
       false,
       false,
       false,
       false,
       Window::BuiltIn,
       Answer::Done,
       {"Admob.ShowBuiltInConsentWindow", "Admob.InitializeAds(0,0)",
        "AppLovin.InitializeAds(0,0)"}},
      {"AppLovin only, templates, accept",
       false,
       true,
       true,
       false,
       false,
       true,
       Window::Popup,
       Answer::Accept,
       {"AppLovin.UpdateConsent(1,0)", "AppLovin.InitializeAds(1,0)"}},
      {"AppLovin only, templates, reject",
       false,
       true,
       true,
       false,
       false,
       true,
       Window::Popup,
       Answer::Reject,
       {"AppLovin.UpdateConsent(2,0)", "AppLovin.InitializeAds(2,0)"}},
      {"AppLovin only, no templates",
       false,
       true,
       true,
       false,
       false,
       false,
       Window::None,
       Answer::None,
       {"AppLovin.InitializeAds(0,0)"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig f;
    std::vector<testing::NetworkRow> networks;
    // The first three numbers are the banner, interstitial and rewarded orders. AdMob's row also
    // carries its GDPR switch, which the third table row turns off to show that the window opens
    // regardless.
    if (r.admob) networks.push_back({"Admob", {1, 1, 1, 1, 1, 0}, true, r.admobGDPR});
    if (r.applovin) networks.push_back({"AppLovin", {2, 2, 2, 0, 0, 0}});
    f.settings = testing::settingsJson(networks);
    if (r.templates) {
      f.settings["consentCanvas"] = ConsentPopup::kCanvasTemplate;
      f.settings["consentPopup"] = ConsentPopup::kPopupTemplate;
    }
    OrvCommon::Instance().Initialize();
    // The connection result is set before the start because the consent stage takes place inside
    // it.
    if (r.offline) OrvCommon::Instance().connectionResult = ConnectionResult::NetworkCardDisabled;
    // Taken before the start, so the comparison at the end proves that rows without a window
    // initialise the networks with no frame in between. The branches below take it again once a
    // window has been answered.
    auto frame = f.w.time().frameCount;
    auto& ads = f.start(r.stored);
    auto* shown = f.w.engine().scenes().findObjectOfType<ConsentPopup>();
    EXPECT_EQ(ads.isGDPRAvailable, r.window != Window::None);
    EXPECT_EQ(shown != nullptr, r.window == Window::Popup);
    // Only the popup stops the game here; the recorded built-in window leaves the time scale at 1.
    EXPECT_EQ(f.w.time().timeScale, r.window == Window::Popup ? 0.0 : 1.0);
    if (r.window != Window::None) {
      // Nothing starts while the window is open.
      f.w.frames(3);
      // The text is matched against the beginning of logged calls, so "Admob.Init" finds
      // "Admob.InitializeAds(0,0)" whatever its arguments are.
      EXPECT_EQ(f.calls("Admob.Init").size() + f.calls("AppLovin.Init").size(), 0u);
    }
    if (r.answer == Answer::Done) {
      frame = f.w.time().frameCount;
      f.admob->consentDone();  // the networks start inside the form's answer
    }
    if (r.answer == Answer::Accept || r.answer == Answer::Reject) {
      // The buttons come in the order the template creates them, Accept at 0 and Reject at 1.
      // Swapping them in the template would make this press the wrong one.
      auto* button =
          shown->gameObject()
              .getComponentsInChildren<engine::Button>()[r.answer == Answer::Accept ? 0 : 1];
      button->press();
      // Taken after the press and raised by one below: the networks must start in exactly the one
      // frame that is stepped here, neither inside the press nor a frame later.
      frame = f.w.time().frameCount;
      f.w.frame();  // the popup goes at the end of this frame; the networks start then
      EXPECT_EQ(f.store().getInt("UserConsent"), r.answer == Answer::Accept ? 1 : 2);
      EXPECT_EQ(f.w.time().timeScale, 1.0);
      ++frame;
    }
    EXPECT_EQ(f.w.time().frameCount, frame);
    // Compares the whole log, so an extra call, a missing one or a changed order fails. In the
    // popup rows this also proves that UpdateConsent reaches the network before InitializeAds.
    EXPECT_EQ(f.log, r.log);
  }
}

// Covers how the popup's canvas is placed among existing canvases and scaled to the device.
TEST_F(Start, PopupCanvasGoesAboveEveryCanvasAndFitsTheScreen) {
  settings = testing::settingsJson({{"AppLovin", {2, 2, 2, 0, 0, 0}}});
  settings["consentCanvas"] = ConsentPopup::kCanvasTemplate;
  settings["consentPopup"] = ConsentPopup::kPopupTemplate;
  settings["nativePopupText"] = "We ask";
  engine::SceneObject::create("A").addComponent<engine::Canvas>().sortingOrder = 5;
  // An order of 40000 is already past the limit, so going one above the highest canvas is
  // impossible and the popup's canvas has to settle at 32767, the largest signed 16-bit value.
  engine::SceneObject::create("B").addComponent<engine::Canvas>().sortingOrder = 40000;
  // The screen size has to be set before the start, because the scaler's reference resolution is
  // taken from it when the popup is created.
  w.engine().service<engine::Device>().setScreenSize(1920, 1080);
  start(false);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->popupText->text, "We ask");
  auto* canvas = popup()->gameObject().getComponentInParent<engine::Canvas>();
  EXPECT_EQ(canvas->sortingOrder, 32767);
  EXPECT_EQ(canvas->gameObject().getComponent<engine::CanvasScaler>()->referenceResolution,
            engine::Vector2(1920.0f, 1080.0f));
  // The largest int is the edge case: adding one to it would overflow, so the result must be
  // limited without relying on that sum.
  EXPECT_EQ(Advertisements::IncreaseSortingOrder(2147483647), 32767);
}

// Each answer is passed to the networks at once, together with the current value of the other one:
// refusing gives (2,0), and accepting CCPA afterwards gives (2,1).
TEST_F(Start, ConsentAnswerSurvivesAKill) {
  auto& ads = start(false);
  ads.SetUserConsent(false);
  ads.SetCCPAConsent(true);
  EXPECT_EQ(calls("Admob.UpdateConsent"),
            (Log{"Admob.UpdateConsent(2,0)", "Admob.UpdateConsent(2,1)"}));
  // Nothing in the test saves explicitly before the relaunch, so the values read below prove that
  // the setters themselves committed them.
  w.relaunch();
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("UserConsent"), 2);
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("CcpaConsent"), 1);
}

// A stored number outside the known answers is neither corrected nor rejected. The 7 comes back
// from the getter and reaches the network as the second argument, while an unknown key simply
// counts as not set.
TEST_F(Start, StoredConsentOtherThanOneOrTwoPassesOnAsItIs) {
  store().setInt("CcpaConsent", 7);
  auto& ads = start();
  EXPECT_EQ(static_cast<int>(ads.GetCCPAConsent()), 7);
  EXPECT_EQ(calls("Admob.Init"), (Log{"Admob.InitializeAds(1,7)"}));
  EXPECT_FALSE(ads.ConsentWasSet("nothing"));
}

TEST_F(Start, MissingAssetSetsUpNothingAndShowsBehaveAsWithEmptyWaterfalls) {
  // The second argument leaves the settings asset out, so the facade logs one error and creates no
  // advertisers.
  auto& ads = start(true, false);
  EXPECT_EQ(
      w.console().count(engine::LogLevel::Error, "===> Orv Ads Plugin is not properly configured."),
      1);
  EXPECT_TRUE(ads.GetAllAdvertisers().empty());
  EXPECT_TRUE(log.empty());
  ads.Initialize();  // nothing again
  EXPECT_EQ(w.console().count("======> Start Init Ads"), 1);
  // Callers still get their callbacks, inside the show call and without a frame. The reward
  // counter adds the answer itself, so 1 means one call with true: with no network to ask, the
  // reward is granted.
  int closed = 0, granted = 0;
  ads.ShowInterstitial("p", engine::Callback<>([&] { ++closed; }));
  ads.ShowRewardedVideo("p", [&](bool r) { granted += r; });
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(granted, 1);
}

TEST_F(Start, NetworkWithoutMediationSettingsServesNothingUntilAnOrderNamesIt) {
  // Index 1 is AppLovin in the default settings. Without its entry it has no orders of its own,
  // yet it is still initialised.
  settings["mediationSettings"].erase(1);  // AppLovin has set-up switches only
  // Given before the start, so the order is already there when the waterfalls are built.
  Advertisements::Instance().SetAdOrder(
      R"({"OrderBanner":["AppLovin","Admob"],"OrderInterstitial":["Admob"],"OrderReward":["Admob"],
          "OrderAppOpen":["Admob"],"OrderNative":["Admob"],"OrderMrec":[]})");
  auto& ads = start();
  EXPECT_EQ(calls("AppLovin.Init"), (Log{"AppLovin.InitializeAds(1,0)"}));
  // AppLovin is named first but comes second: a name in the list gives a network the rank of its
  // own value, here 2, and the position in the list plays no part. Rewarded does not name it, so
  // its order there stays 0 and it is left out.
  EXPECT_EQ(order(ads.bannerAdvertisers), (Log{"Admob", "AppLovin"}));
  EXPECT_EQ(order(ads.rewardedAdvertisers), (Log{"Admob"}));
  EXPECT_EQ(ads.allAdvertisers[1].order(SupportedAdTypes::Banner), 2);
  EXPECT_EQ(ads.allAdvertisers[1].order(SupportedAdTypes::Rewarded), 0);
}

TEST_F(Start, WaterfallsSortStablyWithNegativeOrdersFirstAndOrderZeroLeftOut) {
  settings =
      testing::settingsJson({{"Admob", {3, 1, 0, 1, 1, 0}}, {"AppLovin", {3, -1, 2, 0, 0, 0}}});
  auto& ads = start();
  EXPECT_EQ(order(ads.bannerAdvertisers), (Log{"Admob", "AppLovin"}));
  EXPECT_EQ(order(ads.interstitialAdvertisers), (Log{"AppLovin", "Admob"}));
  EXPECT_EQ(order(ads.rewardedAdvertisers), (Log{"AppLovin"}));
  EXPECT_EQ(order(ads.appOpenAdvertisers), (Log{"Admob"}));
  EXPECT_TRUE(ads.mrecAdvertisers.empty());
  ads.DisplayAdvertisers(ads.interstitialAdvertisers);
  EXPECT_EQ(w.console().count("AppLovin banner order 3 interstitial order -1 rewarded order 2"), 1);
}

// Checks how an order text from the remote component or from SetAdOrder changes the orders in the
// settings. A list changes the networks it names and leaves the others as they were; an empty list
// empties its waterfall; text of the wrong shape changes nothing and costs one warning.
TEST(AdsStart, RemoteOrderSetsRanksByNetworkValue) {
  // The members that the rows do not vary, appended to complete an order text.
  const std::string all =
      R"("OrderReward":["Admob","AppLovin"],"OrderAppOpen":["Admob"],"OrderNative":["Admob"],"OrderMrec":[])";
  struct Row {
    const char* what;
    std::string setAdOrder;
    std::string remote;
    Log banner, interstitial;
    int warnings;
  };
  // In the first row AppLovin's banner order falls from 3 to its rank 2, still behind Admob's 1.
  // In the third row both sources speak: the empty interstitial list from SetAdOrder holds,
  // although the remote text names Admob.
  const Row rows[] = {
      {"named alone keeps AdMob first",
       "",
       R"({"OrderBanner":["AppLovin"],"OrderInterstitial":["AppLovin","Admob"],)" + all + "}",
       {"Admob", "AppLovin"},
       {"Admob", "AppLovin"},
       0},
      {"an empty list switches off",
       "",
       R"({"OrderBanner":["Admob"],"OrderInterstitial":[],)" + all + "}",
       {"Admob", "AppLovin"},
       {},
       0},
      {"SetAdOrder wins",
       R"({"OrderBanner":["Admob"],"OrderInterstitial":[],)" + all + "}",
       R"({"OrderBanner":["AppLovin"],"OrderInterstitial":["Admob"],)" + all + "}",
       {"Admob", "AppLovin"},
       {},
       0},
      {"unknown names are skipped",
       "",
       R"({"OrderBanner":["Foo"],"OrderInterstitial":["AppLovin"],)" + all + "}",
       {"Admob", "AppLovin"},
       {"Admob", "AppLovin"},
       0},
      {"not an object", "", R"(["AppLovin"])", {"Admob", "AppLovin"}, {"Admob", "AppLovin"}, 1},
      {"member not a list of texts",
       "",
       R"({"OrderBanner":"AppLovin"})",
       {"Admob", "AppLovin"},
       {"Admob", "AppLovin"},
       1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig f;
    f.settings =
        testing::settingsJson({{"Admob", {1, 1, 1, 1, 1, 0}}, {"AppLovin", {3, 3, 2, 0, 0, 0}}});
    mountRemote().AdOrderJson = r.remote;
    if (!r.setAdOrder.empty()) Advertisements::Instance().SetAdOrder(r.setAdOrder);
    // Cleared just before the start so that the count covers warnings of the start alone.
    f.w.console().clear();
    auto& ads = f.start();
    EXPECT_EQ(order(ads.bannerAdvertisers), r.banner);
    EXPECT_EQ(order(ads.interstitialAdvertisers), r.interstitial);
    EXPECT_EQ(f.w.console().count(engine::LogLevel::Warning, "ad order"), r.warnings);
  }
}

// Checks which remote values replace the facade's settings. Nothing is taken unless the fetch
// succeeded and the import finished; after that numbers count when positive, switches count as
// they are, and enum texts count when they match a member name.
TEST(AdsStart, RemoteOverrides) {
  struct Row {
    const char* what;
    std::function<void(OrvRemoteConfig&)> set;
    std::function<void(const Advertisements&)> check;
  };
  // Both flags are needed. The first two rows set one each and expect the settings to stay
  // untouched.
  auto fetched = [](OrvRemoteConfig& rc) {
    rc.IsFetchSuccess = true;
    rc.IsAdsConfigImported = true;
  };
  const Row rows[] = {
      {"not fetched: nothing",
       [](OrvRemoteConfig& rc) {
         rc.IsAdsConfigImported = true;
         rc.IntervalBetweenInterstitial = 30;
       },
       [](const Advertisements& a) {
         EXPECT_EQ(a.intervalBetweenInterstitial, 7.0f);
         EXPECT_FALSE(a.hideBannerWhenShowAppOpen);
       }},
      {"stopped import: nothing, not even the initial switches",
       [](OrvRemoteConfig& rc) {
         rc.IsFetchSuccess = true;
         rc.IntervalBetweenInterstitial = 30;
       },
       [](const Advertisements& a) {
         // The 7 comes from the settings written in the loop below, so it shows that the remote 30
         // was not applied.
         EXPECT_EQ(a.intervalBetweenInterstitial, 7.0f);
         EXPECT_FALSE(a.hideBannerWhenShowAppOpen);
         EXPECT_FALSE(a.useAdmobCollapsibleBanner);
         EXPECT_EQ(a.intervalCollapsibleBannerFromStart, 0.0f);
       }},
      {"positive values and the switches",
       [&](OrvRemoteConfig& rc) {
         fetched(rc);
         rc.IntervalBetweenInterstitial = 30;
         // Zero is not taken as an interval or a retry count: the interval stays 7 and the retry
         // limit stays 10. The false switch beneath is taken, since false is a real value for a
         // switch.
         rc.IntervalAppOpenFromStart = 0;
         rc.MaxRetryLoadAd = 0;
         rc.HideBannerWhenShowRewarded = false;
       },
       [](const Advertisements& a) {
         EXPECT_EQ(a.intervalBetweenInterstitial, 30.0f);
         EXPECT_EQ(a.intervalAppOpenFromStart, 7.0f);
         EXPECT_EQ(a.maxRetryLoadAd, 10);
         EXPECT_TRUE(a.hideBannerWhenShowAppOpen);
         EXPECT_FALSE(a.hideBannerWhenShowRewarded);
         // The setter never touches this switch or the 60 below; they are the remote component's
         // initial values, which replace the settings once the import has finished.
         EXPECT_TRUE(a.useAdmobCollapsibleBanner);
         EXPECT_EQ(a.intervalCollapsibleBannerFromStart, 60.0f);
       }},
      {"loading time 0 ignores the loading switch",
       [&](OrvRemoteConfig& rc) {
         fetched(rc);
         rc.EnableShowLoadingAds = true;
         // The time guards its switch as well: with 0 neither is taken, so loading stays off and
         // its time stays 1. With 3, in the next row, both are.
         rc.TimeShowLoadingAds = 0;
       },
       [](const Advertisements& a) {
         EXPECT_FALSE(a.enableLoadingShow);
         EXPECT_EQ(a.timeLoadingShow, 1.0f);
       }},
      {"loading time takes both",
       [&](OrvRemoteConfig& rc) {
         fetched(rc);
         rc.EnableShowLoadingAds = true;
         rc.TimeShowLoadingAds = 3;
       },
       [](const Advertisements& a) {
         EXPECT_TRUE(a.enableLoadingShow);
         EXPECT_EQ(a.timeLoadingShow, 3.0f);
       }},
      {"names match exactly",
       [&](OrvRemoteConfig& rc) {
         fetched(rc);
         // "None" and the lower-case "top" leave the banner settings alone, while "Centered"
         // matches and is applied. One refused text does not stop the others.
         rc.BannerType = "None";
         rc.BannerPosition = "top";
         rc.MrecPosition = "Centered";
       },
       [](const Advertisements& a) {
         EXPECT_EQ(a.adsBannerType, BannerType::Adaptive);
         EXPECT_EQ(a.adsBannerPosition, BannerPosition::Bottom);
         EXPECT_EQ(a.adsMrecPosition, MrecPosition::Centered);
       }},
      {"a member name wins",
       [&](OrvRemoteConfig& rc) {
         fetched(rc);
         rc.BannerType = "SmartBanner";
         rc.BannerPosition = "Top";
       },
       [](const Advertisements& a) {
         EXPECT_EQ(a.adsBannerType, BannerType::SmartBanner);
         EXPECT_EQ(a.adsBannerPosition, BannerPosition::Top);
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig f;
    // An unusual start value makes an untouched setting easy to tell from an overridden one.
    for (const char* key : {"IntervalBetweenInterstitial", "IntervalAppOpenFromStart"})
      f.settings[key] = 7.0;
    r.set(mountRemote());
    r.check(f.start());
  }
}

// Runs the connectivity probe against a route that answers and a port that nobody listens on.
TEST_F(Start, ProbeCallsExactlyOneCallback) {
  engine::testing::LoopbackServer server;
  server.route("/ok", {});
  struct Row {
    std::string url;
    const char* outcome;
  };
  const Row rows[] = {
      {server.url("/ok"), "success"},
      {"http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::closedPort()) + "/",
       "failure"},
  };
  auto& ads = Advertisements::Instance();
  for (const auto& r : rows) {
    // The address list is static, so each row replaces it with its single address.
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{r.url};
    Log got;
    ads.CheckInternetAvailability([&] { got.push_back("success"); },
                                  [&] { got.push_back("failure"); });
    ASSERT_TRUE(w.stepUntil([&] { return !got.empty(); }));
    // The extra frames give a second callback time to arrive; the list would then hold two entries
    // and the comparison would fail.
    w.frames(3);
    EXPECT_EQ(got, Log{r.outcome});
  }
}

// The waterfall reacts to the connection coming back. No banner is requested while it is away, and
// the frames after its return must not repeat the request.
TEST_F(Start, BannerWaterfallRunsOnceWhenConnectivityReturns) {
  start();
  admob->bannerAnswer = true;
  w.frame();
  auto& common = OrvCommon::Instance();
  common.connectionResult = ConnectionResult::NetworkCardDisabled;
  w.frames(3);
  EXPECT_TRUE(calls("Admob.ShowBanner").empty());
  common.connectionResult = ConnectionResult::Working;
  w.frames(3);
  EXPECT_EQ(calls("Admob.ShowBanner").size(), 1u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Downloads an order file three times with different outcomes and looks at the rewarded waterfall,
// which the valid file empties with its empty list.
TEST_F(Start, ExternalOrderFileCountsOnlyFromASuccessfulDownload) {
  engine::testing::LoopbackServer server;
  const std::string body =
      R"({"OrderBanner":["AppLovin"],"OrderInterstitial":["Admob"],"OrderReward":[],)"
      R"("OrderAppOpen":["Admob"],"OrderNative":["Admob"],"OrderMrec":[]})";
  // The body is a valid order on purpose: if the 404 status were ignored, the rewarded waterfall
  // would become empty and the check after this download would fail.
  server.route("/gone", {.status = 404, .body = body});
  server.route("/order", {.body = body});
  server.route("/junk", {.body = "not json"});
  settings["debugLog"] = true;
  settings["externalFileUrl"] = server.url("/gone");
  auto& ads = start();
  auto fetched = [&](const std::string& path) {
    ads.adSettings->externalFileUrl = server.url(path);
    // Counted just before the load, so that the check below proves exactly one request for this
    // call, with no retry.
    std::size_t asked = server.requests().size();
    ads.LoadFile();
    // The download runs as a sequence on the facade; no running sequence means that the result has
    // been handled and the waterfalls can be read.
    EXPECT_TRUE(w.stepUntil([&] { return ads.runningSequences() == 0; })) << path;
    EXPECT_EQ(server.requests().size(), asked + 1) << path;
  };
  fetched("/gone");
  EXPECT_EQ(order(ads.rewardedAdvertisers), (Log{"Admob", "AppLovin"}));
  fetched("/junk");
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "File was not in correct format"), 1);
  EXPECT_EQ(order(ads.rewardedAdvertisers), (Log{"Admob", "AppLovin"}));
  fetched("/order");
  // The first download that is both successful and readable, hence the first to change the order.
  // "File Config Loaded" is counted once over all three.
  EXPECT_TRUE(ads.rewardedAdvertisers.empty());
  EXPECT_EQ(w.console().count("File Config Loaded"), 1);
  // The prompt text from the settings counts as no address, so no sequence is started.
  ads.adSettings->externalFileUrl = "Paste your external config file url here";
  ads.LoadFile();
  EXPECT_EQ(ads.runningSequences(), 0u);
}

}  // namespace
}  // namespace game
