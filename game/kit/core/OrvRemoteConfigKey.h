#pragma once
// The kit's built-in remote keys; each is read under its member name. Value 20 is
// reserved and names no key.
#include <iterator>
#include <string_view>

namespace game {

enum class OrvRemoteConfigKey {
  version_force_update = 0,
  notification_permissions_android = 1,
  rate_type = 2,
  interval_appopen_from_start = 3,
  interval_between_appopen = 4,
  interval_between_appopen_interstitial = 5,
  interval_between_appopen_rewarded = 6,
  banner_type = 7,
  banner_position = 8,
  use_collapsible_banner = 9,
  interval_collapsible_banner_from_start = 10,
  hide_banner_when_show_appopen = 11,
  hide_banner_when_show_interstitial = 12,
  hide_banner_when_show_rewarded = 13,
  interval_beetween_collasible_banner = 14,
  mrec_position = 15,
  interval_interstitial_from_start = 16,
  interval_between_interstitial = 17,
  interval_between_interstitial_rewarded = 18,
  interval_between_interstitial_appopen = 19,
  max_retry_load_ad = 21,
  wait_addition_retry_load_ad = 22,
  enable_show_loading_ads = 23,
  time_show_loading_ads = 24,
  admob_key = 25,
  applovin_key = 26,
  ads_order = 27,
  rate_order = 28,
  enable_network_reachable = 29,
  enable_internet_connection = 30,
  interval_check_internet_connection = 31,
};

constexpr std::string_view toString(OrvRemoteConfigKey k) {
  constexpr std::string_view names[] = {"version_force_update",
                                        "notification_permissions_android",
                                        "rate_type",
                                        "interval_appopen_from_start",
                                        "interval_between_appopen",
                                        "interval_between_appopen_interstitial",
                                        "interval_between_appopen_rewarded",
                                        "banner_type",
                                        "banner_position",
                                        "use_collapsible_banner",
                                        "interval_collapsible_banner_from_start",
                                        "hide_banner_when_show_appopen",
                                        "hide_banner_when_show_interstitial",
                                        "hide_banner_when_show_rewarded",
                                        "interval_beetween_collasible_banner",
                                        "mrec_position",
                                        "interval_interstitial_from_start",
                                        "interval_between_interstitial",
                                        "interval_between_interstitial_rewarded",
                                        "interval_between_interstitial_appopen",
                                        "",
                                        "max_retry_load_ad",
                                        "wait_addition_retry_load_ad",
                                        "enable_show_loading_ads",
                                        "time_show_loading_ads",
                                        "admob_key",
                                        "applovin_key",
                                        "ads_order",
                                        "rate_order",
                                        "enable_network_reachable",
                                        "enable_internet_connection",
                                        "interval_check_internet_connection"};
  auto i = static_cast<std::size_t>(k);
  return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace game
