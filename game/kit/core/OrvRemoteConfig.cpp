#include "game/kit/core/OrvRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/Engine.h"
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

sdk::firebase::ConfigValue valueOf(Key key) {
  return remote().getValue(engine::enumName(key));
}

[[noreturn]] void fail(Key key, const std::string& text, const char* kind) {
  throw ImportError(std::string(engine::enumName(key)) + ": \"" + text + "\" is not " + kind);
}

bool readBool(Key key) {
  auto v = valueOf(key);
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
  return static_cast<float>(readLong(key));
}

// 64-bit integer cut to its low 32 bits.
int readInt32(Key key) {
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
  if (!json || !json->is_object()) fail(key, text, "an ad key record");
  field = AdKey::fromJson(*json);
}

std::string boolText(bool b) {
  return b ? "True" : "False";
}

std::string_view trim(std::string_view s) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Decimal digits with an optional sign and white space around; none on overflow.
template <class T>
std::optional<T> parseInteger(std::string_view text) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  std::string digits = negative ? "-" + std::string(text) : std::string(text);
  T value{};
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<bool> parseTrueFalse(std::string_view text) {
  text = trim(text);
  auto equals = [&](std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

template <class T, class Parse>
CustomRead<T> convert(const CustomRemoteConfig* entry, CustomReadError error, Parse parse) {
  CustomRead<T> read;
  read.error = error;
  if (!read.ok() || !entry) return read;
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

OrvRemoteConfig* OrvRemoteConfig::Instance() {
  if (!instance.get()) instance = engine::Ref<OrvRemoteConfig>(OrvFirebase::RemoteConfig());
  return instance.get().get();
}

void OrvRemoteConfig::Initialize() {
  Entries list;
  auto add = [&](const std::shared_ptr<CustomRemoteConfig>& entry, const char* duplicate) {
    if (!entry || !entry->key) {
      engine::console::error("OrvRemoteConfig: a custom remote key without a name is skipped");
      return;
    }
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
        continue;
      }
      LogDebug("Custom Remote Config " + key + " " + entry->value.value_or(""));
      defaults[key] = entry->value ? engine::Json(*entry->value) : engine::Json(nullptr);
    }
  }
  auto put = [&](Key key, engine::Json value) {
    defaults[std::string(engine::enumName(key))] = value;
  };
  put(Key::version_force_update, nullptr);
  put(Key::notification_permissions_android, NotificationPermissionsAndroid);
  put(Key::rate_type, nullptr);
  put(Key::interval_appopen_from_start, 0);
  put(Key::interval_between_appopen, 0);
  put(Key::interval_between_appopen_interstitial, 0);
  put(Key::interval_between_appopen_rewarded, 0);
  put(Key::banner_type, BannerType);
  put(Key::banner_position, BannerPosition);
  put(Key::use_collapsible_banner, false);
  put(Key::interval_collapsible_banner_from_start, 0);
  put(Key::hide_banner_when_show_appopen, false);
  put(Key::hide_banner_when_show_interstitial, false);
  put(Key::hide_banner_when_show_rewarded, false);
  put(Key::interval_beetween_collasible_banner, 0);
  put(Key::mrec_position, MrecPosition);
  put(Key::interval_interstitial_from_start, 0);
  put(Key::interval_between_interstitial, 0);
  put(Key::interval_between_interstitial_rewarded, 0);
  put(Key::interval_between_interstitial_appopen, 0);
  put(Key::max_retry_load_ad, 0);
  put(Key::wait_addition_retry_load_ad, 0);
  put(Key::enable_show_loading_ads, false);
  put(Key::time_show_loading_ads, 0);
  put(Key::admob_key, "");
  put(Key::applovin_key, "");
  put(Key::ads_order, "");
  put(Key::rate_order, "");
  put(Key::enable_network_reachable, OrvCommonConfig::EnableNetworkReachable.get());
  put(Key::enable_internet_connection, OrvCommonConfig::EnableInternetConnection.get());
  put(Key::interval_check_internet_connection,
      OrvCommonConfig::IntervalCheckInternetConnection.get());
  OrvDebugLog::LogDebugGameProces("Remote Config", "Import default data");
  OrvDebugLog::LogDebugGameProces("Remote Config", "Set Real Time remote");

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
            rc->InitMobileAdsConfig();
            rc->InitCustomConfig();
            rc->SetFetchDone();
          }
        }));
      });
}

