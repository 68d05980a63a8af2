/*
 * Pins the text form of numbers: how floats are printed, which texts are accepted as numbers, and
 * that neither depends on the locale. Printing and parsing are held together by a round trip, in
 * which the printed text of a float must parse back to the same float. The locale tests change
 * state outside themselves and put it back before they end.
 */
#include "engine/math/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <string>

#include <locale.h>

namespace {

TEST(NumberText, FormatsShortestRoundTripText) {
  struct Row {
    double in;
    const char* out;
  };
  // Plain digits are used from 0.0001 up to 1e14; 1e-5 and 1e15 already switch to an exponent,
  // written with a sign and at least two digits.
  const Row doubles[] = {{0.1, "0.1"},
                         {1.0, "1"},
                         {-2.5, "-2.5"},
                         {100.0, "100"},
                         {1234.5678, "1234.5678"},
                         {1e-5, "1E-05"},
                         {0.0001, "0.0001"},
                         {1.5e-6, "1.5E-06"},
                         {1e14, "100000000000000"},
                         {1e15, "1E+15"},
                         {-1.25e20, "-1.25E+20"},
                         {0.0, "0"}};
  for (const auto& r : doubles) EXPECT_EQ(engine::formatFloat(r.in), r.out) << r.in;
  // Float precision: 0.1f is not printed with the digits of its double widening.
  EXPECT_EQ(engine::formatFloat(0.1f), "0.1");
  EXPECT_EQ(engine::formatFloat(16.67f), "16.67");
  EXPECT_EQ(engine::formatFloat(std::nanf("")), "NaN");
  EXPECT_EQ(engine::formatFloat(-HUGE_VALF), "-Infinity");
  EXPECT_EQ(engine::formatFixed(1.5, 2), "1.50");
  EXPECT_EQ(engine::formatFixed(-0.125, 2), "-0.12");  // -0.125 is exact in binary: a tie, to even
  EXPECT_EQ(engine::formatFixed(2.0, 0), "2");
}

TEST(NumberText, ParsesDecimalTextsAndRejectsTheRest) {
  struct Good {
    const char* in;
    double out;
  };
  const Good good[] = {{"1.5", 1.5},    {"  -2.25\t", -2.25}, {"+3", 3.0}, {".5", 0.5},
                       {"1e3", 1000.0}, {"1.5E-06", 1.5e-6},  {"0", 0.0},  {"100", 100.0}};
  for (const auto& g : good) {
    auto v = engine::parseDouble(g.in);
    ASSERT_TRUE(v.has_value()) << g.in;
    EXPECT_EQ(*v, g.out) << g.in;
  }
  // The whole text must be a number, so a valid start as in "1.5x" or "1e" is not enough. "inf"
  // and "nan" are refused, although the spellings that printing produces, "-Infinity" and "NaN",
  // are accepted below.
  const char* bad[] = {"",     "   ", "1,5", "1.5x", "abc", "--1",  "+-1",
                       "0x10", "inf", "nan", "1e",   "1 2", "1e999"};
  for (const char* b : bad) EXPECT_FALSE(engine::parseDouble(b).has_value()) << b;
  EXPECT_FALSE(engine::parseFloat("1e40").has_value());  // beyond float, fine for double
  EXPECT_TRUE(engine::parseDouble("1e40").has_value());
  EXPECT_TRUE(std::isinf(*engine::parseFloat("-Infinity")));
  EXPECT_TRUE(std::isnan(*engine::parseFloat("NaN")));
  // Every printed float reads back to itself.
  for (float f : {0.1f, 3.4028235e38f, 1.17549435e-38f, -7.000001f, 123456.79f})
    EXPECT_EQ(*engine::parseFloat(engine::formatFloat(f)), f) << f;
}

TEST(NumberText, ParsesIntegersStrictlyWithinTheirRange) {
  struct Row {
    const char* in;
    std::optional<std::int32_t> as32;
    std::optional<std::int64_t> as64;
  };
  // The rows around the limits differ by one: 2147483647 fits both widths, 2147483648 only the
  // wider. A number out of range gives no value and is not clamped. Leading zeros do not mean
  // octal, so "007" is 7.
  const Row rows[] = {
      {" 42\t", 42, 42},
      {"-7", -7, -7},
      {"+3", 3, 3},
      {"007", 7, 7},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", INT32_MIN, -2147483648LL},
      {"2147483648", std::nullopt, 2147483648LL},
      {"-9223372036854775808", std::nullopt, INT64_MIN},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"+-3", std::nullopt, std::nullopt},
      {"-+3", std::nullopt, std::nullopt},
      {"- 3", std::nullopt, std::nullopt},
      {"2.5", std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(engine::parseInt32(r.in), r.as32) << '"' << r.in << '"';
    EXPECT_EQ(engine::parseInt64(r.in), r.as64) << '"' << r.in << '"';
  }
}

// Number texts must not follow a comma-decimal locale, whether set for C or for C++ streams.
void expectLocaleFree() {
  EXPECT_EQ(engine::formatFloat(1.5f), "1.5");
  EXPECT_EQ(engine::formatFixed(2.25, 2), "2.25");
  EXPECT_EQ(engine::parseFloat("1.5"), 1.5f);
  EXPECT_FALSE(engine::parseFloat("1,5").has_value());
}

TEST(NumberText, IgnoresCommaDecimalCLocale) {
  // A thread locale: it rules printf and strtod like setlocale, and is freed again.
  locale_t comma = nullptr;
  // Locale names vary between systems, so the first one installed is taken.
  for (const char* n : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"})
    if ((comma = newlocale(LC_ALL_MASK, n, nullptr))) break;
  if (!comma) GTEST_SKIP() << "no comma-decimal locale installed";
  locale_t previous = uselocale(comma);
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  // Does not end the test on failure, so the locale is still put back below.
  EXPECT_STREQ(probe, "1,5");  // the locale is in force
  expectLocaleFree();
  // The thread must leave the locale before it is freed; freeing one in use is undefined.
  uselocale(previous);
  freelocale(comma);
}

struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(NumberText, IgnoresCommaDecimalStreamLocale) {
  // The locale takes ownership of the facet, so there is no delete.
  std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  expectLocaleFree();
  // The global locale outlives this test, so it is reset for those that run after it.
  std::locale::global(std::locale::classic());
}

}  // namespace
