// Arc motion of the UI hub: curve moves, the throw and the single-slot jump.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kStep = 0.02f;  // progress per physics step at a time of 1 s

// A time that moves nothing lands at once.
bool movable(float time) {
  // Guards the divisions by time in the motion loops: zero and negative times and NaN fail the
  // first test, and an infinite time, which would leave the progress at a standstill, fails the
  // second.
  return time > 0 && std::isfinite(time);
}

// Turns the object along its path: the angle of the way back from the new position.
void faceAlong(SceneObject& object, const Vector3& previous) {
  // Points from the new position back to the old one; adding 90 degrees turns the object's up axis
  // along the travel. Moving straight up gives -90 + 90 = 0, moving right gives 180 + 90 = 270. A
  // step without movement gives 90.
  Vector3 back = previous - object.transform().position();
  double length = std::sqrt(double(back.x) * back.x + double(back.y) * back.y);
  float a = length < 1e-15 ? 0.0f : static_cast<float>(std::atan2(back.y, back.x) * 180.0 / M_PI);
  object.transform().setLocalEulerAngles({0, 0, a + 90.0f});
}

float arc(float maxOffset, float p) {
  // Half a sine wave: 0 at both ends and maxOffset in the middle; with maxOffset 2, p = 0.25 gives
  // about 1.41. Past p = 1 it turns negative, which is why the vertical arcs clamp it at 0.
  return maxOffset * std::sin(static_cast<float>(M_PI) * p);
}

// One step of an arc move at progress p: up the y axis (clamped to the line) or sideways,
// away from the side the move heads to.
void arcStep(SceneObject& moved, const Vector3& start, const Vector3& to, float p, float maxOffset,
             bool alongY, bool rotate) {
  // The last step can carry p past 1; the clamp keeps the base point from overshooting the
  // destination.
  Vector3 line = start + (to - start) * std::clamp(p, 0.0f, 1.0f);
  // Read before the object moves, since faceAlong needs both ends of the step.
  Vector3 previous = moved.transform().position();
  if (alongY) {
    moved.transform().setPosition(line + engine::vec3::up * std::max(arc(maxOffset, p), 0.0f));
  } else {
    float side = start.x > to.x ? 1.0f : -1.0f;
    moved.transform().setPosition(line + engine::vec3::right * (side * arc(maxOffset, p)));
  }
  if (rotate) faceAlong(moved, previous);
}

// Where the end leaves the object: on the destination, destroyed unless kept, then the
// event, then hidden when asked.
void land(const Ref<SceneObject>& object, const Vector3* destination, bool keep, bool hide,
          UIController::Done& done) {
  // The order matters to listeners: done runs with the object already at its destination but not
  // yet hidden. The reference is tested again afterwards because done may have removed the object.
  if (object && destination) object->transform().setPosition(*destination);
  if (object && !keep) engine::destroy(*object);
  done();
  if (hide && object && object->activeSelf()) object->setActive(false);
}

}  // namespace

// Moves to a fixed point. The start is read after the delay, so movement during the wait is
// respected. An object gone by then ends the sequence without calling done, unlike in Throw and
// Jump1; one lost later in the flight still gets it.
engine::Sequence UIController::CurveMoveSequence(SceneObject* object, Vector3 destination,
                                                 float maxOffset, float time, std::string type,
                                                 Done done, float delay, bool keep, bool rotate,
                                                 bool hide) {
  Ref<SceneObject> moved(object);
  float p = 0;
  co_await engine::seconds(delay);
  if (!moved) co_return;
  const Vector3 start = moved->transform().position();
  const bool bends = type == "Y" || type == "X";
  while (movable(time) && static_cast<double>(p) <= 0.99 && moved) {
    // Progress speeds up on the way: with time 1 it goes 0, 0.02, then about 0.043, and the rate
    // has doubled near 1. The whole move therefore takes about 31 physics steps rather than 50.
    p += (std::sqrt(p) + 1) * kStep / time;
    // A type other than "X" or "Y" runs through the loop without waiting, so after the delay the
    // object lands at once.
    if (!bends) continue;
    arcStep(*moved, start, destination, p, maxOffset, type == "Y", rotate);
    co_await engine::physicsStep();
  }
  land(moved, &destination, keep, hide, done);
}

// Follows a moving destination by reading its position on every step, so the line bends with it.
// If the destination disappears, the object stays where it is, and land still applies keep, done
// and hide.
engine::Sequence UIController::CurveMoveSequence(SceneObject* object,
                                                 engine::Transform* destination, float maxOffset,
                                                 float time, std::string type, Done done,
                                                 float delay, bool keep, bool rotate, bool hide) {
  Ref<SceneObject> moved(object);
  Ref<engine::Transform> target(destination);
  float p = 0;
  co_await engine::seconds(delay);
  if (!moved) co_return;
  const Vector3 start = moved->transform().position();
  const bool bends = type == "Y" || type == "X";
  while (movable(time) && p <= 1.0f && moved && target) {
    p += (std::sqrt(p) + 1) * kStep / time;
    if (!bends) continue;
    arcStep(*moved, start, target->position(), p, maxOffset, type == "Y", rotate);
    co_await engine::physicsStep();
  }
  Vector3 end = target ? target->position() : Vector3{};
  land(moved, target ? &end : nullptr, keep, hide, done);
}

