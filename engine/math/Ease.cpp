/*
 * Evaluates easing curves through a table of plain function pointers. Every formula in the table
 * is wrapped in pinned, which answers the two ends itself, so a formula may be slightly off at 0
 * and 1 and undefined outside them. The number of an Ease is its index in the table: easeFunction
 * and easeName check it before the lookup and fall back to Linear and "?", while ease goes through
 * easeFunction. Only easeFromNumber reports a bad number.
 */
#include "engine/math/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/math/Scalar.h"

namespace engine {

namespace {

// The polynomial families share one shape: in = t^n, out mirrors in, in-out joins
// a half of each at t = 0.5.
template <int N>
float powIn(float t) {
  float r = t;
  for (int i = 1; i < N; ++i) r *= t;
  return r;
}
template <int N>
float powOut(float t) {
  return 1.0f - powIn<N>(1.0f - t);
}
template <int N>
float powInOut(float t) {
  // For N = 2, t = 0.25 gives 0.5 squared over 2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? powIn<N>(2.0f * t) / 2.0f : 1.0f - powIn<N>(2.0f - 2.0f * t) / 2.0f;
}

float linear(float t) {
  return t;
}

float inSine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}
float outSine(float t) {
  return std::sin(t * kPi / 2.0f);
}
float inOutSine(float t) {
  return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float inExpo(float t) {
  // At t = 0 this is 2^-10, about 0.001, not 0; the exact end comes from pinned. The out curve
  // misses 1 by the same amount.
  return std::exp2(10.0f * t - 10.0f);
}
float outExpo(float t) {
  return 1.0f - std::exp2(-10.0f * t);
}
float inOutExpo(float t) {
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                  : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float inCirc(float t) {
  // The root is real only while t is within [-1, 1], so call this through pinned.
  return 1.0f - std::sqrt(1.0f - t * t);
}
float outCirc(float t) {
  return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float inOutCirc(float t) {
  float u = 2.0f * t;
  if (t < 0.5f) return (1.0f - std::sqrt(1.0f - u * u)) / 2.0f;
  float v = 2.0f - u;
  return (std::sqrt(1.0f - v * v) + 1.0f) / 2.0f;
}

// The shape of spring and punch is our own: a damped cosine that settles on 1.
float spring(float t) {
  float u = 1.0f - t;
  // At t = 0.4 the cosine is -1 and u * u is 0.36, so the curve peaks near there at about 1.36.
  return 1.0f - u * u * std::cos(2.5f * kPi * t);
}
float punch(float t) {
  float u = 1.0f - t;
  // The cube fades faster than the square in spring, but the quicker cosine reaches -1 already at
  // t = 2/9, where the value is about 1.47.
  return 1.0f - u * u * u * std::cos(4.5f * kPi * t);
}

float outBounce(float t) {
  // n is d squared, so n * t * t reaches 1 at t = 1 / d. Each later arc is the same parabola moved
  // to its own low point and raised so that it meets its neighbours at 1; changing one constant
  // alone breaks the joins. For t = 0.5 the second arc applies: 0.0156 + 0.75 = 0.7656.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float inBounce(float t) {
  return 1.0f - outBounce(1.0f - t);
}
float inOutBounce(float t) {
  return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                  : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
}

constexpr float kBack = 1.70158f;
float inBack(float t) {
  // Negative until t = kBack / (kBack + 1), about 0.63; at t = 0.5 it is about -0.088.
  return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float outBack(float t) {
  float u = t - 1.0f;
  // Equals 1 - inBack(1 - t), written out with u running from -1 to 0.
  return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float inOutBack(float t) {
  constexpr float c = kBack * 1.525f;
  float u = 2.0f * t;
  // Whatever c is, both halves give 0.5 at t = 0.5, where u = 1 and v = -1.
  if (t < 0.5f) return u * u * ((c + 1.0f) * u - c) / 2.0f;
  float v = u - 2.0f;
  return (v * v * ((c + 1.0f) * v + c) + 2.0f) / 2.0f;
}

float inElastic(float t) {
  constexpr float c = 2.0f * kPi / 3.0f;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
}
float outElastic(float t) {
  constexpr float c = 2.0f * kPi / 3.0f;
  // The sine repeats every 0.3 of t while the power of two shrinks it. At t = 1 about 0.0005 of
  // the swing is left, which pinned removes.
  return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
}
float inOutElastic(float t) {
  constexpr float c = 2.0f * kPi / 4.5f;
  // At t = 0.5 the angle is -90 degrees, so s = -1 and both branches give 0.5.
  float s = std::sin((20.0f * t - 11.125f) * c);
  return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                  : (std::exp2(-20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
}

// Clamps t and pins both ends exactly, whatever rounding the formula has there.
template <float (*F)(float)>
float pinned(float t) {
  // Written as a negation because t <= 0 is false for NaN, which would then reach F.
  if (!(t > 0.0f)) return 0.0f;  // NaN too
  if (t >= 1.0f) return 1.0f;
  return F(t);
}

struct Entry {
  EaseFunction fn;
  std::string_view name;
};

// Rows must stay in the order of the Ease enumerators, since the lookups go by position alone. A
// missing row would still compile and leave a null function at the end.
constexpr std::array<Entry, kEaseCount> kTable{{
    {&pinned<&powIn<2>>, "InQuad"},
    {&pinned<&powOut<2>>, "OutQuad"},
    {&pinned<&powInOut<2>>, "InOutQuad"},
    {&pinned<&powIn<3>>, "InCubic"},
    {&pinned<&powOut<3>>, "OutCubic"},
    {&pinned<&powInOut<3>>, "InOutCubic"},
    {&pinned<&powIn<4>>, "InQuart"},
    {&pinned<&powOut<4>>, "OutQuart"},
    {&pinned<&powInOut<4>>, "InOutQuart"},
    {&pinned<&powIn<5>>, "InQuint"},
    {&pinned<&powOut<5>>, "OutQuint"},
    {&pinned<&powInOut<5>>, "InOutQuint"},
    {&pinned<&inSine>, "InSine"},
    {&pinned<&outSine>, "OutSine"},
    {&pinned<&inOutSine>, "InOutSine"},
    {&pinned<&inExpo>, "InExpo"},
    {&pinned<&outExpo>, "OutExpo"},
    {&pinned<&inOutExpo>, "InOutExpo"},
    {&pinned<&inCirc>, "InCirc"},
    {&pinned<&outCirc>, "OutCirc"},
    {&pinned<&inOutCirc>, "InOutCirc"},
    {&pinned<&linear>, "Linear"},
    {&pinned<&spring>, "Spring"},
    {&pinned<&inBounce>, "InBounce"},
    {&pinned<&outBounce>, "OutBounce"},
    {&pinned<&inOutBounce>, "InOutBounce"},
    {&pinned<&inBack>, "InBack"},
    {&pinned<&outBack>, "OutBack"},
    {&pinned<&inOutBack>, "InOutBack"},
    {&pinned<&inElastic>, "InElastic"},
    {&pinned<&outElastic>, "OutElastic"},
    {&pinned<&inOutElastic>, "InOutElastic"},
    {&pinned<&punch>, "Punch"},
}};

}  // namespace

bool isEaseNumber(int n) {
  return n >= 0 && n < kEaseCount;
}

EaseFunction easeFunction(Ease e) {
  // A cast can put any int into an Ease, hence the check before indexing.
  int n = static_cast<int>(e);
  return isEaseNumber(n) ? kTable[static_cast<std::size_t>(n)].fn
                         : kTable[static_cast<int>(Ease::Linear)].fn;
}

float ease(Ease e, float t) {
  return easeFunction(e)(t);
}

std::string_view easeName(Ease e) {
  int n = static_cast<int>(e);
  return isEaseNumber(n) ? kTable[static_cast<std::size_t>(n)].name : std::string_view("?");
}

Ease easeFromNumber(int n) {
  if (isEaseNumber(n)) return static_cast<Ease>(n);
  console::warning("ease: no ease numbered " + std::to_string(n) + "; Linear is used");
  return Ease::Linear;
}

}  // namespace engine
