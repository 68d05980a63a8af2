/*
 * Checks JSON text in both directions and the forgiving way values are taken out of a document.
 * Printing and parsing come first, then single values with a fallback, then reads of a named
 * member into a field that already holds its default. Those reads come in two forms: without a
 * name they pass over a wrong kind silently, and with one they log a warning that starts with that
 * name. Tests that expect log lines take them from the console of a World and clear it before each
 * case, so that a count covers one read or parse.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Templates.h"
#include "support/World.h"

namespace {

using engine::Json;

TEST(Json, KeepsMemberOrderAndPrintsCompact) {
  Json doc = Json::object();
  doc["b"] = 1;
  doc["a"] = Json::array({1, 2});
  // Writing through a member that does not exist yet creates it as an object, so "c" needs no
  // setup.
  doc["c"]["z"] = true;
  doc["c"]["y"] = nullptr;
  doc["b"] = "again";  // replacing keeps the first position
  EXPECT_EQ(engine::dump(doc), R"({"b":"again","a":[1,2],"c":{"z":true,"y":null}})");

  engine::testing::World w;
  auto parsed = engine::parseJson("{ \"z\" : 1,\n \"a\" : [ 2 , { \"q\" : \"x y\" } ] }", "doc");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(engine::dump(*parsed), R"({"z":1,"a":[2,{"q":"x y"}]})");
}

TEST(Json, NumberText) {
  struct Row {
    Json value;
    const char* text;
  };
  // A whole float keeps its ".0", so it reads back as a float and not as an integer. A widened
  // 0.1f shows the digits of the double it became, and NaN and infinity, which JSON cannot
  // express, print as null.
  const std::vector<Row> rows = {
      {Json(2), "2"},
      {Json(-7), "-7"},
      {Json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {Json(2.0), "2.0"},
      {Json(-0.5), "-0.5"},
      {Json(1e20), "1e+20"},
      {Json(static_cast<double>(0.1f)), "0.10000000149011612"},
      {Json(std::nan("")), "null"},
      {Json(std::numeric_limits<double>::infinity()), "null"},
  };
  for (const auto& row : rows) EXPECT_EQ(engine::dump(row.value), row.text) << row.text;

  engine::testing::World w;
  // A fraction or an exponent makes a number a float, so 3e0 prints as 3.0, while -0 is read as an
  // integer and loses its sign.
  EXPECT_EQ(engine::dump(*engine::parseJson("[3,3.0,3e0,-0]", "numbers")), "[3,3.0,3.0,0]");
}

TEST(Json, InvalidUtf8PrintsAsReplacementCharacter) {
  // The literal is cut in two because a hex escape takes every hex digit that follows, and "b" is
  // one. Printing must replace the bad byte, whereas parsing refuses it.
  Json s = std::string(
      "a\xff"
      "b");
  EXPECT_EQ(engine::dump(s),
            "\"a\xEF\xBF\xBD"
            "b\"");
}

TEST(Json, BadTextGivesNoneAndOneLineNamingIt) {
  engine::testing::World w;
  // The last text is well formed and one level too deep, so only the depth limit can refuse it.
  // The one before it never closes its brackets and must fail with the same single line.
  const std::vector<std::string> bad = {
      "",
      "{",
      R"({"a":})",
      "[1,2",
      "nul",
      R"({"a":1}x)",
      "{'a':1}",
      "\"a\xff\"",
      std::string(100000, '['),
      std::string(engine::kMaxJsonDepth + 1, '[') + std::string(engine::kMaxJsonDepth + 1, ']'),
  };
  for (const auto& text : bad) {
    w.console().clear();
    EXPECT_FALSE(engine::parseJson(text, "CommonSettingsData")) << text.substr(0, 20);
    EXPECT_EQ(w.console().count(engine::LogLevel::Error, "CommonSettingsData"), 1)
        << text.substr(0, 20);
    // The count above looks only at lines holding the name; this one makes sure that nothing else
    // was logged.
    EXPECT_EQ(w.console().lines().size(), 1u);
  }

  // Brackets inside strings do not count as nesting; the deepest allowed document parses.
  w.console().clear();
  // The escaped quote near the end must not be taken for the end of the string.
  EXPECT_TRUE(engine::parseJson("[\"" + std::string(2000, '[') + "\\\"\"]", "strings"));
  std::string deepest =
      std::string(engine::kMaxJsonDepth, '[') + std::string(engine::kMaxJsonDepth, ']');
  EXPECT_TRUE(engine::parseJson(deepest, "deepest"));
  EXPECT_TRUE(w.console().lines().empty());
}

TEST(Json, MemberFindsOnlyObjectMembers) {
  Json doc = {{"a", 1}, {"b", {{"c", "x"}}}};
  ASSERT_NE(engine::member(doc, "a"), nullptr);
  EXPECT_EQ(engine::asInt(engine::member(doc, "a")), 1);
  EXPECT_EQ(engine::member(doc, "missing"), nullptr);
  // A text key is not turned into an index, so "0" finds nothing in an array.
  EXPECT_EQ(engine::member(Json::array({1}), "0"), nullptr);
  EXPECT_EQ(engine::member(Json("a"), "a"), nullptr);
  EXPECT_EQ(engine::asString(engine::member(*engine::member(doc, "b"), "c")), "x");

  *engine::member(doc, "a") = 5;
  // The pointer leads into the document itself, so the write through it shows up here, with the
  // member still in its place.
  EXPECT_EQ(engine::dump(doc), R"({"a":5,"b":{"c":"x"}})");
}

TEST(Json, CoercionTable) {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  // Fallbacks used below: int 99, float 9.5, text "fb"; a bool of nullopt means the fallback.
  struct Row {
    const char* name;
    Json value;
    int asInt;
    float asFloat;
    std::optional<bool> asBool;
    const char* asString;
  };
  // Numbers out of range stop at the nearest limit: 3000000000 as an int becomes 2147483647, and
  // 1e300 as a float becomes the largest float, not infinity. Fractions are cut toward zero, so
  // -2.9 gives -2. NaN has no sensible int and takes the fallback. Kinds are never converted into
  // each other: "5" is not a number, 7 is not a bool, and true is not 1.
  const std::vector<Row> rows = {
      {"int", Json(7), 7, 7.0f, std::nullopt, "fb"},
      {"negative int", Json(-7), -7, -7.0f, std::nullopt, "fb"},
      {"int above int32", Json(std::int64_t{3000000000}), kIntMax, 3e9f, std::nullopt, "fb"},
      {"int below int32", Json(std::int64_t{-3000000000}), kIntMin, -3e9f, std::nullopt, "fb"},
      {"largest unsigned", Json(std::numeric_limits<std::uint64_t>::max()), kIntMax, 1.8446744e19f,
       std::nullopt, "fb"},
      {"float truncates", Json(2.9), 2, 2.9f, std::nullopt, "fb"},
      {"negative float truncates", Json(-2.9), -2, -2.9f, std::nullopt, "fb"},
      {"float above int32", Json(1e20), kIntMax, 1e20f, std::nullopt, "fb"},
      {"float below int32", Json(-1e20), kIntMin, -1e20f, std::nullopt, "fb"},
      {"float above float", Json(1e300), kIntMax, kFloatMax, std::nullopt, "fb"},
      {"float below float", Json(-1e300), kIntMin, -kFloatMax, std::nullopt, "fb"},
      {"nan", Json(std::nan("")), 99, 9.5f, std::nullopt, "fb"},
      {"true", Json(true), 99, 9.5f, true, "fb"},
      {"false", Json(false), 99, 9.5f, false, "fb"},
      {"numeric text", Json("5"), 99, 9.5f, std::nullopt, "5"},
      {"bool text", Json("true"), 99, 9.5f, std::nullopt, "true"},
      {"empty text", Json(""), 99, 9.5f, std::nullopt, ""},
      {"null", Json(nullptr), 99, 9.5f, std::nullopt, "fb"},
      {"array", Json::array({1}), 99, 9.5f, std::nullopt, "fb"},
      {"object", Json::object({{"a", 1}}), 99, 9.5f, std::nullopt, "fb"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::asInt(row.value, 99), row.asInt);
    EXPECT_FLOAT_EQ(engine::asFloat(row.value, 9.5f), row.asFloat);
    if (row.asBool) {
      // The fallback is the opposite of the expected value, so a read that wrongly fell back would
      // be noticed.
      EXPECT_EQ(engine::asBool(row.value, !*row.asBool), *row.asBool);
    } else {
      // Both fallbacks must come back; with one alone, a value wrongly read as that bool would
      // pass.
      EXPECT_TRUE(engine::asBool(row.value, true));
      EXPECT_FALSE(engine::asBool(row.value, false));
    }
    EXPECT_EQ(engine::asString(row.value, "fb"), row.asString);
    // The pointer forms read the same.
    EXPECT_EQ(engine::asInt(&row.value, 99), row.asInt);
    EXPECT_EQ(engine::asString(&row.value, "fb"), row.asString);
    // So do the field reads, with the field's value as the fallback.
    const Json doc = Json::object({{"k", row.value}});
    int i = 99;
    float f = 9.5f;
    // The field starts opposite to the expected bool: false for a true row, true for a false row.
    // In the other rows it starts as false and has to stay so, which is what the check below
    // expects.
    bool b = !row.asBool.value_or(true);
    std::string t = "fb";
    std::optional<std::string> o = "fb";
    engine::read(doc, "k", i);
    engine::read(doc, "k", f);
    engine::read(doc, "k", b);
    engine::read(doc, "k", t);
    engine::read(doc, "k", o);
    EXPECT_EQ(i, row.asInt);
    EXPECT_FLOAT_EQ(f, row.asFloat);
    EXPECT_EQ(b, row.asBool.value_or(false));
    EXPECT_EQ(t, row.asString);
    // In the null row the optional keeps "fb", because this read has no name; the named read
    // further down empties the optional on null.
    EXPECT_EQ(o, row.asString);
  }

  // A null pointer is what member() gives for a missing member, so a lookup can be passed straight
  // on. With no fallback given, the result is 0 or empty text.
  const Json* absent = nullptr;
  EXPECT_EQ(engine::asInt(absent, 99), 99);
  EXPECT_FLOAT_EQ(engine::asFloat(absent, 9.5f), 9.5f);
  EXPECT_TRUE(engine::asBool(absent, true));
  EXPECT_EQ(engine::asString(absent, "fb"), "fb");
  EXPECT_EQ(engine::asInt(absent), 0);
  EXPECT_EQ(engine::asString(absent), "");
}

// The -1 defaults differ from the values the tests start fields with, so a result shows whether a
// number came from the document, the record or the old field.
struct Point {
  int x = -1;
  int y = -1;
  static Point fromJson(const Json& json) {
    Point p;
    engine::read(json, "x", p.x);
    engine::read(json, "y", p.y);
    return p;
  }
};

// There is no fromJson here, so a list of these is filled from text elements.
struct Name {
  std::string text;
};

TEST(Json, RecordAndListFieldsKeepTheirDefaultUnlessTheMemberIsThere) {
  auto doc = engine::parseJson(
      R"({"at":{"x":3},"texts":["a",1,"b",null],"points":[{"x":1},"oops",{"y":2}],"names":["n"],"notList":{"a":1}})",
      "test");
  ASSERT_TRUE(doc);
  Point at{5, 6}, absent{5, 6};
  engine::read(*doc, "at", at);
  engine::read(*doc, "nothing", absent);
  EXPECT_EQ(at.x, 3);
  EXPECT_EQ(at.y, -1);  // a record read starts from the record's own defaults
  EXPECT_EQ(absent.x, 5);

  // Each list starts with "old" to show that a list that is read replaces the content and does not
  // add to it.
  std::vector<std::string> texts{"old"}, notList{"old"}, missing{"old"};
  engine::read(*doc, "texts", texts);
  engine::read(*doc, "notList", notList);
  engine::read(*doc, "missing", missing);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));  // other kinds are skipped
  EXPECT_EQ(notList, std::vector<std::string>{"old"});
  EXPECT_EQ(missing, std::vector<std::string>{"old"});

  // Without a name even "oops" yields an element, a Point of -1,-1. The named reads drop such an
  // element and log a line, so the two forms can give lists of different length.
  std::vector<Point> points;
  engine::read(*doc, "points", points);
  ASSERT_EQ(points.size(), 3u);  // every element is a record, read with its defaults
  EXPECT_EQ(points[0].x, 1);
  EXPECT_EQ(points[1].x, -1);
  EXPECT_EQ(points[2].y, 2);

  std::vector<std::shared_ptr<Point>> shared;
  engine::read(*doc, "points", shared);
  ASSERT_EQ(shared.size(), 3u);
  EXPECT_EQ(shared[2]->y, 2);

  std::vector<Name> names;
  engine::read(*doc, "names", names);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].text, "n");
}

// A record that names its own lines after the member it was read from.
struct NamedPoint {
  int x = -1;
  int y = -1;
  // The path arrives in what and is handed on, so each level adds its own part: a bad "x" in the
  // first element of "k" is reported as Rec.k[0].x.
  static NamedPoint fromJson(const Json& json, const std::string& what) {
    NamedPoint p;
    engine::read(json, "x", p.x, what);
    engine::read(json, "y", p.y, what);
    return p;
  }
};

NAMED_ENUM(Colour, Red, Green)

std::string show(int v) {
  return std::to_string(v);
}
std::string show(float v) {
  // Goes through dump so that a float shows as one: 2 read into a float field gives "2.0", not
  // "2".
  return engine::dump(Json(v));
}
std::string show(bool v) {
  return v ? "true" : "false";
}
std::string show(const std::string& v) {
  // The quotes tell the text 'none' from an empty optional, which shows as a bare none.
  return "'" + v + "'";
}
std::string show(const std::optional<std::string>& v) {
  return v ? show(*v) : "none";
}
std::string show(const Point& p) {
  return show(p.x) + "," + show(p.y);
}
std::string show(const NamedPoint& p) {
  return show(p.x) + "," + show(p.y);
}
std::string show(Colour c) {
  return std::string(engine::enumName(c));
}
std::string show(const engine::Template& t) {
  return t.valid() ? t.name : "none";
}
template <class T>
std::string show(const std::shared_ptr<T>& p) {
  return p ? show(*p) : "none";
}
// Must stay below the overloads for its items. A std::string belongs to namespace std, so a show
// for it declared later would not be found from here.
template <class T>
std::string show(const std::vector<T>& list) {
  std::string text = "[";
  // The text is longer than its opening bracket once an item is in, so the bar goes only between
  // items.
  for (const auto& item : list) text += (text.size() > 1 ? "|" : "") + show(item);
  return text + "]";
}

// Reads member "k" of a document into a field that starts at `start`; shows the result.
template <class T>
std::function<std::string(const Json&)> reads(T start) {
  // The start value is captured by copy and copied again on each call, and the field's type is
  // hidden behind one function type. That lets a single table hold rows for ints, records, lists
  // and enums.
  return [start](const Json& doc) {
    T field = start;
    engine::read(doc, "k", field, "Rec");
    return show(field);
  };
}

TEST(Json, CheckedReadsKeepTheDefaultOfAMemberOfAnotherKindWithOneLine) {
  struct Row {
    const char* member;  // JSON text of member "k"; nullptr for absent
    std::function<std::string(const Json&)> read;
    const char* field;  // the field afterwards
    const char* line;   // the one warning line, or "" for none
  };
  // An absent member leaves the field alone without a line. Null empties an optional, a shared
  // pointer or a template, but counts as a wrong kind for the other fields tried with it. A wrong
  // element in a list costs only that element: ["a",1] gives ['a'] and a line for index 1. A wrong
  // number inside a record costs only that number, so the record still replaces the old one, as
  // -1,-1 in place of 5,6.
  const std::vector<Row> rows = {
      {nullptr, reads(7), "7", ""},
      {"3", reads(7), "3", ""},
      {"2.9", reads(7), "2", ""},  // numbers coerce as asInt does
      {R"("3")", reads(7), "7", R"(Rec.k: "3" is not a number; the default is kept)"},
      {"null", reads(7), "7", "Rec.k: null is not a number; the default is kept"},
      {nullptr, reads(1.5f), "1.5", ""},
      {"2", reads(1.5f), "2.0", ""},
      {"true", reads(1.5f), "1.5", "Rec.k: true is not a number; the default is kept"},
      {nullptr, reads(true), "true", ""},
      {"false", reads(true), "false", ""},
      {"1", reads(true), "true", "Rec.k: 1 is not true or false; the default is kept"},
      {nullptr, reads(std::string("d")), "'d'", ""},
      {R"("x")", reads(std::string("d")), "'x'", ""},
      {"5", reads(std::string("d")), "'d'", "Rec.k: 5 is not a text; the default is kept"},
      {"null", reads(std::string("d")), "'d'", "Rec.k: null is not a text; the default is kept"},
      {nullptr, reads(std::optional<std::string>("d")), "'d'", ""},
      {"null", reads(std::optional<std::string>("d")), "none", ""},
      {"[]", reads(std::optional<std::string>("d")), "'d'",
       "Rec.k: [] is not a text; the default is kept"},
      {nullptr, reads(Point{5, 6}), "5,6", ""},
      {R"({"x":3})", reads(Point{5, 6}), "3,-1", ""},
      {"4", reads(Point{5, 6}), "5,6", "Rec.k: 4 is not a record; the default is kept"},
      {R"({"x":"a"})", reads(NamedPoint{5, 6}), "-1,-1",
       R"(Rec.k.x: "a" is not a number; the default is kept)"},
      {nullptr, reads(std::make_shared<Point>(Point{5, 6})), "5,6", ""},
      {"null", reads(std::make_shared<Point>(Point{5, 6})), "none", ""},
      {R"({"y":2})", reads(std::shared_ptr<NamedPoint>()), "-1,2", ""},
      {R"("p")", reads(std::make_shared<Point>(Point{5, 6})), "5,6",
       R"(Rec.k: "p" is not a record; the default is kept)"},
      {nullptr, reads(std::vector<std::string>{"old"}), "['old']", ""},
      {R"(["a",1])", reads(std::vector<std::string>{"old"}), "['a']",
       "Rec.k[1]: 1 is not a text; skipped"},
      {"{}", reads(std::vector<std::string>{"old"}), "['old']",
       "Rec.k: {} is not a list; the default is kept"},
      {R"([{"x":1},2])", reads(std::vector<NamedPoint>{}), "[1,-1]",
       "Rec.k[1]: 2 is not a record; skipped"},
      {R"([{"x":true}])", reads(std::vector<NamedPoint>{}), "[-1,-1]",
       "Rec.k[0].x: true is not a number; the default is kept"},
      {R"([{"y":2},null])", reads(std::vector<std::shared_ptr<Point>>{}), "[-1,2]",
       "Rec.k[1]: null is not a record; skipped"},
      {nullptr, reads(Colour::Green), "Green", ""},
      {R"("Red")", reads(Colour::Green), "Red", ""},
      {R"("Blue")", reads(Colour::Green), "Green", R"(Rec.k: "Blue" is not a member of Colour)"},
      {nullptr, reads(engine::Template{"T"}), "T", ""},
      {R"("U")", reads(engine::Template{"T"}), "U", ""},
      {"null", reads(engine::Template{"T"}), "none", ""},
      {"3", reads(engine::Template{"T"}), "T",
       "Rec.k: 3 is not a template name; the default is kept"},
  };
  engine::testing::World w;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.member ? row.member : "absent");
    SCOPED_TRACE(row.field);
    Json doc = Json::object();
    // An absent member leaves "k" out altogether, which is a different case from "k" being null.
    if (row.member) doc["k"] = Json::parse(row.member);
    w.console().clear();
    EXPECT_EQ(row.read(doc), row.field);
    const auto& lines = w.console().lines();
    if (*row.line) {
      // Stops the test here if the count is wrong, since the next lines index the first entry.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
      EXPECT_EQ(lines[0].text, row.line);
    } else {
      EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines[0].text);
    }
  }
}

}  // namespace
