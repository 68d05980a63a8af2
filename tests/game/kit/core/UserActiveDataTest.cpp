/*
 * Checks the JSON form of UserActiveData in both directions: the exact text that is written, and
 * which texts are read back or refused.
 */
#include "game/kit/core/UserActiveData.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace game {
namespace {

TEST(UserActiveData, WritesMembersInOrderWithTheLocalOffsetAndReadsThemBack) {
  engine::testing::World w;
  // The last number is the offset in seconds: 7 * 3600 = 25200 is written as +07:00.
  UserActiveData d{3, 1, {2024, 3, 5, 0, 0, 0, 0, 7 * 3600}};
  EXPECT_EQ(
      d.toJson(),
      R"({"UserActiveSession":3,"UserActiveDay":1,"LastActiveDateTime":"2024-03-05T00:00:00+07:00"})");
  auto back = UserActiveData::fromJson(d.toJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->UserActiveSession, 3);
  EXPECT_EQ(back->UserActiveDay, 1);
  EXPECT_EQ(back->LastActiveDateTime, d.LastActiveDateTime);
  // A default record carries the minimum date, which is written without an offset and must still
  // read back as the minimum.
  EXPECT_EQ(
      UserActiveData{}.toJson(),
      R"({"UserActiveSession":0,"UserActiveDay":0,"LastActiveDateTime":"0001-01-01T00:00:00"})");
  EXPECT_EQ(UserActiveData::fromJson(UserActiveData{}.toJson())->LastActiveDateTime,
            engine::DateTime::minValue());
}

TEST(UserActiveData, TextsThatAreNoRecordGiveNone) {
  engine::testing::World w;
  for (const char* text :
       {"", "not json", "[]", R"({"UserActiveSession":"3"})", R"({"UserActiveDay":1.5})",
        R"({"LastActiveDateTime":"yesterday"})", R"({"LastActiveDateTime":20240305})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(UserActiveData::fromJson(text));
  }
  // A missing member is no error, unlike one of the wrong type: the date left out here keeps its
  // default.
  auto partial = UserActiveData::fromJson(R"({"UserActiveSession":2})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->UserActiveSession, 2);
  EXPECT_EQ(partial->LastActiveDateTime, engine::DateTime::minValue());
}

}  // namespace
}  // namespace game
