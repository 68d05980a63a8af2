#pragma once
// Remote configuration over in-app defaults: once per launch it gives Remote Config
// the defaults, probes the internet, fetches and activates, imports the built-in
// values into typed fields and the custom texts into the custom list, and raises the
// hub's fetch-done event exactly once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/core/AdKey.h"
#include "game/kit/core/CustomRemoteConfig.h"
#include "sdk/firebase/Task.h"

namespace game {

// Why a typed custom read failed.
enum class CustomReadError {
  None,
  NoList,        // read before the custom list exists (the dependency check has not ended)
  NotConverted,  // the held text is not of the asked type
};

// The answer of a typed custom read: the value when ok(); a key the list does not
// hold is ok and gives the type's empty value.
template <class T>
struct CustomRead {
  T value{};
  CustomReadError error = CustomReadError::None;
  bool ok() const { return error == CustomReadError::None; }
};

class OrvRemoteConfig : public engine::Component {
  ENGINE_TYPE(OrvRemoteConfig, engine::Component)

 public:
  using Entries = std::vector<std::shared_ptr<CustomRemoteConfig>>;

  bool EnableDebug = false;
  bool EnableRemoteConfig = false;  // nothing consults it
  bool IsFirebaseInitialized = false;
  bool IsFetchDone = false;          // the start sequence has ended
  bool IsFetchSuccess = false;       // a fetched configuration was activated in this launch
  bool IsAdsConfigImported = false;  // the built-in import ran to its end (no bad value)
  bool NotificationPermissionsAndroid = false;
  bool EnableShowLoadingAds = false;
  float TimeShowLoadingAds = 0;
  float IntervalAppOpenFromStart = 0;
  float IntervalBetweenAppOpen = 0;
  float IntervalBetweenAppOpenInterstitial = 0;
  float IntervalBetweenAppOpenRewarded = 0;
  float IntervalInterstitialFromStart = 0;
  float IntervalBetweenInterstitial = 0;
  float IntervalBetweenInterstitialRewarded = 0;
  float IntervalBetweenInterstitialAppOpen = 0;
  int MaxRetryLoadAd = 0;
  float WaitAdditionRetryLoadAd = 0;
  std::string BannerType = "Adaptive";
  std::string BannerPosition = "Bottom";
  bool UseCollapsibleBanner = true;
  float IntervalCollapsibleBannerFromStart = 60;
  bool HideBannerWhenShowAppOpen = true;
  bool HideBannerWhenShowInterstitial = true;
  bool HideBannerWhenShowRewarded = true;
  float IntervalBetweenCollapsibleBanner = 0;
  std::string MrecPosition = "BottomCenter";
  std::optional<AdKey> AdmobKey;
  std::optional<AdKey> ApplovinKey;
  std::string AdOrderJson;
  std::string RateOrderJson;
  std::optional<Entries> runtimeCustomRemoteConfigs;
  std::optional<Entries> customRemoteConfigs;  // none until Initialize
  bool isSetFetchDone = false;

  static inline engine::PerEngine<engine::Ref<OrvRemoteConfig>> instance;

  // The hub's component (null without a hub).
  static OrvRemoteConfig* Instance();
  // Builds the custom list (run-time entries first) and copies the notification switch.
  void Initialize();
  // Sets the in-app defaults and starts the probe, fetch and import.
  void InitializeRemote();
  // Ends the start sequence; only the first call counts.
  void SetFetchDone();
  // A custom key with its default text, before Initialize; false for an empty or repeated key.
  bool SetRuntimeCustomConfig(std::string_view key, std::string_view value);

  // Typed reads of the first custom entry with this key (case-sensitive).
  CustomRead<int> GetIntCustomConfig(std::string_view key) const;
  CustomRead<std::int64_t> GetLongCustomConfig(std::string_view key) const;
  CustomRead<double> GetDoubleCustomConfig(std::string_view key) const;
  CustomRead<float> GetFloatCustomConfig(std::string_view key) const;
  CustomRead<std::optional<std::string>> GetStringCustomConfig(std::string_view key) const;
  CustomRead<bool> GetBoolCustomConfig(std::string_view key) const;

 private:
  engine::Sequence CheckInternetConnection(std::function<void(bool)> syncResult);
  void FetchDataAsync();
  void FetchComplete(const sdk::firebase::Task<void>& fetchTask);
  engine::Sequence DelayCheckTimeout();
  void InitMobileAdsConfig();
  void InitCustomConfig();
  // Both imports, then the end of the start sequence.
  void ImportAndSetFetchDone();
  void LogDebug(std::string_view msg) const;
  void LogDebugGameProces(std::string_view logname, std::string_view msg) const;
  void LogKeyValue(std::string_view key, std::string_view value) const;
  // The first entry with this key; NoList before Initialize.
  const CustomRemoteConfig* find(std::string_view key, CustomReadError& error) const;
};

}  // namespace game
