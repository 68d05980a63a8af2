/*
 * Runs OrvRemoteConfig against a simulated Firebase and a loopback page that stands for the
 * internet, and checks what its start and its custom-key reads leave behind. The fixture builds a
 * world, a server and a Rig before each test; the test then sets custom keys, server values and
 * the scripted fetch, and these have to be in place before start(). From there simulated time is
 * stepped until IsFetchDone, and results are read from the component's fields, the console log and
 * the simulator's recorded calls. The later read tests need no fetch and stop at Initialize.
 * OrvCommonConfig and OrvFirebase::instance are static state that a new Rig partly overwrites.
 */
#include "game/kit/core/OrvRemoteConfig.h"

#include <gtest/gtest.h>

#include "KitWorld.h"
#include "engine/core/SceneObject.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvDebugLog.h"
#include "game/kit/core/OrvFirebase.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using engine::Json;
using sdk::firebase::FetchOutcome;
using sdk::firebase::FirebaseSimulator;
using testing::KitWorld;

// The component on a hub that has not started, probing a loopback page.
struct Rig {
  OrvFirebase* hub = nullptr;
  OrvRemoteConfig* rc = nullptr;
  int fetchDone = 0;

  // The probe becomes the whole list of domains, so the answer of that one address decides whether
  // a start counts as online.
  explicit Rig(const std::string& probe) {
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{probe};
    auto& object = engine::SceneObject::create("OrvFirebase");
    hub = &object.addComponent<OrvFirebase>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
    hub->firebaseSettings = FirebaseSettings{};
    // The handler captures this, so a Rig must keep its address while the hub can raise the event.
    // The count lets tests tell one raise from a repeated one.
    hub->OnRemoteFetchDoneEvent.subscribe([this] { ++fetchDone; });
    rc = &object.addComponent<OrvRemoteConfig>();
    rc->EnableDebug = true;
  }
};

struct RemoteFixture : ::testing::Test {
  KitWorld w;
  engine::testing::LoopbackServer server;
  // Declared after the world, so it is destroyed first. The Rig holds plain pointers to components
  // created through SceneObject and deletes none of them.
  std::unique_ptr<Rig> rig;
  OrvRemoteConfig* rc = nullptr;

  void SetUp() override {
    server.route("/ok", {});
    boot(server.url("/ok"));
  }
  // Replaces the Rig and refreshes the rc shortcut together; after a second boot an rc pointer
  // saved earlier refers to the previous component.
  void boot(const std::string& probe) {
    rig = std::make_unique<Rig>(probe);
    rc = rig->rc;
  }
  FirebaseSimulator& sim() { return w.service<FirebaseSimulator>(); }
  // Initialize comes first because it builds the custom list that the remote part sends as
  // defaults and later imports into. Custom keys therefore have to be set before this call.
  void start() {
    rc->Initialize();
    rc->InitializeRemote();
  }
  // IsFetchDone means that the sequence is over, not that it worked: it also becomes true after a
  // failed fetch, an offline start or a watchdog end. Tests check IsFetchSuccess separately.
  bool untilDone() {
    return w.stepUntil([&] { return rc->IsFetchDone; });
  }
  int fetchDone() { return rig->fetchDone; }
};

using RemoteStart = RemoteFixture;

