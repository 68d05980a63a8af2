#pragma once
// Ad analytics names: the six ad kinds, the fourteen ad actions and the ad parameter
// names. An ad event is sent as kind + "_" + action.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(AdsTrackingEvent, ad_open, ad_banner, ad_inter, ad_reward, ad_native, ad_mrec, create,
           load, call_load, request, loaded, load_failed, call_show, open, opened, show_failed,
           clicked, closed, paid, receive, ad_platform, ad_placement, ad_source, ad_unit_name,
           ad_error_message, ad_duration, ad_first, internet_status, ad_distance)

}  // namespace game
