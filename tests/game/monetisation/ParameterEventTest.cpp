/*
 * Pins down the data that analytics calls are built from: which value flags each ParameterEvent
 * constructor raises, and the names and numbers of the enums used as event names, parameter names
 * and remote keys. The first test compares flag strings and defaults row by row; the second checks
 * member counts and picks single members.
 */
#include "game/monetisation/ParameterEvent.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/monetisation/KeyRemoteConfig.h"
#include "game/monetisation/LogEventKey.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

// Which flags are raised, in field order: int, float, string, vector list, vector, bool,
// transform.
std::string flags(const ParameterEvent& p) {
  // The order of this list gives the digits in the test's rows their meaning: "1110001" reads as
  // int, float, string and transform.
  std::string out;
  for (bool f : {p.is_int_value, p.is_float_value, p.is_string_value, p.is_vector3Ints_value,
                 p.is_vector3_value, p.is_bool_value, p.is_transform_value})
    out += f ? '1' : '0';
  return out;
}

TEST(ParameterEventRecord, EachConstructorRaisesOnlyItsFlagsAndKeepsTheOtherDefaults) {
  World w;
  auto& holder = engine::SceneObject::create("holder");
  // A plain char pointer converts to bool by a standard conversion, which C++ prefers over
  // building a std::string. Without a constructor that takes such text directly, "True" would land
  // in the bool field.
  const char* literal = "True";
  struct Row {
    ParameterEvent p;
    const char* flags;
  };
  // The checks after the loop pick rows by index (1, 2, 7 and 8), so a row added in between shifts
  // them.
  Row rows[] = {
      {ParameterEvent("checkpoint", std::string("first_layer")), "0010000"},
      {ParameterEvent("theme_egg", literal), "0010000"},  // text, never a true/false value
      {ParameterEvent("play_time", 0), "1000000"},
      {ParameterEvent("ratio", 0.5f), "0100000"},
      {ParameterEvent("cells", std::vector<glm::ivec3>{{1, 2, 3}}), "0001000"},
      {ParameterEvent("where", engine::Vector3{1, 2, 3}), "0000100"},
      {ParameterEvent("is_first_time", false), "0000010"},
      {ParameterEvent("target", &holder.transform()), "0000001"},
      {ParameterEvent("all", 7, 1.5f, "x", &holder.transform()), "1110001"},
  };
  for (const auto& [p, expected] : rows) {
    SCOPED_TRACE(p.key);
    EXPECT_EQ(flags(p), expected);
    // Fields whose flag is down must hold their default. For the numbers that is -1, but a caller
    // may also pass -1, so the flag and not the value tells whether a field was set.
    if (!p.is_string_value) EXPECT_EQ(p.string_value, "");
    if (!p.is_int_value) EXPECT_EQ(p.int_value, -1);
    if (!p.is_float_value) EXPECT_EQ(p.float_value, -1.0f);
    if (!p.is_vector3Ints_value) EXPECT_TRUE(p.vector3Ints_value.empty());
    if (!p.is_vector3_value) EXPECT_EQ(p.vector3_value, engine::Vector3(0, 0, 0));
    if (!p.is_bool_value) EXPECT_FALSE(p.bool_value);
    if (!p.is_transform_value) EXPECT_FALSE(p.transform_value);
  }
  EXPECT_EQ(rows[1].p.string_value, "True");
  // An explicit 0 is a real value: it replaces the -1 and raises the flag.
  EXPECT_EQ(rows[2].p.int_value, 0);
  EXPECT_EQ(rows[7].p.transform_value.get(), &holder.transform());
  EXPECT_EQ(rows[8].p.int_value, 7);
  EXPECT_EQ(rows[8].p.float_value, 1.5f);
  EXPECT_EQ(rows[8].p.string_value, "x");
  EXPECT_EQ(flags(ParameterEvent()), "0000000");
}

// Checks both directions of use: the name is what gets sent, while the number is what other code
// may have stored or indexed by.
template <class E>
void expectMember(E member, std::string_view name, int value) {
  EXPECT_EQ(engine::enumName(member), name);
  EXPECT_EQ(static_cast<int>(member), value) << name;
}

// The member names go out as event names, parameter names and remote keys; the numbers
// are the positions the rest of the game counts on, the remote keys' unused slot 6 included.
TEST(GameVocabulary, NamesAndNumbersAreFixed) {
  // The counts catch a member added or removed between the ones picked out below. LogEventKey has
  // 35 members and its last one is 34, so its numbers run without a gap.
  EXPECT_EQ(enumInfo(LogEventKey{}).members().size(), 35u);
  EXPECT_EQ(enumInfo(ParamGameplayEvent{}).members().size(), 29u);
  EXPECT_EQ(enumInfo(UserProperty{}).members().size(), 4u);
  EXPECT_EQ(enumInfo(ParamAdEvent{}).members().size(), 9u);
  EXPECT_EQ(enumInfo(TypeModePlay{}).members().size(), 3u);
  // 18 members although the highest number is 18: positions 0 to 18 would make 19, and slot 6 is
  // left out. Closing that gap would move sticker_unlock_consume and the keys after it.
  EXPECT_EQ(enumInfo(KeyRemoteConfig{}).members().size(), 18u);
  expectMember(LogEventKey::show_disconnect_network, "show_disconnect_network", 0);
  expectMember(LogEventKey::campaign_ad_total_view_, "campaign_ad_total_view_", 19);
  expectMember(LogEventKey::inter_egg_done, "inter_egg_done", 34);
  expectMember(ParamGameplayEvent::play_time, "play_time", 11);
  expectMember(ParamGameplayEvent::id, "id", 28);
  expectMember(UserProperty::session_count, "session_count", 3);
  expectMember(ParamAdEvent::ad_distance, "ad_distance", 8);
  expectMember(TypeModePlay::campaign, "campaign", 0);
  expectMember(ErrorStatus::Error, "Error", 1);
  expectMember(KeyRemoteConfig::rate_inter_resume, "rate_inter_resume", 5);
  expectMember(KeyRemoteConfig::sticker_unlock_consume, "sticker_unlock_consume", 7);
  expectMember(KeyRemoteConfig::eye_sticker_ads, "eye_sticker_ads", 10);
  expectMember(KeyRemoteConfig::coin_refund_epic, "coin_refund_epic", 18);
  // A number without a member gives an empty name, not that of a neighbour.
  EXPECT_EQ(engine::enumName(static_cast<KeyRemoteConfig>(6)), "");
}

}  // namespace
}  // namespace game
