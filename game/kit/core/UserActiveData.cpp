/*
 * Converts the activity record to JSON text and back. Writing puts out all three members, the date
 * as text; reading fills a fresh record member by member, so an absent member keeps its default,
 * while one of the wrong type rejects the whole text.
 */
#include "game/kit/core/UserActiveData.h"

#include "engine/json/Json.h"

namespace game {

namespace {

// The minimum date carries no zone, as a record that was never counted writes it.
std::string dateText(const engine::DateTime& d) {
  if (d == engine::DateTime::minValue()) return "0001-01-01T00:00:00";
  return d.iso8601();
}

}  // namespace

std::string UserActiveData::toJson() const {
  engine::Json j = engine::Json::object();
  j["UserActiveSession"] = UserActiveSession;
  j["UserActiveDay"] = UserActiveDay;
  j["LastActiveDateTime"] = dateText(LastActiveDateTime);
  return engine::dump(j);
}

std::optional<UserActiveData> UserActiveData::fromJson(std::string_view text) {
  auto json = engine::parseJson(text, "OrvFirebaseUserActive");
  if (!json || !json->is_object()) return std::nullopt;
  // The text {"UserActiveDay":3} gives day 3, session 0 and the minimum date; a failed check below
  // returns none, so a half-filled record never reaches the caller.
  UserActiveData d;
  if (const auto* v = engine::member(*json, "UserActiveSession")) {
    if (!v->is_number_integer()) return std::nullopt;
    d.UserActiveSession = engine::asInt(v);
  }
  if (const auto* v = engine::member(*json, "UserActiveDay")) {
    if (!v->is_number_integer()) return std::nullopt;
    d.UserActiveDay = engine::asInt(v);
  }
  if (const auto* v = engine::member(*json, "LastActiveDateTime")) {
    if (!v->is_string()) return std::nullopt;
    auto date = engine::DateTime::parseIso8601(v->get<std::string>());
    if (!date) return std::nullopt;
    d.LastActiveDateTime = *date;
  }
  return d;
}

}  // namespace game
