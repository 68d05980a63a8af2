/*
 * Runs the launch-time configuration sequence through callbacks and coroutines. Initialize must
 * come first, because it builds the custom list that the later steps read; InitializeRemote then
 * sets the defaults, and its callback probes the internet and either fetches or imports straight
 * away. One table, builtInKeys, drives the defaults, the import and the diagnostic log, so a
 * built-in key is tied to its field in a single place. Callbacks hold a Ref and resolve it again
 * when they run, since the component may be gone by then. Several paths can reach the end of the
 * sequence, and SetFetchDone lets only the first one count.
 */
#include "game/kit/core/OrvRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/TextParts.h"
#include "engine/json/Json.h"
#include "engine/math/NumberText.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DateTime.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvDebugLog.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfigKey.h"
#include "sdk/firebase/RemoteConfig.h"

namespace game {

namespace {

using Key = OrvRemoteConfigKey;

sdk::firebase::RemoteConfig& remote() {
  return engine::Engine::current().service<sdk::firebase::RemoteConfig>();
}

// A value that stops the built-in import.
struct ImportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The enum member's spelling is the remote key itself, so renaming a member changes which remote
// value is read.
sdk::firebase::ConfigValue valueOf(Key key) {
  return remote().getValue(engine::enumName(key));
}

// The exception leaves the import loop in InitMobileAdsConfig: fields already written keep their
// imported values, and keys later in the table are not read.
[[noreturn]] void fail(Key key, const std::string& text, const char* kind) {
  throw ImportError("built-in import stopped at " + std::string(engine::enumName(key)) + ": \"" +
                    text + "\" is not " + kind);
}

bool readBool(Key key) {
  auto v = valueOf(key);
  // The test asks whether a value is present, not whether it is true, so a converted false is
  // returned here and does not reach fail.
  if (auto b = v.booleanValue()) return *b;
  fail(key, v.stringValue(), "true or false");
}

std::int64_t readLong(Key key) {
  auto v = valueOf(key);
  if (auto n = v.longValue()) return *n;
  fail(key, v.stringValue(), "an integer");
}

// Whole seconds, kept as a float.
float readInterval(Key key) {
  // A float holds every whole number only up to 16777216; 16777217 seconds would become 16777216.
  return static_cast<float>(readLong(key));
}

// 64-bit integer cut to its low 32 bits.
int readInt32(Key key) {
  // Passing through unsigned types makes the cut plain arithmetic modulo 2^32: 4294967297 gives 1,
  // and 4294967295 gives -1.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(readLong(key))));
}

std::string readText(Key key) {
  return valueOf(key).stringValue();
}

// Empty text leaves the field as it was.
void readAdKey(Key key, std::optional<AdKey>& field) {
  std::string text = readText(key);
  if (text.empty()) return;
  auto json = engine::parseJson(text, "remote value " + std::string(engine::enumName(key)));
  // Text that parses but is not an object, such as [] or 5, stops the import just as malformed
  // text does.
  if (!json || !json->is_object()) fail(key, text, "an ad key record");
  field = AdKey::fromJson(*json);
}

std::string boolText(bool b) {
  return b ? "True" : "False";
}

// Where a built-in key's value goes; the field's type is the conversion: true/false,
// whole seconds kept as a float, a 64-bit integer cut to 32 bits, text, or an ad key
// record. No field: the key only has an in-app default.
using Field =
    std::variant<std::monostate, bool*, float*, int*, std::string*, std::optional<AdKey>*>;

// The in-app default is the field's value when the defaults are set.
struct OwnValue {};
using Default = std::variant<OwnValue, engine::Json>;

// The field is a pointer into the component or into OrvCommonConfig, not a copy, so a table must
// not outlive them. Each user builds a fresh table and drops it when done.
struct BuiltInKey {
  Key key;
  Field field;
  Default inAppDefault;
  int logPlace;  // place in the diagnostic log after a fetch; 0: not written
};

// The built-in keys in the order of the import; the first value that does not convert
// ends it. Value 20 names no key.
std::vector<BuiltInKey> builtInKeys(OrvRemoteConfig& rc) {
  // With own, the default is whatever the field holds when InitializeRemote runs. For
  // notification_permissions_android that is the switch Initialize has just copied from the
  // settings.
  const OwnValue own;
  // A fixed default replaces the field's initial value at the import: UseCollapsibleBanner starts
  // as true, but with no remote value it is imported as false. The empty default of the two ad
  // keys makes readAdKey leave their fields alone.
  const engine::Json no = false, zero = 0, empty = "", none = nullptr;
  // Row order is import order and is independent of logPlace: max_retry_load_ad is imported before
  // enable_show_loading_ads but logged after it (16 against 14).
  return {
      {Key::admob_key, &rc.AdmobKey, empty, 1},
      {Key::applovin_key, &rc.ApplovinKey, empty, 2},
      {Key::ads_order, &rc.AdOrderJson, empty, 3},
      {Key::rate_order, &rc.RateOrderJson, empty, 4},
      {Key::notification_permissions_android, &rc.NotificationPermissionsAndroid, own, 5},
      {Key::interval_appopen_from_start, &rc.IntervalAppOpenFromStart, zero, 6},
      {Key::interval_between_appopen, &rc.IntervalBetweenAppOpen, zero, 7},
      {Key::interval_between_appopen_interstitial, &rc.IntervalBetweenAppOpenInterstitial, zero, 8},
      {Key::interval_between_appopen_rewarded, &rc.IntervalBetweenAppOpenRewarded, zero, 9},
      {Key::interval_interstitial_from_start, &rc.IntervalInterstitialFromStart, zero, 10},
      {Key::interval_between_interstitial, &rc.IntervalBetweenInterstitial, zero, 11},
      {Key::interval_between_interstitial_appopen, &rc.IntervalBetweenInterstitialAppOpen, zero,
       12},
      {Key::interval_between_interstitial_rewarded, &rc.IntervalBetweenInterstitialRewarded, zero,
       13},
      {Key::max_retry_load_ad, &rc.MaxRetryLoadAd, zero, 16},
      {Key::wait_addition_retry_load_ad, &rc.WaitAdditionRetryLoadAd, zero, 17},
      {Key::enable_show_loading_ads, &rc.EnableShowLoadingAds, no, 14},
      {Key::time_show_loading_ads, &rc.TimeShowLoadingAds, zero, 15},
      {Key::banner_type, &rc.BannerType, own, 18},
      {Key::banner_position, &rc.BannerPosition, own, 19},
      {Key::use_collapsible_banner, &rc.UseCollapsibleBanner, no, 20},
      {Key::interval_collapsible_banner_from_start, &rc.IntervalCollapsibleBannerFromStart, zero,
       21},
      {Key::hide_banner_when_show_appopen, &rc.HideBannerWhenShowAppOpen, no, 22},
      {Key::hide_banner_when_show_interstitial, &rc.HideBannerWhenShowInterstitial, no, 23},
      {Key::hide_banner_when_show_rewarded, &rc.HideBannerWhenShowRewarded, no, 24},
      {Key::interval_beetween_collasible_banner, &rc.IntervalBetweenCollapsibleBanner, zero, 25},
      {Key::mrec_position, &rc.MrecPosition, own, 26},
      {Key::enable_network_reachable, &OrvCommonConfig::EnableNetworkReachable.get(), own, 0},
      {Key::enable_internet_connection, &OrvCommonConfig::EnableInternetConnection.get(), own, 0},
      {Key::interval_check_internet_connection,
       &OrvCommonConfig::IntervalCheckInternetConnection.get(), own, 0},
      {Key::version_force_update, std::monostate{}, none, 0},
      {Key::rate_type, std::monostate{}, none, 0},
  };
}

// A fixed default wins; otherwise the current field value is read through the pointer.
engine::Json inAppDefault(const BuiltInKey& k) {
  if (const auto* fixed = std::get_if<engine::Json>(&k.inAppDefault)) return *fixed;
  return std::visit(
      [](auto field) -> engine::Json {
        using T = std::remove_pointer_t<decltype(field)>;
        // Ad keys and rows without a field fall to the null branch, but in the table both kinds
        // carry fixed defaults and so return earlier.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                      std::is_same_v<T, float> || std::is_same_v<T, std::string>)
          return *field;
        else
          return nullptr;
      },
      k.field);
}

// The pointer type held in the variant picks the reader, so changing a field's type also changes
// how its remote text is converted. A row without a field matches no branch and is skipped.
void importValue(const BuiltInKey& k) {
  std::visit(
      [&](auto field) {
        using T = std::remove_pointer_t<decltype(field)>;
        // The choice must be made at compile time, because each assignment compiles only for its
        // own field type.
        if constexpr (std::is_same_v<T, bool>)
          *field = readBool(k.key);
        else if constexpr (std::is_same_v<T, float>)
          *field = readInterval(k.key);
        else if constexpr (std::is_same_v<T, int>)
          *field = readInt32(k.key);
        else if constexpr (std::is_same_v<T, std::string>)
          *field = readText(k.key);
        else if constexpr (std::is_same_v<T, std::optional<AdKey>>)
          readAdKey(k.key, *field);
      },
      k.field);
}

// The imported value as the diagnostic log writes it.
std::string logText(const BuiltInKey& k) {
  return std::visit(
      [&](auto field) -> std::string {
        using T = std::remove_pointer_t<decltype(field)>;
        // Rows without a field would also land in the last branch, but they have logPlace 0 and
        // are removed before logging.
        if constexpr (std::is_same_v<T, bool>)
          return boolText(*field);
        else if constexpr (std::is_same_v<T, float>)
          return engine::formatFloat(*field);
        else if constexpr (std::is_same_v<T, int>)
          return std::to_string(*field);
        else if constexpr (std::is_same_v<T, std::string>)
          return *field;
        else
          return readText(k.key);  // an ad key as its JSON text
      },
      k.field);
}

// Surrounding blanks and letter case are ignored, so " TRUE " gives true, while "1", "yes" and
// empty text give no value.
std::optional<bool> parseTrueFalse(std::string_view text) {
  text = engine::trimText(text);
  auto equals = [&](std::string_view word) {
    // Sizes are compared first so that std::equal cannot run past the end of the word.
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
             // The cast is needed because std::tolower is undefined for negative char values. Only
             // the text is lowered, so the words passed in must be lower case.
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

// Keeps three outcomes apart: no list returns the error from find, an unknown key is ok with an
// empty value, and a found entry is parsed. For an int read, "12" gives 12 and "abc" gives
// NotConverted.
template <class T, class Parse>
CustomRead<T> convert(const CustomRemoteConfig* entry, CustomReadError error, Parse parse) {
  CustomRead<T> read;
  read.error = error;
  if (!read.ok() || !entry) return read;
  // An entry without any text counts as not converted here, whereas GetStringCustomConfig hands it
  // on as an ok, empty answer.
  std::optional<T> value = entry->value ? parse(*entry->value) : std::nullopt;
  if (value)
    read.value = *value;
  else
    read.error = CustomReadError::NotConverted;
  return read;
}

std::string utcText(std::int64_t unixMs) {
  return engine::DateTime::fromUnixMilliseconds(unixMs).iso8601();
}

}  // namespace

// The hub's component is kept after the first successful lookup; while there is none, each call
// asks the hub again.
OrvRemoteConfig* OrvRemoteConfig::Instance() {
  if (!instance.get()) instance = engine::Ref<OrvRemoteConfig>(OrvFirebase::RemoteConfig());
  return instance.get().get();
}

void OrvRemoteConfig::Initialize() {
  Entries list;
  auto add = [&](const std::shared_ptr<CustomRemoteConfig>& entry, const char* duplicate) {
    // Turning away unnamed entries here is what lets InitializeRemote and InitCustomConfig
    // dereference the key without a check.
    if (!entry || !entry->key) {
      engine::console::error("OrvRemoteConfig: a custom remote key without a name is skipped");
      return;
    }
    // The first entry with a key stays. Run-time entries are added first, so a run-time default of
    // "1" beats a settings default of "2" for the same key.
    bool repeated =
        std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->key == entry->key; });
    if (repeated)
      LogDebug(duplicate + *entry->key);
    else
      list.push_back(entry);
  };
  if (runtimeCustomRemoteConfigs)
    for (const auto& entry : *runtimeCustomRemoteConfigs)
      add(entry, "ERROR: Runtime Remote Config Duplicate Key ");
  OrvFirebase* hub = OrvFirebase::instance.get().get();
  const FirebaseSettings* settings =
      hub && hub->firebaseSettings ? &*hub->firebaseSettings : nullptr;
  if (settings)
    for (const auto& entry : settings->CustomRemoteConfigs)
      add(entry, "ERROR: Editor Remote Config Duplicate Key ");
  // The list shares its run-time entries with runtimeCustomRemoteConfigs, so the import later
  // writes the fetched text into both. Even an empty list counts as existing, and reads from it no
  // longer answer NoList.
  customRemoteConfigs = std::move(list);
  NotificationPermissionsAndroid = settings && settings->notificationPermissionsAndroid;
}

void OrvRemoteConfig::InitializeRemote() {
  LogDebugGameProces("Remote Config", "Initialize");
  auto isBuiltIn = [](std::string_view key) { return engine::enumFromName<Key>(key).has_value(); };
  engine::Json defaults = engine::Json::object();
  if (customRemoteConfigs) {
    for (const auto& entry : *customRemoteConfigs) {
      const std::string& key = *entry->key;
      if (isBuiltIn(key)) {
        // One defaults table holds both: the built-in default wins.
        engine::console::error("OrvRemoteConfig: custom remote key " + key +
                               " repeats a built-in key; its default is skipped");
        // Only the default is skipped. The entry stays in the list, and InitCustomConfig later
        // fills it with the value held under that shared name.
        continue;
      }
      LogDebug("Custom Remote Config " + key + " " + entry->value.value_or(""));
      defaults[key] = entry->value ? engine::Json(*entry->value) : engine::Json(nullptr);
    }
  }
  // The built-in keys in the order they are declared.
  const auto keys = builtInKeys(*this);
  // The table is in import order, so the outer loop over the enum's members puts the defaults into
  // declaration order. This must happen before any import, while the fields still hold their own
  // defaults.
  for (const auto& member : enumInfo(Key{}).members())
    for (const auto& k : keys)
      if (static_cast<std::int32_t>(k.key) == member.value) defaults[member.name] = inAppDefault(k);
  // These two lines go to OrvDebugLog directly and so do not depend on this component's
  // EnableDebug.
  OrvDebugLog::LogDebugGameProces("Remote Config", "Import default data");
  OrvDebugLog::LogDebugGameProces("Remote Config", "Set Real Time remote");

  // The outcome of setting the defaults is not looked at; the sequence goes on to the probe either
  // way.
  remote().setDefaultsAsync(defaults).continueWithOnMainThread(
      [self = engine::Ref<OrvRemoteConfig>(this)](const sdk::firebase::Task<>&) {
        OrvRemoteConfig* rc = self.get();
        if (!rc) return;
        rc->LogDebug("RemoteConfig configured and ready!");
        rc->startSequence(rc->CheckInternetConnection([self](bool online) {
          OrvRemoteConfig* rc = self.get();
          if (!rc) return;
          if (online) {
            rc->FetchDataAsync();
          } else {
            rc->LogDebug("RemoteConfig error with no internet!");
            // Offline, the import reads what Remote Config already holds, such as the defaults
            // just set. IsFetchSuccess stays false, so the table's diagnostic log is not written.
            rc->ImportAndSetFetchDone();
          }
        }));
      });
}

// The callback is taken by value so that the coroutine's frame owns it while the request is
// pending; a reference could dangle after the first suspension.
engine::Sequence OrvRemoteConfig::CheckInternetConnection(std::function<void(bool)> syncResult) {
  std::vector<std::string> domains = OrvCommonConfig::DomainsCheckInternet.get();
  if (domains.empty()) {
    // Nothing to probe: the start goes on as offline.
    syncResult(false);
    co_return;
  }
  bool online = false;
  {
    // Only the first domain is probed, and any result other than Success counts as offline. The
    // inner block releases the request before the callback goes on with the sequence.
    auto request =
        engine::Engine::current().service<engine::HttpClient>().get(domains.front(), 5.0);
    co_await request;
    online = request->result() == engine::HttpResult::Success;
  }
  syncResult(online);
}

void OrvRemoteConfig::FetchDataAsync() {
  LogDebug("Fetching data...");
  remote().setConfigSettingsAsync({2000, 0});
  remote().fetchAsync(0).continueWithOnMainThread(
      [self = engine::Ref<OrvRemoteConfig>(this)](const sdk::firebase::Task<>& task) {
        if (OrvRemoteConfig* rc = self.get()) rc->FetchComplete(task);
      });
}

// The task's own state is only logged; what happens next depends on lastFetchStatus.
void OrvRemoteConfig::FetchComplete(const sdk::firebase::Task<>& fetchTask) {
  if (fetchTask.isCanceled())
    LogDebug("Fetch canceled.");
  else if (fetchTask.isFaulted())
    LogDebug("Fetch encountered an error.");
  else if (fetchTask.isCompletedSuccessfully())
    LogDebug("Fetch completed successfully!");
  // Started before the switch so that its second also covers the activation below. If activation
  // takes longer, the timer imports what is available and ends the sequence.
  startSequence(DelayCheckTimeout());

  const auto& info = remote().info();
  switch (info.lastFetchStatus) {
    case sdk::firebase::LastFetchStatus::Success:
      // Fetched values become readable only once activated, so the import waits for this callback.
      // The bool result is ignored, and the import runs whether or not activation changed
      // anything.
      remote().activateAsync().continueWithOnMainThread(
          [self = engine::Ref<OrvRemoteConfig>(this)](const sdk::firebase::Task<bool>&) {
            OrvRemoteConfig* rc = self.get();
            if (!rc) return;
            // Must be set before the import, because InitMobileAdsConfig logs the values only when
            // it is true. If the timer has already ended the sequence, this import still
            // overwrites the fields, but the fetch-done event is not raised again.
            rc->IsFetchSuccess = true;
            rc->ImportAndSetFetchDone();
            rc->LogDebug("Remote data loaded and ready (last fetch time " +
                         utcText(remote().info().fetchTime) + ").");
          });
      break;
    case sdk::firebase::LastFetchStatus::Pending:
      LogDebug("Latest Fetch call still pending.");
      // Pending and Failure end the sequence without an import, so the typed fields keep their
      // current values. IsFetchDone is then set, which also keeps the timer from importing.
      SetFetchDone();
      break;
    case sdk::firebase::LastFetchStatus::Failure:
      switch (info.lastFetchFailureReason) {
        case sdk::firebase::FetchFailureReason::Throttled:
          LogDebug("Fetch throttled until " + utcText(info.throttledEndTime));
          break;
        case sdk::firebase::FetchFailureReason::Error:
          LogDebug("Fetch failed for unknown reason");
          break;
        case sdk::firebase::FetchFailureReason::None:
          break;
      }
      SetFetchDone();
      break;
  }
}

engine::Sequence OrvRemoteConfig::DelayCheckTimeout() {
  // Real time is used, so the wait does not depend on the game's time scale.
  co_await engine::realSeconds(1);
  if (!IsFetchDone) ImportAndSetFetchDone();
}

// The imports come before SetFetchDone so that listeners of the fetch-done event find the new
// values. A built-in value that does not convert ends only the first import; the custom one still
// runs.
void OrvRemoteConfig::ImportAndSetFetchDone() {
  InitMobileAdsConfig();
  InitCustomConfig();
  SetFetchDone();
}

void OrvRemoteConfig::InitMobileAdsConfig() {
  LogDebug("== Init Mobile Ads Remote Config ==");
  auto keys = builtInKeys(*this);
  bool whole = engine::guarded(this, [&] {
    for (const auto& k : keys) importValue(k);
  });
  // Set only after a full pass and not cleared by a later one that stops early.
  if (whole) IsAdsConfigImported = true;
  if (!whole || !EnableDebug || !IsFetchSuccess) return;
  // Filtering and sorting happen after the import, on this local table, so they cannot disturb the
  // import order.
  std::erase_if(keys, [](const BuiltInKey& k) { return k.logPlace == 0; });
  std::sort(keys.begin(), keys.end(),
            [](const BuiltInKey& a, const BuiltInKey& b) { return a.logPlace < b.logPlace; });
  for (const auto& k : keys) LogKeyValue(engine::enumName(k.key), logText(k));
}

void OrvRemoteConfig::InitCustomConfig() {
  LogDebug("== Init Custom Remote Config ==");
  if (!customRemoteConfigs) {
    engine::console::error("OrvRemoteConfig: custom import before the custom list exists");
    return;
  }
  for (const auto& entry : *customRemoteConfigs) {
    // Replaces the default text held so far, so typed reads before this point see the default and
    // later reads see the imported text.
    entry->value = remote().getValue(*entry->key).stringValue();
    LogKeyValue(*entry->key, *entry->value);
  }
}

void OrvRemoteConfig::SetFetchDone() {
  // Activation, the timer, the offline path and outside callers can all arrive here. The flag is
  // raised before the event, so a listener that calls SetFetchDone again returns at once.
  if (isSetFetchDone) return;
  isSetFetchDone = true;
  LogDebugGameProces("Remote Config", "Fetch Done");
  // Set before the event so that listeners already see the sequence as ended. Without a hub
  // nothing is raised, and a later call does not make up for it.
  IsFetchDone = true;
  if (OrvFirebase* hub = OrvFirebase::instance.get().get()) hub->OnRemoteFetchDoneEvent.raise();
}

// Adds to the run-time list only; a key set after Initialize stays invisible to typed reads until
// Initialize builds the list again. An empty value is accepted, an empty key is not.
bool OrvRemoteConfig::SetRuntimeCustomConfig(std::string_view key, std::string_view value) {
  if (key.empty()) {
    LogDebug("[ERROR] Set Runtime Remote Config Key is Null Or Empty");
    return false;
  }
  auto entry = std::make_shared<CustomRemoteConfig>();
  entry->key = std::string(key);
  entry->value = std::string(value);
  if (!runtimeCustomRemoteConfigs) {
    runtimeCustomRemoteConfigs = Entries{entry};
    return true;
  }
  for (const auto& e : *runtimeCustomRemoteConfigs) {
    // The earlier entry and its text stay as they are. The comparison is exact, so "Key" and "key"
    // are two keys.
    if (e->key == entry->key) {
      LogDebug("ERROR: Set Runtime Remote Config Duplicate Key " + std::string(key));
      return false;
    }
  }
  runtimeCustomRemoteConfigs->push_back(std::move(entry));
  return true;
}

// Sets error on every path, which is why callers may pass it uninitialised. A null result with
// None means the key is unknown. The pointer belongs to the list and must not be kept across
// another Initialize.
const CustomRemoteConfig* OrvRemoteConfig::find(std::string_view key,
                                                CustomReadError& error) const {
  if (!customRemoteConfigs) {
    error = CustomReadError::NoList;
    return nullptr;
  }
  error = CustomReadError::None;
  for (const auto& e : *customRemoteConfigs)
    if (e->key && *e->key == key) return e.get();
  return nullptr;
}

CustomRead<int> OrvRemoteConfig::GetIntCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<int>(entry, error, [](const std::string& s) { return engine::parseInt32(s); });
}

