#pragma once
// Tweens: a value driven from a start to an end over time, on a scene object.
//
// Every tween belongs to one scene object and ends silently with it (no callback,
// no console line). It runs while the object is inactive too. Tweens advance at
// Phase::Tweens on game time (real time with useRealTime); one made during a frame
// takes its first step in the next frame. The start value is read when the tween
// starts, after its delay. When a move, path, rotate or scale tween starts, a
// running tween of the same property on the same object is stopped (no completion).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"

namespace engine {

class Component;
class SceneObject;

enum class LoopType : int {
  None = 0,      // one run
  Loop = 1,      // runs again from the start
  PingPong = 2,  // runs back and forth; each direction is one run
};

enum class Space { World, Local };
enum class Axis { X, Y, Z };

struct TweenSettings {
  float time = 1.0f;   // seconds of one run; 0 jumps to the end
  float delay = 0.0f;  // seconds before the start
  EaseCurve ease = Ease::Linear;
  LoopType loop = LoopType::None;
  int loopCount = -1;                // runs for Loop and PingPong; below 1: forever, no completion
  Space space = Space::World;        // position, path, rotation and shake tweens
  bool useRealTime = false;          // unscaled time: runs at time scale 0
  std::function<void()> onStart;     // once, when the delay has passed
  std::function<void()> onUpdate;    // after every step's write
  std::function<void()> onComplete;  // once, at the end (or when completed early)
};

// The id of a started tween; a sequence can co_await it.
struct TweenHandle {
  std::uint64_t id = 0;  // 0: none
  bool isDone() const;   // ended, stopped, completed, or never started
};

namespace tween {

// Transform tweens (targets in settings.space; scale is always local).
TweenHandle moveTo(SceneObject& o, const Vector3& to, const TweenSettings& s = {});
TweenHandle moveAxisTo(SceneObject& o, Axis axis, float to, const TweenSettings& s = {});
// Catmull-Rom spline from the current position through every point, in equal time per span.
// No points: a warning, and the tween runs (callbacks fire) without moving anything.
TweenHandle moveAlongPath(SceneObject& o, std::vector<Vector3> points, const TweenSettings& s = {});
// The points of the enabled TweenPath named so (the last enabled wins); null when there is none.
const std::vector<Vector3>* findPath(std::string_view name);
// Euler degrees, interpolated as numbers: each axis goes the short way (exactly 180 stays +180).
TweenHandle rotateTo(SceneObject& o, const Vector3& euler, const TweenSettings& s = {});
TweenHandle rotateBy(SceneObject& o, const Vector3& degrees, const TweenSettings& s = {});  // as is
TweenHandle scaleTo(SceneObject& o, const Vector3& to, const TweenSettings& s = {});

// Shakes: a random offset up to `amount` per axis each step, fading out by the ease; they end
// where they began.
TweenHandle shakePosition(SceneObject& o, const Vector3& amount, const TweenSettings& s = {});
TweenHandle shakeRotation(SceneObject& o, const Vector3& degrees, const TweenSettings& s = {});
TweenHandle shakeScale(SceneObject& o, const Vector3& amount, const TweenSettings& s = {});

// Value tweens: `set` gets the value at every step (alpha, fill amount, colours...).
TweenHandle value(SceneObject& o, float from, float to, std::function<void(float)> set,
                  const TweenSettings& s = {});
TweenHandle value(SceneObject& o, const Vector3& from, const Vector3& to,
                  std::function<void(const Vector3&)> set, const TweenSettings& s = {});
TweenHandle value(SceneObject& o, const Color& from, const Color& to,
                  std::function<void(const Color&)> set, const TweenSettings& s = {});
// The same, calling c's operation `method` by name with the value; ends with c.
TweenHandle valueToMethod(Component& c, std::string method, float from, float to,
                          const TweenSettings& s = {});

// A callback that calls c's operation by name; does nothing once c is gone.
std::function<void()> callMethod(Component& c, std::string method);

// Control.
void stop(SceneObject& o, bool withChildren = false);        // no completion; values stay
void stopValues(SceneObject& o, bool withChildren = false);  // the same, value tweens only
void complete(SceneObject& o, bool withChildren = false);    // jump to the end, fire completions
bool stop(TweenHandle h);                                    // false when it was not running
bool isTweening(const SceneObject& o);                       // any tween, delayed ones too

}  // namespace tween
}  // namespace engine
