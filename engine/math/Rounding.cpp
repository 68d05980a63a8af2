/*
 * Converts doubles to int32 and adds integers with the range checked before each narrowing cast,
 * because casting an out-of-range double is undefined behaviour. roundToInt ends in floatToInt, so
 * both share one range check.
 */
#include "engine/math/Rounding.h"

#include <cmath>

namespace engine {

std::int32_t floatToInt(double v) {
  if (!std::isfinite(v)) return kInvalidInt;
  double t = std::trunc(v);
  // Checked after truncation, so 2147483647.9 still gives 2147483647.
  if (t < -2147483648.0 || t > 2147483647.0) return kInvalidInt;
  return static_cast<std::int32_t>(t);
}

std::int32_t floatToIntSaturating(double v) {
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if (t <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  if (t >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(t);
}

std::int32_t roundToInt(double v) {
  if (!std::isfinite(v)) return kInvalidInt;
  // Explicit ties-to-even: the FPU rounding mode is not ours to rely on.
  double fl = std::floor(v);
  double diff = v - fl;
  double r = fl;
  // For -2.5 the floor is -3 and diff is 0.5; -3 is odd, so the result is -2. For 2.5 the floor 2
  // is even and stays.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(fl, 2.0) != 0.0)) r = fl + 1.0;
  return floatToInt(r);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t out;
  // A sum overflows only when both operands have the same sign, so the sign of b alone tells which
  // limit was passed.
  if (__builtin_add_overflow(a, b, &out))
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  return out;
}

std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
  return saturateToInt32(saturatingAdd(static_cast<std::int64_t>(a), b));
}

std::int32_t saturateToInt32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace engine