CustomRead<std::int64_t> OrvRemoteConfig::GetLongCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<std::int64_t>(entry, error,
                               [](const std::string& s) { return engine::parseInt64(s); });
}

CustomRead<double> OrvRemoteConfig::GetDoubleCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<double>(entry, error, [](const std::string& s) { return engine::parseDouble(s); });
}

CustomRead<float> OrvRemoteConfig::GetFloatCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<float>(entry, error, [](const std::string& s) { return engine::parseFloat(s); });
}

CustomRead<std::optional<std::string>> OrvRemoteConfig::GetStringCustomConfig(
    std::string_view key) const {
  CustomRead<std::optional<std::string>> read;
  const auto* entry = find(key, read.error);
  // No conversion takes place, so an unknown key and an entry without text look the same: ok, with
  // no string.
  if (entry) read.value = entry->value;
  return read;
}

CustomRead<bool> OrvRemoteConfig::GetBoolCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<bool>(entry, error, [](const std::string& s) { return parseTrueFalse(s); });
}

// EnableDebug is tested here, after the caller has already built its message, so the text is put
// together even when logging is off.
void OrvRemoteConfig::LogDebug(std::string_view msg) const {
  if (EnableDebug) OrvDebugLog::LogDebug(msg);
}

void OrvRemoteConfig::LogDebugGameProces(std::string_view logname, std::string_view msg) const {
  if (EnableDebug) OrvDebugLog::LogDebugGameProces(logname, msg);
}

void OrvRemoteConfig::LogKeyValue(std::string_view key, std::string_view value) const {
  if (EnableDebug) OrvDebugLog::LogDebug(key, value);
}

}  // namespace game