// The sequence handle is not kept, so a second move of the same object does not stop the first;
// both would set its position.
void UIController::CurveMove(SceneObject* object, Vector3 destination, float maxOffset, float time,
                             std::string type, Done done, float delay, bool keep, bool rotate,
                             bool hide) {
  startSequence(CurveMoveSequence(object, destination, maxOffset, time, std::move(type),
                                  std::move(done), delay, keep, rotate, hide));
}

void UIController::CurveMove(SceneObject* object, engine::Transform* destination, float maxOffset,
                             float time, std::string type, Done done, float delay, bool keep,
                             bool rotate, bool hide) {
  startSequence(CurveMoveSequence(object, destination, maxOffset, time, std::move(type),
                                  std::move(done), delay, keep, rotate, hide));
}

void UIController::Throw(SceneObject* object, Vector3 destination, float maxOffset, float time,
                         Done done) {
  // Everything is passed as a parameter and nothing is captured: a coroutine keeps its parameters
  // in its own frame, while captures would die with the temporary lambda at the first wait.
  startSequence([](Ref<SceneObject> thrown, Vector3 destination, float maxOffset, float time,
                   Done done) -> engine::Sequence {
    if (!thrown) {
      done();
      co_return;
    }
    const Vector3 start = thrown->transform().position();
    const Vector3 scale0 = thrown->transform().localScale;
    float p = 0;
    while (movable(time) && p <= 1.0f && thrown) {
      if (p <= 0.5f)
        p += (p * p + 1) * kStep / time;
      else
        p += (std::sqrt(p - 0.5f) + 1) * kStep / time;
      thrown->transform().setPosition(start + (destination - start) * std::min(p, 1.0f));
      // Here maxOffset is a gain in size, not a distance. With 0.5 the scale grows from 1 to 1.5
      // at the halfway point and is back at 1 when p is 1, as if the object came closer and fell
      // away again.
      float g = p < 0.5f ? 1 + 2 * maxOffset * p : 1 + maxOffset - 2 * maxOffset * (p - 0.5f);
      thrown->transform().localScale = scale0 * g;
      co_await engine::physicsStep();
    }
    // The last step can pass p = 1 and leave the scale a little too small, so the stored one is
    // put back. The object is then destroyed on landing, before done runs.
    if (thrown) thrown->transform().localScale = scale0;
    land(thrown, &destination, false, false, done);
  }(Ref<SceneObject>(object), destination, maxOffset, time, std::move(done)));
}

// Only one jump runs at a time, because its progress lives in the hub's JumpProgress1 and two
// sequences would advance the same value. A new call stops the running jump, which then neither
// lands nor calls its done.
void UIController::Jump1(SceneObject* object, Vector3 destination, float maxOffset, float time,
                         int type, Done done, float delay, bool keep) {
  if (!activeJump1.ended()) stopSequence(activeJump1);
  activeJump1 = {};
  // Reset after the old sequence has stopped and before the new one starts; a leftover value would
  // make the new jump begin partway along its path.
  JumpProgress1 = 0;
  activeJump1 = startSequence([](Ref<UIController> hub, Ref<SceneObject> jumper,
                                 Vector3 destination, float maxOffset, float time, int type,
                                 Done done, float delay, bool keep) -> engine::Sequence {
    co_await engine::seconds(delay);
    if (!hub || !jumper) {
      done();
      co_return;
    }
    const Vector3 start = jumper->transform().position();
    while (movable(time) && hub->JumpProgress1 <= 1.0f && jumper) {
      float p = hub->JumpProgress1;
      hub->JumpProgress1 = p + (std::sqrt(p) + 1) * kStep / time;
      p = hub->JumpProgress1;
      float offset = std::max(arc(maxOffset, p), 0.0f);
      Vector3 line = start + (destination - start) * std::clamp(p, 0.0f, 1.0f);
      Vector3 previous = jumper->transform().position();
      // A nonzero type bows sideways, away from the heading, and does not turn the object. Type 0
      // bows vertically and does: upwards to a destination at the same height or higher, downwards
      // to a lower one.
      if (type != 0) {
        float side = start.x > destination.x ? 1.0f : -1.0f;
        jumper->transform().setPosition(line + engine::vec3::right * (side * offset));
      } else {
        float side = start.y > destination.y ? -1.0f : 1.0f;
        jumper->transform().setPosition(line + engine::vec3::up * (side * offset));
        faceAlong(*jumper, previous);
      }
      co_await engine::physicsStep();
    }
    land(jumper, &destination, keep, false, done);
  }(Ref<UIController>(this), Ref<SceneObject>(object), destination, maxOffset, time, type,
                                                                    std::move(done), delay, keep));
}

}  // namespace game
