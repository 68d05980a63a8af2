/*
 * Pins down how a config value's text is read as an integer, a floating-point number or a boolean,
 * and how JSON values are turned into such texts. A text that does not fit the requested type
 * gives an empty optional instead of a fallback, whether the value is a default or came from the
 * server. A value with the static source is the exception and reads as zero, false or an empty
 * text.
 */
#include "sdk/firebase/ConfigValue.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace sdk::firebase {
namespace {

TEST(ConfigValue, TypedReadsAcceptOnlyTheirTexts) {
  using L = std::optional<std::int64_t>;
  using D = std::optional<double>;
  using B = std::optional<bool>;
  struct Row {
    const char* text;
    L asLong;
    D asDouble;
    B asBool;
  };
  // An empty optional means the read must refuse the text. "9223372036854775808" is one past the
  // largest 64-bit integer, so it reads as a double but not as a long.
  const Row rows[] = {
      {"2.5", {}, 2.5, {}},
      {"30", 30, 30.0, {}},
      {" -7\t", -7, -7.0, {}},
      {"+12", 12, 12.0, {}},
      {"+-1", {}, {}, {}},
      {"1e3", {}, 1000.0, {}},
      {"9223372036854775807", INT64_MAX, 9223372036854775807.0, {}},
      {"9223372036854775808", {}, 9223372036854775808.0, {}},
      {"0x10", {}, {}, {}},
      {"nan", {}, {}, {}},
      {"inf", {}, {}, {}},
      {"", {}, {}, {}},
      {"abc", {}, {}, {}},
      {"1", 1, 1.0, true},
      {"0", 0, 0.0, false},
      {"true", {}, {}, true},
      {" YES ", {}, {}, true},
      {"On", {}, {}, true},
      {"t", {}, {}, true},
      {"y", {}, {}, true},
      {"FALSE", {}, {}, false},
      {"off", {}, {}, false},
      {"No", {}, {}, false},
      {"f", {}, {}, false},
      {"n", {}, {}, false},
      {"truthy", {}, {}, {}},
      {"2", 2, 2.0, {}},
  };
  for (const auto& r : rows) {
    for (ValueSource source : {ValueSource::Default, ValueSource::Remote}) {
      ConfigValue v(r.text, source);
      SCOPED_TRACE(std::string("\"") + r.text + "\" " + valueSourceName(source));
      EXPECT_EQ(v.longValue(), r.asLong);
      EXPECT_EQ(v.doubleValue(), r.asDouble);
      EXPECT_EQ(v.booleanValue(), r.asBool);
      // Spaces are skipped when parsing " YES " or " -7\t", but the string read returns the text
      // untouched.
      EXPECT_EQ(v.stringValue(), r.text);
    }
  }
}

TEST(ConfigValue, AStaticValueReadsEmptyWithoutFailing) {
  ConfigValue v;
  EXPECT_EQ(v.source(), ValueSource::Static);
  EXPECT_EQ(v.stringValue(), "");
  // A present zero, unlike the empty text with a default or remote source in the table above,
  // which gives no number at all.
  EXPECT_EQ(v.longValue(), 0);
  EXPECT_EQ(v.doubleValue(), 0.0);
  EXPECT_EQ(v.booleanValue(), false);
}

TEST(ConfigValue, JsonValuesBecomeTheTextsRemoteConfigKeeps) {
  EXPECT_EQ(configText("Bottom"), "Bottom");
  EXPECT_EQ(configText(30), "30");
  EXPECT_EQ(configText(2.5), "2.5");
  EXPECT_EQ(configText(true), "true");
  EXPECT_EQ(configText(engine::Json{{"banner_id", "b"}, {"native_id", ""}}),
            R"({"banner_id":"b","native_id":""})");
  // Null has no text, which is different from having an empty one.
  EXPECT_EQ(configText(nullptr), std::nullopt);
}

}  // namespace
}  // namespace sdk::firebase
