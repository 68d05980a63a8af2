#pragma once
// The kit's built-in remote keys; each is read under its member name. Value 20 is
// reserved and names no key.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(OrvRemoteConfigKey, version_force_update, notification_permissions_android, rate_type,
           interval_appopen_from_start, interval_between_appopen,
           interval_between_appopen_interstitial, interval_between_appopen_rewarded, banner_type,
           banner_position, use_collapsible_banner, interval_collapsible_banner_from_start,
           hide_banner_when_show_appopen, hide_banner_when_show_interstitial,
           hide_banner_when_show_rewarded, interval_beetween_collasible_banner, mrec_position,
           interval_interstitial_from_start, interval_between_interstitial,
           interval_between_interstitial_rewarded, interval_between_interstitial_appopen,
           max_retry_load_ad = 21, wait_addition_retry_load_ad, enable_show_loading_ads,
           time_show_loading_ads, admob_key, applovin_key, ads_order, rate_order,
           enable_network_reachable, enable_internet_connection, interval_check_internet_connection)

}  // namespace game