TEST_F(RemoteStart, SuccessImportsFetchedValuesOverInAppDefaults) {
  // One of these keys also has a server value and the other has none, so the test sees both an
  // overwritten entry (0 becomes 7) and an entry that keeps its default.
  ASSERT_TRUE(rc->SetRuntimeCustomConfig("level_show_inter", "0"));
  ASSERT_TRUE(rc->SetRuntimeCustomConfig("only_default", "d"));
  sim().setServerValues({{"interval_between_interstitial", 30},
                         {"banner_type", "Banner"},
                         {"admob_key", R"({"banner_id":"b-1","rewarded_id":"r-1"})"},
                         {"max_retry_load_ad", 4294967299LL},
                         {"enable_show_loading_ads", "true"},
                         {"level_show_inter", "7"}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  // Fetch and activation take 0.1 s each, short enough for the import to finish before the
  // watchdog ends the start.
  sim().setActivationDelay(0.1);
  start();
  ASSERT_TRUE(untilDone());
  EXPECT_TRUE(rc->IsFetchSuccess);
  EXPECT_TRUE(rc->IsAdsConfigImported);
  EXPECT_EQ(rc->IntervalBetweenInterstitial, 30.0f);
  EXPECT_EQ(rc->BannerType, "Banner");
  // 4294967299 is 2^32 + 3, so the low 32 bits leave 3.
  EXPECT_EQ(rc->MaxRetryLoadAd, 3);  // cut to 32 bits
  EXPECT_TRUE(rc->EnableShowLoadingAds);
  ASSERT_TRUE(rc->AdmobKey);
  EXPECT_EQ(rc->AdmobKey->banner_id, "b-1");
  EXPECT_EQ(rc->AdmobKey->rewarded_id, "r-1");
  EXPECT_FALSE(rc->ApplovinKey);  // empty text leaves it none
  // Keys the server leaves out take their in-app defaults, not the field's first value.
  EXPECT_FALSE(rc->UseCollapsibleBanner);
  // This field starts at 60, as the failed fetch test shows, so reading 0 proves that the in-app
  // default was written over it.
  EXPECT_EQ(rc->IntervalCollapsibleBannerFromStart, 0.0f);
  EXPECT_EQ(rc->BannerPosition, "Bottom");
  EXPECT_EQ(rc->GetIntCustomConfig("level_show_inter").value, 7);
  EXPECT_EQ(rc->GetStringCustomConfig("only_default").value, "d");
  w.advance(2);  // the watchdog finds the sequence over
  // Still 1 after two more seconds: the watchdog must not raise the event again for a sequence
  // that has already ended.
  EXPECT_EQ(fetchDone(), 1);
  EXPECT_EQ(w.console().count("Remote data loaded and ready (last fetch time "), 1);
}

// The server values are given in another order than the expected list, so the log can match only
// if the import follows its own key order.
TEST_F(RemoteStart, AfterAFetchTheDebugLogNamesEachImportedKeyInItsOrder) {
  sim().setServerValues({{"admob_key", R"({"banner_id":"b-1"})"},
                         {"interval_between_interstitial", 30},
                         {"max_retry_load_ad", 4294967299LL},
                         {"enable_show_loading_ads", "true"},
                         {"banner_type", "Banner"}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  sim().setActivationDelay(0.1);
  start();
  ASSERT_TRUE(untilDone());
  // The texts are the converted values, not what the server sent: "true" is logged as True and
  // 4294967299 as 3. Keys without a server value show their defaults, such as an empty text or 0.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"admob_key", R"({"banner_id":"b-1"})"},
      {"applovin_key", ""},
      {"ads_order", ""},
      {"rate_order", ""},
      {"notification_permissions_android", "False"},
      {"interval_appopen_from_start", "0"},
      {"interval_between_appopen", "0"},
      {"interval_between_appopen_interstitial", "0"},
      {"interval_between_appopen_rewarded", "0"},
      {"interval_interstitial_from_start", "0"},
      {"interval_between_interstitial", "30"},
      {"interval_between_interstitial_appopen", "0"},
      {"interval_between_interstitial_rewarded", "0"},
      {"enable_show_loading_ads", "True"},
      {"time_show_loading_ads", "0"},
      {"max_retry_load_ad", "3"},
      {"wait_addition_retry_load_ad", "0"},
      {"banner_type", "Banner"},
      {"banner_position", "Bottom"},
      {"use_collapsible_banner", "False"},
      {"interval_collapsible_banner_from_start", "0"},
      {"hide_banner_when_show_appopen", "False"},
      {"hide_banner_when_show_interstitial", "False"},
      {"hide_banner_when_show_rewarded", "False"},
      {"interval_beetween_collasible_banner", "0"},
      {"mrec_position", "BottomCenter"},
  };
  std::vector<std::string> want, got;
  for (const auto& [key, text] : expected) want.push_back(OrvDebugLog::named(key, text));
  bool inImport = false;
  // Collects the lines between the two headings, leaving out the headings themselves. Any other
  // line logged in between is collected too and would fail the comparison, as would a missing,
  // repeated or reordered key.
  for (const auto& line : w.console().lines()) {
    if (line.text == OrvDebugLog::plain("== Init Mobile Ads Remote Config =="))
      inImport = true;
    else if (line.text == OrvDebugLog::plain("== Init Custom Remote Config =="))
      inImport = false;
    else if (inImport)
      got.push_back(line.text);
  }
  EXPECT_EQ(got, want);
}

TEST_F(RemoteStart, FetchFailureAndThrottlingEndWithoutImporting) {
  struct Row {
    FetchOutcome outcome;
    const char* message;
  };
  for (Row row :
       {Row{FetchOutcome::Failure, "<color=white>Fetch failed for unknown reason</color>"},
        Row{FetchOutcome::Throttled, "<color=white>Fetch throttled until "}}) {
    SCOPED_TRACE(row.message);
    // A world and Rig of its own for each row keep the console counts and fetchDone from adding up
    // across the two outcomes.
    KitWorld world;
    Rig r(server.url("/ok"));
    OrvRemoteConfig& c = *r.rc;
    auto& s = world.service<FirebaseSimulator>();
    s.setServerValues({{"interval_between_interstitial", 30}, {"level_show_inter", "7"}});
    s.scriptFetch({row.outcome, 0.1});
    c.SetRuntimeCustomConfig("level_show_inter", "0");
    c.Initialize();
    c.InitializeRemote();
    ASSERT_TRUE(world.stepUntil([&] { return c.IsFetchDone; }));
    world.advance(2);
    EXPECT_EQ(world.console().count("<color=white>Fetch encountered an error.</color>"), 1);
    // The throttled row holds only the start of its message, because the text goes on after
    // "until".
    EXPECT_EQ(world.console().count(row.message), 1);
    EXPECT_EQ(r.fetchDone, 1);
    EXPECT_FALSE(c.IsFetchSuccess);
    // The server holds 30, but a fetch that fails imports nothing. Not even the in-app defaults
    // are written, which is why the two collapsible banner fields below keep true and 60.
    EXPECT_EQ(c.IntervalBetweenInterstitial, 0.0f);
    EXPECT_TRUE(c.UseCollapsibleBanner);  // first values stay
    EXPECT_EQ(c.IntervalCollapsibleBannerFromStart, 60.0f);
    EXPECT_EQ(c.GetStringCustomConfig("level_show_inter").value, "0");
  }
}

TEST_F(RemoteStart, OfflineStartImportsTheValuesHeldFromAnEarlierLaunch) {
  sim().setServerValues({{"interval_between_interstitial", 30}, {"level_show_inter", "7"}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  rc->SetRuntimeCustomConfig("level_show_inter", "0");
  start();
  ASSERT_TRUE(untilDone());
  // IsFetchDone could also come from the watchdog, so this waits for the success itself; the
  // second launch depends on values that were really activated.
  ASSERT_TRUE(w.stepUntil([&] { return rc->IsFetchSuccess; }));

  w.restart();  // a clean quit keeps the activated values
  // The probe now points to a closed port, so the second launch counts as offline. The restart
  // calls for a new Rig, and the custom key has to be set again on the new component.
  boot("http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::closedPort()) + "/");
  rc->SetRuntimeCustomConfig("level_show_inter", "0");
  start();
  ASSERT_TRUE(untilDone());
  EXPECT_EQ(w.console().count("<color=white>RemoteConfig error with no internet!</color>"), 1);
  EXPECT_FALSE(rc->IsFetchSuccess);
  // The 30 comes from the first launch: this one reports no success and makes no fetchAsync call,
  // yet it still imports the activated values.
  EXPECT_EQ(rc->IntervalBetweenInterstitial, 30.0f);
  EXPECT_EQ(rc->GetIntCustomConfig("level_show_inter").value, 7);
  EXPECT_EQ(sim().recorder().count("remoteConfig.fetchAsync"), 0u);
  // The counter belongs to the second Rig, so it covers this launch alone.
  EXPECT_EQ(fetchDone(), 1);
}

TEST_F(RemoteStart, EmptyProbeListCountsAsOffline) {
  // Emptied after the component was added but before start(), which works because the list is read
  // during the start.
  OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{};
  start();
  ASSERT_TRUE(untilDone());
  EXPECT_EQ(w.console().count("RemoteConfig error with no internet!"), 1);
  EXPECT_EQ(sim().recorder().count("remoteConfig.fetchAsync"), 0u);
  EXPECT_EQ(fetchDone(), 1);
}

TEST_F(RemoteStart, WatchdogEndsTheStartWhenActivationIsSlow) {
  sim().setServerValues({{"interval_between_interstitial", 30}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  // The fetch ends after 0.1 s and activation needs 2 s more, so success comes about 2.1 s after
  // the fetch begins, and the watchdog ends the start before that.
  sim().setActivationDelay(2.0);
  start();
  ASSERT_TRUE(untilDone());
  double doneAt = w.time().realTime;
  EXPECT_FALSE(rc->IsFetchSuccess);
  EXPECT_EQ(rc->IntervalBetweenInterstitial, 0.0f);  // held values at the watchdog
  ASSERT_TRUE(w.stepUntil([&] { return rc->IsFetchSuccess; }, 5));
  // Success has to follow at least 0.9 s after the end of the start, which shows that the watchdog
  // did not wait for the activation.
  EXPECT_GE(w.time().realTime - doneAt, 0.9);
  EXPECT_EQ(rc->IntervalBetweenInterstitial, 30.0f);
  // The late activation still imports its values, here 30 in place of 0, but it does not raise the
  // event a second time.
  EXPECT_EQ(fetchDone(), 1);
}

// Covers a partial import: fields before the bad key keep their new values with no rollback, and
// fields after it are not written even though their server values are valid.
TEST_F(RemoteStart, BuiltInImportStopsAtTheFirstBadValue) {
  // Import order: ... 6, 16, 17, 19, 18, 21, ...: key 17 is a fraction.
  sim().setServerValues({{"ads_order", "[\"Admob\"]"},
                         {"interval_between_appopen", 12},
                         {"interval_interstitial_from_start", 16},
                         {"interval_between_interstitial", "2.5"},
                         {"interval_between_interstitial_appopen", 19},
                         {"banner_type", "Banner"}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  sim().setActivationDelay(0.1);
  start();
  ASSERT_TRUE(untilDone());
  // The two flags are separate: fetch and activation worked, while the import of the built-in keys
  // did not complete.
  EXPECT_TRUE(rc->IsFetchSuccess);
  EXPECT_FALSE(rc->IsAdsConfigImported);  // the ad facade takes no override from it
  EXPECT_EQ(rc->AdOrderJson, "[\"Admob\"]");
  EXPECT_EQ(rc->IntervalBetweenAppOpen, 12.0f);
  EXPECT_EQ(rc->IntervalInterstitialFromStart, 16.0f);
  EXPECT_EQ(rc->IntervalBetweenInterstitial, 0.0f);
  EXPECT_EQ(rc->IntervalBetweenInterstitialAppOpen, 0.0f);
  EXPECT_EQ(rc->BannerType, "Adaptive");
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "interval_between_interstitial"), 1);
  EXPECT_EQ(fetchDone(), 1);
}

TEST_F(RemoteStart, CustomKeyNamedLikeABuiltInKeyKeepsTheBuiltInDefault) {
  rc->SetRuntimeCustomConfig("banner_type", "Smart");
  rc->SetRuntimeCustomConfig("coin_first", "100");
  OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{};
  start();
  // Time is not stepped between start() and this line, so the defaults must be handed over within
  // the start call itself.
  auto defaults = sim().recorder().calls("remoteConfig.setDefaultsAsync");
  ASSERT_EQ(defaults.size(), 1u);
  // The custom entry says "Smart", yet the built-in "Adaptive" is sent and an error names the key.
  // The clash affects that key alone: coin_first still goes out with its own value.
  EXPECT_EQ(defaults[0].args["defaults"]["banner_type"], "Adaptive");
  EXPECT_EQ(defaults[0].args["defaults"]["coin_first"], "100");
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "banner_type"), 1);
  ASSERT_TRUE(untilDone());
  EXPECT_EQ(rc->BannerType, "Adaptive");
  EXPECT_EQ(fetchDone(), 1);
}

TEST_F(RemoteStart, InAppDefaultsFollowTheCatalogue) {
  rc->NotificationPermissionsAndroid = false;
  // The connectivity defaults are taken from the current OrvCommonConfig values, so true and 45
  // have to turn up again in the call below.
  OrvCommonConfig::EnableNetworkReachable = true;
  OrvCommonConfig::IntervalCheckInternetConnection = 45;
  rc->SetRuntimeCustomConfig("coin_first", "100");
  start();
  auto defaults = sim().recorder().calls("remoteConfig.setDefaultsAsync");
  ASSERT_EQ(defaults.size(), 1u);
  const Json& d = defaults[0].args["defaults"];
  // The order is that of insertion; sorted by name, admob_key would come before coin_first.
  EXPECT_EQ(d.begin().key(), "coin_first");  // custom keys first
  // Two forms of having no value are kept apart: null for these two keys and empty text for
  // admob_key.
  EXPECT_TRUE(d["version_force_update"].is_null());
  EXPECT_TRUE(d["rate_type"].is_null());
  EXPECT_EQ(d.size(), 32u);  // 31 built-in keys and one custom
  // These defaults differ from the fields' first values, true and 60, so they cannot be copied
  // from the fields.
  EXPECT_EQ(d["use_collapsible_banner"], false);
  EXPECT_EQ(d["interval_collapsible_banner_from_start"], 0);
  EXPECT_EQ(d["mrec_position"], "BottomCenter");
  EXPECT_EQ(d["admob_key"], "");
  EXPECT_EQ(d["enable_network_reachable"], true);
  EXPECT_EQ(d["interval_check_internet_connection"], 45);
  EXPECT_EQ(
      w.console().count("[<color=green>Remote Config</color>] <color=white>Import default data"),
      1);
}

TEST_F(RemoteStart, ImportWritesTheConnectivitySettingsBack) {
  sim().setServerValues({{"enable_network_reachable", false},
                         {"enable_internet_connection", "true"},
                         {"interval_check_internet_connection", 90}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  sim().setActivationDelay(0.1);
  // Set to true first, so that the false checked below can only come from the import.
  OrvCommonConfig::EnableNetworkReachable = true;
  start();
  ASSERT_TRUE(untilDone());
  EXPECT_FALSE(OrvCommonConfig::EnableNetworkReachable);
  EXPECT_TRUE(OrvCommonConfig::EnableInternetConnection);
  EXPECT_EQ(OrvCommonConfig::IntervalCheckInternetConnection.get(), 90);
}

TEST_F(RemoteStart, RuntimeEntriesWinOverSettingsEntriesAndImportWritesIntoThem) {
  // Entries are shared pointers. The merged list takes the same objects, so an import into it also
  // shows in the settings.
  auto entry = [](const char* key, const char* value) {
    auto e = std::make_shared<CustomRemoteConfig>();
    e->key = key;
    e->value = value;
    return e;
  };
  FirebaseSettings& settings = *rig->hub->firebaseSettings;
  settings.notificationPermissionsAndroid = true;
  // With the runtime key this makes four entries under two names. The runtime "shared" wins over
  // the one from the settings and the first coin_first over the second, which leaves two entries
  // and one error for each name.
  settings.CustomRemoteConfigs = {entry("shared", "from settings"), entry("coin_first", "100"),
                                  entry("coin_first", "200")};
  rc->SetRuntimeCustomConfig("shared", "from runtime");
  sim().setServerValues({{"coin_first", "150"}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  sim().setActivationDelay(0.1);
  start();
  EXPECT_TRUE(rc->NotificationPermissionsAndroid);
  EXPECT_EQ(w.console().count("ERROR: Editor Remote Config Duplicate Key shared"), 1);
  EXPECT_EQ(w.console().count("ERROR: Editor Remote Config Duplicate Key coin_first"), 1);
  ASSERT_EQ(rc->customRemoteConfigs->size(), 2u);
  EXPECT_EQ(rc->GetStringCustomConfig("shared").value, "from runtime");
  // Still 100, because start() has returned but the fetch has not run yet; the server's 150
  // arrives once the sequence is done.
  EXPECT_EQ(rc->GetIntCustomConfig("coin_first").value, 100);
  ASSERT_TRUE(untilDone());
  EXPECT_EQ(rc->GetIntCustomConfig("coin_first").value, 150);
  EXPECT_EQ(settings.CustomRemoteConfigs[1]->value, "150");  // the very entry of the settings
  EXPECT_EQ(settings.CustomRemoteConfigs[2]->value, "200");  // the skipped repeat
}

using RemoteReads = RemoteFixture;

TEST_F(RemoteReads, KeepApartAMissingKeyANoListAndABadText) {
  // With no runtime key set and Initialize not run, there is no list to search, and that is
  // reported as an error rather than as a missing key.
  EXPECT_EQ(rc->GetIntCustomConfig("a").error, CustomReadError::NoList);
  EXPECT_EQ(rc->GetStringCustomConfig("a").error, CustomReadError::NoList);
  EXPECT_EQ(rc->GetBoolCustomConfig("a").error, CustomReadError::NoList);
  rc->SetRuntimeCustomConfig("abc", "abc");
  rc->Initialize();
  auto missing = rc->GetIntCustomConfig("nothing");
  // A key missing from an existing list is no error: the read is ok and gives 0, false or no
  // string. Callers that must tell a missing number from a stored 0 cannot do so from the value.
  EXPECT_TRUE(missing.ok());
  EXPECT_EQ(missing.value, 0);
  EXPECT_TRUE(rc->GetStringCustomConfig("nothing").ok());
  EXPECT_EQ(rc->GetStringCustomConfig("nothing").value, std::nullopt);
  EXPECT_FALSE(rc->GetBoolCustomConfig("nothing").value);
  EXPECT_EQ(rc->GetDoubleCustomConfig("nothing").value, 0.0);
  EXPECT_EQ(rc->GetIntCustomConfig("abc").error, CustomReadError::NotConverted);
  EXPECT_EQ(rc->GetStringCustomConfig("abc").value, "abc");
}

// Spaces around the text, a sign and any letter case of true or false are accepted. A comma is
// refused both as decimal and as group separator, and 1 is a number but not a bool.
TEST_F(RemoteReads, ConvertTextsStrictlyWithTheInvariantFormat) {
  struct Row {
    // An empty optional means that the read must fail. For example, 2147483648 is one above the
    // int maximum, so it fails as int but converts as long and double.
    const char* text;
    std::optional<int> asInt;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
  };
  const Row rows[] = {
      {" 42 ", 42, 42, 42.0, std::nullopt},
      {"-7", -7, -7, -7.0, std::nullopt},
      {"+3", 3, 3, 3.0, std::nullopt},
      {"2.5", std::nullopt, std::nullopt, 2.5, std::nullopt},
      {"2,5", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"2147483648", std::nullopt, 2147483648LL, 2147483648.0, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt, 1e20, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {" TRUE ", std::nullopt, std::nullopt, std::nullopt, true},
      {"false", std::nullopt, std::nullopt, std::nullopt, false},
      {"1", 1, 1, 1.0, std::nullopt},
      {"yes", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  // Each text serves as its own key, so one list holds all rows. The empty text needs another name
  // because an empty key is refused.
  for (const Row& row : rows)
    rc->SetRuntimeCustomConfig(row.text[0] ? row.text : "<empty>", row.text);
  rc->Initialize();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string key = row.text[0] ? row.text : "<empty>";
    auto i = rc->GetIntCustomConfig(key);
    // Folding ok() and the value into one optional checks both at once, so a failed read cannot
    // pass as a converted 0.
    EXPECT_EQ(i.ok() ? std::optional<int>(i.value) : std::nullopt, row.asInt);
    auto l = rc->GetLongCustomConfig(key);
    EXPECT_EQ(l.ok() ? std::optional<std::int64_t>(l.value) : std::nullopt, row.asLong);
    auto d = rc->GetDoubleCustomConfig(key);
    EXPECT_EQ(d.ok() ? std::optional<double>(d.value) : std::nullopt, row.asDouble);
    auto b = rc->GetBoolCustomConfig(key);
    EXPECT_EQ(b.ok() ? std::optional<bool>(b.value) : std::nullopt, row.asBool);
  }
}

TEST_F(RemoteReads, RuntimeKeysRefuseEmptyAndRepeatedNamesAndWinOverLaterEntries) {
  EXPECT_FALSE(rc->SetRuntimeCustomConfig("", "x"));
  // A refused key does not even create the runtime list; the first accepted one does.
  EXPECT_FALSE(rc->runtimeCustomRemoteConfigs);
  EXPECT_TRUE(rc->SetRuntimeCustomConfig("k", "first"));
  ASSERT_TRUE(rc->runtimeCustomRemoteConfigs);
  // The repeat is refused and logged, and it leaves the stored value alone, so "first" is what the
  // read after Initialize gives.
  EXPECT_FALSE(rc->SetRuntimeCustomConfig("k", "second"));
  EXPECT_EQ(rc->runtimeCustomRemoteConfigs->size(), 1u);
  EXPECT_EQ(w.console().count("[ERROR] Set Runtime Remote Config Key is Null Or Empty"), 1);
  EXPECT_EQ(w.console().count("ERROR: Set Runtime Remote Config Duplicate Key k"), 1);
  rc->Initialize();
  EXPECT_EQ(rc->GetStringCustomConfig("k").value, "first");
}

}  // namespace
}  // namespace game
