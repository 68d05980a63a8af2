#pragma once
// Analytics parameter names of the kit, plus the ad-impression event names and the
// platform texts of that event; each is sent under its member name (4 and 5 are reserved).
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(ParamEventTracking, loading_time, value, day, session, rate_position = 6, rate_star,
           virtual_currency_name, item_name, source, cross_frame_position, cross_list_position,
           package_name, ad_impression, Admob, Applovin, ironSource, ad_impression_admob,
           ad_impression_max, ad_impression_iron, ad_platform, ad_source, ad_unit_name, ad_format,
           currency, microvalue)

}  // namespace game
