#pragma once
// Analytics parameter names of the kit, plus the ad-impression event names and the
// platform texts of that event. Sent under the member's name.
#include <iterator>
#include <string_view>

namespace game {

enum class ParamEventTracking {
  loading_time = 0,
  value = 1,
  day = 2,
  session = 3,
  // 4 and 5 are reserved
  rate_position = 6,
  rate_star = 7,
  virtual_currency_name = 8,
  item_name = 9,
  source = 10,
  cross_frame_position = 11,
  cross_list_position = 12,
  package_name = 13,
  ad_impression = 14,
  Admob = 15,
  Applovin = 16,
  ironSource = 17,
  ad_impression_admob = 18,
  ad_impression_max = 19,
  ad_impression_iron = 20,
  ad_platform = 21,
  ad_source = 22,
  ad_unit_name = 23,
  ad_format = 24,
  currency = 25,
  microvalue = 26,
};

constexpr std::string_view toString(ParamEventTracking p) {
  constexpr std::string_view names[] = {"loading_time",
                                        "value",
                                        "day",
                                        "session",
                                        "",
                                        "",
                                        "rate_position",
                                        "rate_star",
                                        "virtual_currency_name",
                                        "item_name",
                                        "source",
                                        "cross_frame_position",
                                        "cross_list_position",
                                        "package_name",
                                        "ad_impression",
                                        "Admob",
                                        "Applovin",
                                        "ironSource",
                                        "ad_impression_admob",
                                        "ad_impression_max",
                                        "ad_impression_iron",
                                        "ad_platform",
                                        "ad_source",
                                        "ad_unit_name",
                                        "ad_format",
                                        "currency",
                                        "microvalue"};
  auto i = static_cast<std::size_t>(p);
  return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace game
