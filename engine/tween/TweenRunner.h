#pragma once
// TweenRunner: the engine's running tweens and named paths (engine.service<TweenRunner>()).
// Game code starts and stops tweens through the calls in Tween.h; this is what they use.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;
class TweenPath;

enum class TweenKind : std::uint8_t {
  Move,
  Path,
  Rotate,
  Scale,
  ShakePosition,
  ShakeRotation,
  ShakeScale,
  Value,
};

// One tween as the runner keeps it. The free functions fill in what they need.
struct TweenJob {
  TweenKind kind = TweenKind::Value;
  TweenSettings settings;
  Vector3 to{0.0f};                  // target, rotation amount (rotateBy) or shake amount
  int axisMask = 7;                  // moves: the axes written (bit 0 = x)
  bool by = false;                   // rotateBy: `to` is the amount, taken as is
  std::vector<Vector3> points;       // path
  std::function<void(float)> apply;  // value tweens: gets the eased fraction
  Ref<Object> guard;                 // ends the tween too when it is gone (when set)
  bool guarded = false;

  // Kept by the runner.
  std::uint64_t id = 0;
  Ref<SceneObject> owner;
  Vector3 from{0.0f}, delta{0.0f};
  double elapsed = 0;
  std::int64_t firstFrame = 0;
  bool started = false;
  bool ended = false;
};

class TweenRunner {
 public:
  explicit TweenRunner(Engine& engine);  // hooks Phase::Tweens
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  TweenHandle add(SceneObject& owner, TweenJob job);  // runs from the next frame
  void stop(SceneObject& o, bool withChildren, bool complete, bool valuesOnly = false);
  bool stop(std::uint64_t id);
  bool running(std::uint64_t id) const;  // started or waiting for its delay
  bool isTweening(const SceneObject& o) const;
  std::size_t size() const;  // tweens not ended

  // Named paths (TweenPath components register themselves while enabled).
  void registerPath(const std::string& name, TweenPath& path);
  void unregisterPath(const TweenPath& path);
  const std::vector<Vector3>* findPath(std::string_view name) const;

 private:
  void advance();
  void step(TweenJob& t, double dt);
  bool begin(TweenJob& t);
  void write(TweenJob& t, float fraction);
  void finish(TweenJob& t);
  void completeNow(TweenJob& t);
  bool gone(const TweenJob& t) const;
  bool fire(TweenJob& t, const std::function<void()>& fn);
  TweenJob* find(std::uint64_t id) const;

  Engine& engine_;
  std::vector<std::unique_ptr<TweenJob>> tweens_;  // in id order
  std::uint64_t nextId_ = 0;
  std::map<std::string, Ref<TweenPath>, std::less<>> paths_;
};

}  // namespace engine