engine::Sequence OrvRemoteConfig::CheckInternetConnection(std::function<void(bool)> syncResult) {
  std::vector<std::string> domains = OrvCommonConfig::DomainsCheckInternet.get();
  if (domains.empty()) {
    // Nothing to probe: the start goes on as offline.
    syncResult(false);
    co_return;
  }
  bool online = false;
  {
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

void OrvRemoteConfig::FetchComplete(const sdk::firebase::Task<>& fetchTask) {
  if (fetchTask.isCanceled())
    LogDebug("Fetch canceled.");
  else if (fetchTask.isFaulted())
    LogDebug("Fetch encountered an error.");
  else if (fetchTask.isCompletedSuccessfully())
    LogDebug("Fetch completed successfully!");
  startSequence(DelayCheckTimeout());

  const auto& info = remote().info();
  switch (info.lastFetchStatus) {
    case sdk::firebase::LastFetchStatus::Success:
      remote().activateAsync().continueWithOnMainThread(
          [self = engine::Ref<OrvRemoteConfig>(this)](const sdk::firebase::Task<bool>&) {
            OrvRemoteConfig* rc = self.get();
            if (!rc) return;
            rc->IsFetchSuccess = true;
            rc->InitMobileAdsConfig();
            rc->InitCustomConfig();
            rc->SetFetchDone();
            rc->LogDebug("Remote data loaded and ready (last fetch time " +
                         utcText(remote().info().fetchTime) + ").");
          });
      break;
    case sdk::firebase::LastFetchStatus::Pending:
      LogDebug("Latest Fetch call still pending.");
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
  co_await engine::realSeconds(1);
  if (!IsFetchDone) {
    InitMobileAdsConfig();
    InitCustomConfig();
    SetFetchDone();
  }
}

void OrvRemoteConfig::InitMobileAdsConfig() {
  LogDebug("== Init Mobile Ads Remote Config ==");
  try {
    readAdKey(Key::admob_key, AdmobKey);
    readAdKey(Key::applovin_key, ApplovinKey);
    AdOrderJson = readText(Key::ads_order);
    RateOrderJson = readText(Key::rate_order);
    NotificationPermissionsAndroid = readBool(Key::notification_permissions_android);
    IntervalAppOpenFromStart = readInterval(Key::interval_appopen_from_start);
    IntervalBetweenAppOpen = readInterval(Key::interval_between_appopen);
    IntervalBetweenAppOpenInterstitial = readInterval(Key::interval_between_appopen_interstitial);
    IntervalBetweenAppOpenRewarded = readInterval(Key::interval_between_appopen_rewarded);
    IntervalInterstitialFromStart = readInterval(Key::interval_interstitial_from_start);
    IntervalBetweenInterstitial = readInterval(Key::interval_between_interstitial);
    IntervalBetweenInterstitialAppOpen = readInterval(Key::interval_between_interstitial_appopen);
    IntervalBetweenInterstitialRewarded = readInterval(Key::interval_between_interstitial_rewarded);
    MaxRetryLoadAd = readInt32(Key::max_retry_load_ad);
    WaitAdditionRetryLoadAd = readInterval(Key::wait_addition_retry_load_ad);
    EnableShowLoadingAds = readBool(Key::enable_show_loading_ads);
    TimeShowLoadingAds = readInterval(Key::time_show_loading_ads);
    BannerType = readText(Key::banner_type);
    BannerPosition = readText(Key::banner_position);
    UseCollapsibleBanner = readBool(Key::use_collapsible_banner);
    IntervalCollapsibleBannerFromStart = readInterval(Key::interval_collapsible_banner_from_start);
    HideBannerWhenShowAppOpen = readBool(Key::hide_banner_when_show_appopen);
    HideBannerWhenShowInterstitial = readBool(Key::hide_banner_when_show_interstitial);
    HideBannerWhenShowRewarded = readBool(Key::hide_banner_when_show_rewarded);
    IntervalBetweenCollapsibleBanner = readInterval(Key::interval_beetween_collasible_banner);
    MrecPosition = readText(Key::mrec_position);
    OrvCommonConfig::EnableNetworkReachable = readBool(Key::enable_network_reachable);
    OrvCommonConfig::EnableInternetConnection = readBool(Key::enable_internet_connection);
    OrvCommonConfig::IntervalCheckInternetConnection =
        readInt32(Key::interval_check_internet_connection);
    IsAdsConfigImported = true;

    if (EnableDebug && IsFetchSuccess) {
      auto number = [](float v) { return engine::formatFloat(v); };
      LogKeyValue(engine::enumName(Key::admob_key), readText(Key::admob_key));
      LogKeyValue(engine::enumName(Key::applovin_key), readText(Key::applovin_key));
      LogKeyValue(engine::enumName(Key::ads_order), AdOrderJson);
      LogKeyValue(engine::enumName(Key::rate_order), RateOrderJson);
      LogKeyValue(engine::enumName(Key::notification_permissions_android),
                  boolText(NotificationPermissionsAndroid));
      LogKeyValue(engine::enumName(Key::interval_appopen_from_start),
                  number(IntervalAppOpenFromStart));
      LogKeyValue(engine::enumName(Key::interval_between_appopen), number(IntervalBetweenAppOpen));
      LogKeyValue(engine::enumName(Key::interval_between_appopen_interstitial),
                  number(IntervalBetweenAppOpenInterstitial));
      LogKeyValue(engine::enumName(Key::interval_between_appopen_rewarded),
                  number(IntervalBetweenAppOpenRewarded));
      LogKeyValue(engine::enumName(Key::interval_interstitial_from_start),
                  number(IntervalInterstitialFromStart));
      LogKeyValue(engine::enumName(Key::interval_between_interstitial),
                  number(IntervalBetweenInterstitial));
      LogKeyValue(engine::enumName(Key::interval_between_interstitial_appopen),
                  number(IntervalBetweenInterstitialAppOpen));
      LogKeyValue(engine::enumName(Key::interval_between_interstitial_rewarded),
                  number(IntervalBetweenInterstitialRewarded));
      LogKeyValue(engine::enumName(Key::enable_show_loading_ads), boolText(EnableShowLoadingAds));
      LogKeyValue(engine::enumName(Key::time_show_loading_ads), number(TimeShowLoadingAds));
      LogKeyValue(engine::enumName(Key::max_retry_load_ad), std::to_string(MaxRetryLoadAd));
      LogKeyValue(engine::enumName(Key::wait_addition_retry_load_ad),
                  number(WaitAdditionRetryLoadAd));
      LogKeyValue(engine::enumName(Key::banner_type), BannerType);
      LogKeyValue(engine::enumName(Key::banner_position), BannerPosition);
      LogKeyValue(engine::enumName(Key::use_collapsible_banner), boolText(UseCollapsibleBanner));
      LogKeyValue(engine::enumName(Key::interval_collapsible_banner_from_start),
                  number(IntervalCollapsibleBannerFromStart));
      LogKeyValue(engine::enumName(Key::hide_banner_when_show_appopen),
                  boolText(HideBannerWhenShowAppOpen));
      LogKeyValue(engine::enumName(Key::hide_banner_when_show_interstitial),
                  boolText(HideBannerWhenShowInterstitial));
      LogKeyValue(engine::enumName(Key::hide_banner_when_show_rewarded),
                  boolText(HideBannerWhenShowRewarded));
      LogKeyValue(engine::enumName(Key::interval_beetween_collasible_banner),
                  number(IntervalBetweenCollapsibleBanner));
      LogKeyValue(engine::enumName(Key::mrec_position), MrecPosition);
    }
  } catch (const std::exception& e) {
    engine::console::error(std::string("OrvRemoteConfig: built-in import stopped at ") + e.what());
  }
}

void OrvRemoteConfig::InitCustomConfig() {
  LogDebug("== Init Custom Remote Config ==");
  if (!customRemoteConfigs) {
    engine::console::error("OrvRemoteConfig: custom import before the custom list exists");
    return;
  }
  for (const auto& entry : *customRemoteConfigs) {
    entry->value = remote().getValue(*entry->key).stringValue();
    LogKeyValue(*entry->key, *entry->value);
  }
}

void OrvRemoteConfig::SetFetchDone() {
  if (isSetFetchDone) return;
  isSetFetchDone = true;
  LogDebugGameProces("Remote Config", "Fetch Done");
  IsFetchDone = true;
  if (OrvFirebase* hub = OrvFirebase::instance.get().get()) hub->OnRemoteFetchDoneEvent.raise();
}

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
    if (e->key == entry->key) {
      LogDebug("ERROR: Set Runtime Remote Config Duplicate Key " + std::string(key));
      return false;
    }
  }
  runtimeCustomRemoteConfigs->push_back(std::move(entry));
  return true;
}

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
  return convert<int>(entry, error, [](const std::string& s) { return parseInteger<int>(s); });
}

CustomRead<std::int64_t> OrvRemoteConfig::GetLongCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<std::int64_t>(entry, error,
                               [](const std::string& s) { return parseInteger<std::int64_t>(s); });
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
  if (entry) read.value = entry->value;
  return read;
}

CustomRead<bool> OrvRemoteConfig::GetBoolCustomConfig(std::string_view key) const {
  CustomReadError error;
  const auto* entry = find(key, error);
  return convert<bool>(entry, error, [](const std::string& s) { return parseTrueFalse(s); });
}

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
