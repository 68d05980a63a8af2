#pragma once
// Ease curves in one fixed table, numbered as scene data stores them. Every curve
// maps t in [0, 1] to a value that is exactly 0 at t = 0 and exactly 1 at t = 1;
// spring, back, elastic and punch leave [0, 1] in between.
#include <string_view>
#include <type_traits>

namespace engine {

// clang-format off
enum class Ease : int {
  InQuad, OutQuad, InOutQuad,           // 0-2
  InCubic, OutCubic, InOutCubic,        // 3-5
  InQuart, OutQuart, InOutQuart,        // 6-8
  InQuint, OutQuint, InOutQuint,        // 9-11
  InSine, OutSine, InOutSine,           // 12-14
  InExpo, OutExpo, InOutExpo,           // 15-17
  InCirc, OutCirc, InOutCirc,           // 18-20
  Linear,                               // 21, the default
  Spring,                               // 22: overshoots by about a third, settles by the end
  InBounce, OutBounce, InOutBounce,     // 23-25
  InBack, OutBack, InOutBack,           // 26-28
  InElastic, OutElastic, InOutElastic,  // 29-31
  Punch,                                // 32: a hit about half past the end, wobbling back to it
};
// clang-format on
inline constexpr int kEaseCount = 33;

using EaseFunction = float (*)(float);

float ease(Ease e, float t);        // the curve at t; t is clamped to [0, 1]
EaseFunction easeFunction(Ease e);  // the curve itself (same clamping)
std::string_view easeName(Ease e);  // "InOutSine"; "?" for a value outside the table
bool isEaseNumber(int n);           // 0 to 32
Ease easeFromNumber(int n);         // scene data number; Linear and a warning when out of range

// An ease as tween settings take it: a table entry or any function of t.
class EaseCurve {
 public:
  EaseCurve(Ease e = Ease::Linear) : fn_(easeFunction(e)) {}                 // NOLINT: implicit
  EaseCurve(EaseFunction fn) : fn_(fn ? fn : easeFunction(Ease::Linear)) {}  // NOLINT: implicit
  template <class F>  // a lambda without captures
  requires std::is_convertible_v<F, EaseFunction> EaseCurve(F f)
      : EaseCurve(static_cast<EaseFunction>(f)) {}  // NOLINT: implicit
  float operator()(float t) const { return fn_(t); }

 private:
  EaseFunction fn_;
};

}  // namespace engine
