#pragma once
// Rounding and integer conversions that never wrap silently or invoke undefined behaviour.
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr std::int32_t kInvalidInt = std::numeric_limits<std::int32_t>::min();

// Truncation toward zero; NaN, infinities and values outside int32 give kInvalidInt.
std::int32_t floatToInt(double v);
// Truncation toward zero, clamped into int32; NaN gives 0.
std::int32_t floatToIntSaturating(double v);
// Nearest integer, ties to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2); invalid values as floatToInt.
std::int32_t roundToInt(double v);

// Integer balances: the sum clamped to the result's range instead of wrapping.
std::int32_t saturatingAdd(std::int32_t a, std::int64_t b);
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int32_t saturateToInt32(std::int64_t v);  // clamped into int32
// The low 32 bits, read as signed: the deliberate narrowing of a 64-bit stamp to 32 bits.
inline std::int32_t lowBits32(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace engine
