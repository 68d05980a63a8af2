/*
 * Drives all tweens from one hook: in Phase::Tweens advance() hands each due job to step(), which
 * counts time, waits out the delay, lets begin() read the start value, then calls write() per step
 * and finish() at the end. Stopping a job only sets `ended`; the erase after the loop in advance()
 * is the one place where jobs are freed, so callbacks may start or stop tweens while a job is in
 * use. Callbacks run through fire(), which ends the job when one fails.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenPath.h"

namespace engine {

namespace {

// Float settings and summed frame deltas may fall short of each other by rounding.
constexpr double kEpsilon = 1e-6;

// The property a tween holds alone on its object. Moves share Position whatever their axisMask, so
// a y move that starts stops a running x move. None is for shakes and value tweens, which may
// overlap freely.
enum class Channel { None, Position, Rotation, Scale };

Channel channelOf(TweenKind k) {
  switch (k) {
    case TweenKind::Move:
    case TweenKind::Path:
      return Channel::Position;
    case TweenKind::Rotate:
      return Channel::Rotation;
    case TweenKind::Scale:
      return Channel::Scale;
    default:
      return Channel::None;
  }
}

bool isShake(TweenKind k) {
  return k == TweenKind::ShakePosition || k == TweenKind::ShakeRotation ||
         k == TweenKind::ShakeScale;
}

// Runs in the whole; -1 forever.
long runsOf(const TweenSettings& s) {
  if (s.loop == LoopType::None) return 1;
  return s.loopCount >= 1 ? s.loopCount : -1;
}

// Where a run ends for good: the end, or the start after an even number of ping-pong runs.
float endFraction(const TweenSettings& s) {
  // Two ping-pong runs end at 0, three at 1. An endless tween has runs = -1 and gives 1, which is
  // used when it is completed early.
  long runs = runsOf(s);
  return s.loop == LoopType::PingPong && runs > 0 && runs % 2 == 0 ? 0.0f : 1.0f;
}

// The shortest signed turn from a to b in degrees; exactly half a turn keeps its sign.
float shortTurn(float a, float b) {
  // From 350 to 10: fmod gives -340, which is below -180, so the result is +20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

Vector3 readPosition(const Transform& t, Space s) {
  return s == Space::World ? t.position() : t.localPosition;
}
void writePosition(Transform& t, Space s, const Vector3& v) {
  if (s == Space::World)
    t.setPosition(v);
  else
    t.localPosition = v;
}
Vector3 readEuler(const Transform& t, Space s) {
  return s == Space::World ? t.eulerAngles() : t.localEulerAngles();
}
void writeEuler(Transform& t, Space s, const Vector3& v) {
  if (s == Space::World)
    t.setEulerAngles(v);
  else
    t.setLocalEulerAngles(v);
}

// Uniform Catmull-Rom through every point, equal parameter per span; the ends are
// extended straight so the curve starts and stops on the first and last point.
// Beyond [0, 1] (overshooting eases) the end spans carry on.
Vector3 splinePoint(const std::vector<Vector3>& p, float t) {
  // Needs at least one point; write() checks that before calling.
  std::size_t n = p.size();
  if (n == 1 || t == 0.0f) return p.front();
  if (t == 1.0f) return p.back();
  float spans = static_cast<float>(n - 1);
  float x = t * spans;
  // With 4 points, t = 0.5 gives x = 1.5, so span 1 at u = 0.5; t = 1.1 gives x = 3.3, held to
  // span 2 with u = 1.3. Negative x is caught first because it cannot be converted to an unsigned
  // index.
  std::size_t i = x <= 0.0f ? 0 : std::min(static_cast<std::size_t>(x), n - 2);
  float u = x - static_cast<float>(i);
  const Vector3& p1 = p[i];
  const Vector3& p2 = p[i + 1];
  Vector3 p0 = i > 0 ? p[i - 1] : 2.0f * p1 - p2;
  Vector3 p3 = i + 2 < n ? p[i + 2] : 2.0f * p2 - p1;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u * u);
}

float sane(float v, const char* what, const SceneObject& o) {
  // Negative values become 0 without a warning; only NaN and infinities are reported.
  if (std::isfinite(v)) return std::max(v, 0.0f);
  console::warning("tween on " + o.name() + ": " + what + " is not a number; 0 is used");
  return 0.0f;
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
  engine.addHook(Phase::Tweens, [this] { advance(); });
}

TweenRunner::~TweenRunner() = default;

TweenHandle TweenRunner::add(SceneObject& owner, TweenJob job) {
  // Each job has its own allocation, so references to it stay good when a callback adds a tween
  // and the vector grows.
  auto t = std::make_unique<TweenJob>(std::move(job));
  // Ids only rise and jobs are appended, which keeps tweens_ sorted by id; the binary search in
  // find() depends on that.
  t->id = ++nextId_;
  t->owner = Ref<SceneObject>(owner);
  t->settings.time = sane(t->settings.time, "time", owner);
  t->settings.delay = sane(t->settings.delay, "delay", owner);
  // A tween made in frame 10 first steps in frame 11, so the delta of the frame that made it is
  // not counted.
  t->firstFrame = engine_.time().frameCount + 1;
  TweenHandle h{t->id};
  tweens_.push_back(std::move(t));
  return h;
}

TweenJob* TweenRunner::find(std::uint64_t id) const {
  auto it = std::lower_bound(
      tweens_.begin(), tweens_.end(), id,
      [](const std::unique_ptr<TweenJob>& t, std::uint64_t v) { return t->id < v; });
  return it != tweens_.end() && (*it)->id == id ? it->get() : nullptr;
}

bool TweenRunner::gone(const TweenJob& t) const {
  // Going counts from the destroy request: the object (or an ancestor) lives on to the
  // end of that frame, but its tweens do nothing more.
  const SceneObject* o = t.owner.get();
  if (!o) return true;
  for (const Transform* p = &o->transform(); p; p = p->parent())
    if (p->gameObject().destroyRequested()) return true;
  return t.guarded && (!t.guard || t.guard->destroyRequested());
}

// Returns false when the callback failed, and the job is then ended. An empty callback counts as
// success.
bool TweenRunner::fire(TweenJob& t, const std::function<void()>& fn) {
  if (!fn) return true;
  if (guarded("tween on " + (t.owner ? t.owner->name() : std::string("?")), fn)) return true;
  t.ended = true;
  return false;
}

void TweenRunner::advance() {
  const Time& time = engine_.time();
  // Tweens added meanwhile sit beyond `n` and wait for the next frame anyway.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    TweenJob& t = *tweens_[i];
    if (t.ended || time.frameCount < t.firstFrame) continue;
    step(t, t.settings.useRealTime ? time.realDelta : time.gameDelta);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<TweenJob>& t) { return t->ended; });
}

void TweenRunner::step(TweenJob& t, double dt) {
  if (gone(t)) {
    t.ended = true;
    return;
  }
  // Counts the delay first; once the tween has started it counts the time of the runs.
  t.elapsed += dt;
  if (!t.started) {
    if (t.elapsed + kEpsilon < t.settings.delay) return;
    // Time beyond the delay goes into the first run: delay 0.5 reached at 0.6 starts at 0.1. The
    // max covers a start that kEpsilon let through slightly early.
    t.elapsed = std::max(0.0, t.elapsed - t.settings.delay);
    if (!begin(t)) return;
  }
  const double span = t.settings.time;
  const long runs = runsOf(t.settings);
  // A time of 0 finishes on the first step whatever the loop setting, which also keeps the
  // divisions below from dividing by zero.
  if (span <= 0 || (runs > 0 && t.elapsed + kEpsilon >= static_cast<double>(runs) * span)) {
    finish(t);
    return;
  }
  // With span 2 and elapsed 2.5, k is 1 and f is 0.25; ping-pong turns that odd run round to 0.75.
  // The clamp is needed because kEpsilon can push k up just before a run is over, which makes the
  // remainder slightly negative.
  double k = std::floor((t.elapsed + kEpsilon) / span);  // runs done
  float f = static_cast<float>(std::clamp((t.elapsed - k * span) / span, 0.0, 1.0));
  if (t.settings.loop == LoopType::PingPong && (static_cast<std::int64_t>(k) & 1)) f = 1.0f - f;
  write(t, f);
  // A value tween's apply may have failed or stopped the tween during the write.
  if (!t.ended) fire(t, t.settings.onUpdate);
}

// Reads the start value and works out the delta, then takes over the channel and fires onStart.
// Returns false when the tween must not go on, because onStart failed or stopped it.
bool TweenRunner::begin(TweenJob& t) {
  Transform& tr = t.owner->transform();
  const Space space = t.settings.space;
  switch (t.kind) {
    case TweenKind::Move: {
      t.from = readPosition(tr, space);
      Vector3 to = t.from;
      for (int a = 0; a < 3; ++a)
        if (t.axisMask & (1 << a)) to[a] = t.to[a];
      t.delta = to - t.from;
      break;
    }
    case TweenKind::Path:
      t.from = readPosition(tr, space);
      // Works on the job's own list. A first point already at the current position is not doubled,
      // as that would add a span in which nothing moves.
      if (!t.points.empty() && !approxEqual(t.points.front(), t.from))
        t.points.insert(t.points.begin(), t.from);
      break;
    case TweenKind::Rotate:
      t.from = readEuler(tr, space);
      t.delta = t.by ? t.to
                     : Vector3(shortTurn(t.from.x, t.to.x), shortTurn(t.from.y, t.to.y),
                               shortTurn(t.from.z, t.to.z));
      break;
    case TweenKind::Scale:
      t.from = tr.localScale;
      t.delta = t.to - t.from;
      break;
    case TweenKind::ShakePosition:
      t.from = readPosition(tr, space);
      break;
    case TweenKind::ShakeRotation:
      t.from = readEuler(tr, space);
      break;
    case TweenKind::ShakeScale:
      t.from = tr.localScale;
      break;
    case TweenKind::Value:
      break;
  }
  // The newer tween of a property wins; the older one just stops.
  Channel ch = channelOf(t.kind);
  // Only started tweens are stopped. One still in its delay is left alone and will stop this one
  // when it starts.
  if (ch != Channel::None)
    for (auto& other : tweens_)
      if (other.get() != &t && other->started && !other->ended && other->owner == t.owner &&
          channelOf(other->kind) == ch)
        other->ended = true;
  // Set before onStart, so that completing the tween from inside that callback does not begin it a
  // second time.
  t.started = true;
  return fire(t, t.settings.onStart) && !t.ended;
}

void TweenRunner::write(TweenJob& t, float fraction) {
  Transform& tr = t.owner->transform();
  const Space space = t.settings.space;
  const float e = t.settings.ease(fraction);
  switch (t.kind) {
    case TweenKind::Move: {
      Vector3 v = t.from + t.delta * e;
      if (t.axisMask != 7) {
        // Single axes leave the others to whoever else moves the object.
        Vector3 now = readPosition(tr, space);
        for (int a = 0; a < 3; ++a)
          if (!(t.axisMask & (1 << a))) v[a] = now[a];
      }
      writePosition(tr, space, v);
      break;
    }
    case TweenKind::Path:
      if (!t.points.empty()) writePosition(tr, space, splinePoint(t.points, e));
      break;
    case TweenKind::Rotate:
      writeEuler(tr, space, t.from + t.delta * e);
      break;
    case TweenKind::Scale:
      tr.localScale = t.from + t.delta * e;
      break;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation:
    case TweenKind::ShakeScale: {
      Random& random = engine_.random();  // the one random source
      Vector3 offset(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f),
                     random.range(-1.0f, 1.0f));
      // Fades as e nears 1: at e = 0.25 each axis may be off by up to 75% of its amount. The
      // offset is added to the start value, not the current one, so steps do not add up to a
      // drift.
      offset *= t.to * (1.0f - e);
      if (t.kind == TweenKind::ShakePosition)
        writePosition(tr, space, t.from + offset);
      else if (t.kind == TweenKind::ShakeRotation)
        writeEuler(tr, space, t.from + offset);
      else
        tr.localScale = t.from + offset;
      break;
    }
    case TweenKind::Value:
      if (t.apply) fire(t, [&] { t.apply(e); });
      break;
  }
}

// Shakes are put back on their start value directly, because write() would leave a random offset
// whenever the eased end is not exactly 1, as after an even number of ping-pong runs. Other kinds
// write their end value. onUpdate fires once more before onComplete, and a failure or stop on the
// way skips the completion.
void TweenRunner::finish(TweenJob& t) {
  if (isShake(t.kind)) {
    Transform& tr = t.owner->transform();
    if (t.kind == TweenKind::ShakePosition)
      writePosition(tr, t.settings.space, t.from);
    else if (t.kind == TweenKind::ShakeRotation)
      writeEuler(tr, t.settings.space, t.from);
    else
      tr.localScale = t.from;
  } else {
    write(t, endFraction(t.settings));
  }
  if (t.ended || !fire(t, t.settings.onUpdate)) return;
  t.ended = true;  // before the completion, which may start or stop tweens
  fire(t, t.settings.onComplete);
}

void TweenRunner::completeNow(TweenJob& t) {
  if (t.ended) return;
  if (gone(t)) {
    t.ended = true;
    return;
  }
  // A tween still in its delay has no start value yet, so it must begin first; that also fires
  // onStart and stops its rival on the channel.
  if (!t.started && !begin(t)) return;
  finish(t);
}

void TweenRunner::stop(SceneObject& o, bool withChildren, bool complete, bool valuesOnly) {
  // Collected first because a completion may add to tweens_ and break the loop over it. The raw
  // pointers stay good, as jobs are freed only in advance().
  std::vector<TweenJob*> hits;
  for (auto& t : tweens_) {
    if (t->ended || (valuesOnly && t->kind != TweenKind::Value)) continue;
    SceneObject* owner = t->owner.get();
    if (!owner) continue;
    if (owner == &o || (withChildren && owner->transform().isChildOf(o.transform())))
      hits.push_back(t.get());
  }
  // Completions may start new tweens: those are not in `hits` and keep running.
  for (TweenJob* t : hits) {
    if (complete)
      completeNow(*t);
    else
      t->ended = true;
  }
}

bool TweenRunner::stop(std::uint64_t id) {
  TweenJob* t = find(id);
  if (!t || t->ended) return false;
  t->ended = true;
  return true;
}

bool TweenRunner::running(std::uint64_t id) const {
  const TweenJob* t = find(id);
  // gone() makes this false as soon as destruction is requested, before advance() has marked the
  // job.
  return t && !t->ended && !gone(*t);
}

bool TweenRunner::isTweening(const SceneObject& o) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<TweenJob>& t) {
    return !t->ended && t->owner.get() == &o;
  });
}

std::size_t TweenRunner::size() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [this](const std::unique_ptr<TweenJob>& t) { return !t->ended && !gone(*t); }));
}

void TweenRunner::registerPath(const std::string& name, TweenPath& path) {
  paths_[name] = Ref<TweenPath>(path);
}

void TweenRunner::unregisterPath(const TweenPath& path) {
  // Compares the component and not the name, so an entry since taken over by another path stays,
  // and one made under an earlier pathName is still removed.
  std::erase_if(paths_, [&](const auto& entry) { return entry.second.get() == &path; });
}

const std::vector<Vector3>* TweenRunner::findPath(std::string_view name) const {
  auto it = paths_.find(name);
  // The entry may outlive its component; the Ref is then null and the name counts as unknown.
  if (it == paths_.end() || !it->second) return nullptr;
  return &it->second->nodes;
}

}  // namespace engine
