/*
 * Queues injected pointer and key events, then folds them in arrival order into one frame's state
 * when sample() runs; the reads stay fixed until the next sample.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::pointerDown(glm::vec2 screen) {
  pending_.push_back({Pending::Down, screen});
}
void Input::pointerMove(glm::vec2 screen) {
  pending_.push_back({Pending::Move, screen});
}
void Input::pointerUp() {
  pending_.push_back({Pending::Up, {}});
}
void Input::keyDown(KeyCode k) {
  pending_.push_back({Pending::KeyDown, {}, k});
}
void Input::keyUp(KeyCode k) {
  pending_.push_back({Pending::KeyUp, {}, k});
}

void Input::sample() {
  pressed_ = released_ = false;
  keysDown_.clear();
  keysUp_.clear();
  lastPosition_ = position_;
  for (const Pending& p : pending_) {
    switch (p.kind) {
      case Pending::Down:
        position_ = p.pos;
        if (!held_) {
          held_ = true;
          pressed_ = true;
          // Restarting here keeps the jump to a new touch out of the delta: from (10,10), a down
          // at (200,50) and a move to (205,50) give (5,0).
          lastPosition_ = p.pos;
        }
        break;
      case Pending::Move:
        position_ = p.pos;
        break;
      case Pending::Up:
        if (held_) {
          held_ = false;
          released_ = true;
        }
        break;
      case Pending::KeyDown:
        // A repeated down for a key already held inserts nothing, so it is not a new press.
        if (keys_.insert(p.key).second) keysDown_.insert(p.key);
        break;
      case Pending::KeyUp:
        if (keys_.erase(p.key)) keysUp_.insert(p.key);
        break;
    }
  }
  pending_.clear();
  delta_ = position_ - lastPosition_;
}

TouchPhase Input::touchPhase() const {
  // A down and an up in one sample set both flags, and Began wins.
  if (pressed_) return TouchPhase::Began;
  if (released_) return TouchPhase::Ended;
  if (delta_.x != 0 || delta_.y != 0) return TouchPhase::Moved;
  return TouchPhase::Stationary;
}

}  // namespace engine
