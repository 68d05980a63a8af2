#pragma once
// Ad analytics names: the ad kinds, the ad actions and the ad parameter names. An
// ad event is sent as kind + "_" + action.
#include <iterator>
#include <string_view>

namespace game {

enum class AdsTrackingEvent {
  // ad kinds
  ad_open,
  ad_banner,
  ad_inter,
  ad_reward,
  ad_native,
  ad_mrec,
  // ad actions
  create,
  load,
  call_load,
  request,
  loaded,
  load_failed,
  call_show,
  open,
  opened,
  show_failed,
  clicked,
  closed,
  paid,
  receive,
  // parameters
  ad_platform,
  ad_placement,
  ad_source,
  ad_unit_name,
  ad_error_message,
  ad_duration,
  ad_first,
  internet_status,
  ad_distance,
};

constexpr std::string_view toString(AdsTrackingEvent e) {
  constexpr std::string_view names[] = {
      "ad_open",          "ad_banner",    "ad_inter",  "ad_reward",
      "ad_native",        "ad_mrec",      "create",    "load",
      "call_load",        "request",      "loaded",    "load_failed",
      "call_show",        "open",         "opened",    "show_failed",
      "clicked",          "closed",       "paid",      "receive",
      "ad_platform",      "ad_placement", "ad_source", "ad_unit_name",
      "ad_error_message", "ad_duration",  "ad_first",  "internet_status",
      "ad_distance"};
  auto i = static_cast<std::size_t>(e);
  return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace game
