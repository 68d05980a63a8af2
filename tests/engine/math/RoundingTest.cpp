/*
 * Pins how floating point values become integers and how integer sums behave at the edges of their
 * types. Two policies are kept apart: roundToInt and floatToInt return kInvalidInt for a value
 * that does not fit or is NaN, while floatToIntSaturating, saturatingAdd and saturateToInt32 clamp
 * to the nearest limit. lowBits32 is the exception that discards the high bits.
 */
#include "engine/math/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::kInvalidInt;

TEST(Rounding, RoundToIntTiesGoToEven) {
  struct Row {
    double in;
    int out;
  };
  // A tie goes to the even neighbour, so 0.5 and -0.5 give 0 while 1.5 and 2.5 both give 2. The
  // values just beside 0.5 check that near ties are not treated as ties.
  const Row rows[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},        {3.5, 4},       {-0.5, 0},
                      {-1.5, -2}, {-2.5, -2}, {0.49999997, 0}, {0.5000001, 1}, {-0.5000001, -1},
                      {2.4, 2},   {-2.6, -3}, {16.67, 17},     {59.99, 60},    {1e10, kInvalidInt}};
  for (const auto& r : rows) EXPECT_EQ(engine::roundToInt(r.in), r.out) << r.in;
  EXPECT_EQ(engine::roundToInt(2.5f), 2);
  EXPECT_EQ(engine::roundToInt(0.49999997f), 0);  // a naive floor(x + 0.5) gives 1
}

TEST(Rounding, FloatToIntTruncatesAndMarksInvalidValues) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    double in;
    int out;
  };
  // The fraction is dropped before the range matters: 2147483647.9 and -2147483648.9 still fit,
  // and the next whole number beyond either limit gives kInvalidInt.
  const Row rows[] = {{1.9, 1},
                      {-1.9, -1},
                      {-0.0, 0},
                      {2147483647.0, 2147483647},
                      {2147483647.9, 2147483647},
                      {2147483648.0, kInvalidInt},
                      {-2147483648.0, -2147483648},
                      {-2147483648.9, -2147483648},
                      {-2147483649.0, kInvalidInt},
                      {1e30, kInvalidInt},
                      {inf, kInvalidInt},
                      {-inf, kInvalidInt},
                      {std::nan(""), kInvalidInt}};
  for (const auto& r : rows) EXPECT_EQ(engine::floatToInt(r.in), r.out) << r.in;
  EXPECT_EQ(engine::roundToInt(std::nan("")), kInvalidInt);
  EXPECT_EQ(engine::floatToInt(std::numeric_limits<float>::infinity()), kInvalidInt);
}

TEST(Rounding, SaturatingFloatToIntClampsInsteadOfMarking) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::int32_t i32max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t i32min = std::numeric_limits<std::int32_t>::min();
  struct Row {
    double in;
    std::int32_t out;
  };
  // NaN has no nearer limit to clamp to, so it gives 0.
  const Row rows[] = {{1.9, 1},
                      {-1.9, -1},
                      {2147483647.9, i32max},
                      {2147483648.0, i32max},
                      {-2147483648.9, i32min},
                      {-2147483649.0, i32min},
                      {1e30, i32max},
                      {inf, i32max},
                      {-inf, i32min},
                      {std::nan(""), 0}};
  for (const auto& r : rows) EXPECT_EQ(engine::floatToIntSaturating(r.in), r.out) << r.in;
}

TEST(Rounding, IntegerSumsSaturateInsteadOfWrapping) {
  const std::int32_t i32max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t i32min = std::numeric_limits<std::int32_t>::min();
  const std::int64_t i64max = std::numeric_limits<std::int64_t>::max();
  const std::int64_t i64min = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(engine::saturatingAdd(std::int32_t{100}, std::int64_t{-30}), 70);
  EXPECT_EQ(engine::saturatingAdd(i32max, std::int64_t{1}), i32max);
  EXPECT_EQ(engine::saturatingAdd(i32min, std::int64_t{-1}), i32min);
  // 5 + i64max overflows 64 bits as well, so adding first and clamping to 32 bits afterwards would
  // be too late.
  EXPECT_EQ(engine::saturatingAdd(std::int32_t{5}, i64max), i32max);
  EXPECT_EQ(engine::saturatingAdd(std::int32_t{-5}, i64min), i32min);
  EXPECT_EQ(engine::saturatingAdd(i64max, std::int64_t{1}), i64max);
  EXPECT_EQ(engine::saturatingAdd(i64min, std::int64_t{-1}), i64min);
  // The low 32 bits of 2^40 are all zero, so a plain narrowing would give 0 here.
  EXPECT_EQ(engine::saturateToInt32(std::int64_t{1} << 40), i32max);
  // The one deliberate narrowing keeps the low 32 bits.
  EXPECT_EQ(engine::lowBits32(0x1'0000'0005LL), 5);
  // All 32 low bits are set, which reads as -1 in two's complement.
  EXPECT_EQ(engine::lowBits32(0xFFFF'FFFFLL), -1);
}

}  // namespace
