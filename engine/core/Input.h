#pragma once
// Input: the primary pointer (mouse or first touch) and the keyboard. Tests and
// the scripted player inject events; they are sampled at the start of a frame,
// and pressed / released this frame stay true for the whole frame. Keys: the ones the
// game's developer keys use, besides the arrows and the usual few.
#include <cstdint>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class KeyCode : int {
  Escape,
  Space,
  Return,
  Backspace,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A,
  D,
  S,
  W,
  R,
  P,
  V,
  C,
  B,
  J,
  K,
  L
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

class Input {
 public:
  // Injection (applied at the next sample).
  void pointerDown(glm::vec2 screen);
  void pointerMove(glm::vec2 screen);
  void pointerUp();
  void keyDown(KeyCode k);
  void keyUp(KeyCode k);

  // Frame loop: step 1.
  void sample();

  // Reads (screen pixels, origin bottom-left).
  glm::vec2 pointerPosition() const { return position_; }
  glm::vec2 pointerDelta() const { return delta_; }
  bool pointerHeld() const { return held_; }
  bool pointerPressedThisFrame() const { return pressed_; }
  bool pointerReleasedThisFrame() const { return released_; }
  // Touches: 1 while the pointer is held or was released this frame, else 0.
  int touchCount() const { return held_ || released_ ? 1 : 0; }
  TouchPhase touchPhase() const;
  bool key(KeyCode k) const { return keys_.count(k) > 0; }
  bool keyPressedThisFrame(KeyCode k) const { return keysDown_.count(k) > 0; }
  bool keyReleasedThisFrame(KeyCode k) const { return keysUp_.count(k) > 0; }

 private:
  struct Pending {
    enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
    glm::vec2 pos{};
    KeyCode key = KeyCode::Escape;
  };
  std::vector<Pending> pending_;
  glm::vec2 position_{0.0f};
  glm::vec2 delta_{0.0f};
  glm::vec2 lastPosition_{0.0f};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  std::set<KeyCode> keys_, keysDown_, keysUp_;
};

}  // namespace engine
