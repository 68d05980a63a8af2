#pragma once
// The order of one frame. Every module hooks into the loop here, and nowhere else.
//
//  1. BeginFrame     clocks advance; input is sampled (pressed / released this frame stay
//                    true for the whole frame); then the NetworkPump hooks run (HTTP) and
//                    the main-thread queue runs what became due, in the order it became due.
//  2. physics steps  from an accumulator of scaled time (none at time scale 0, possibly
//                    none in a short frame). Each step: fixed updates, the PhysicsStep hooks
//                    (simulation, trigger callbacks), then sequences waiting for a step.
//  3. UiEvents       pointer events to the topmost raycast target.
//  4. start callbacks of components not yet started, then update callbacks.
//  5. sequences waiting a frame, game seconds, real seconds or a condition resume, then
//                    due scheduled calls run; all in the order they were scheduled.
//  6. Animation, then Tweens hooks.
//  7. late update callbacks.
//  8. Render hooks (cameras with a target), then the immediate-mode GUI pass (Gui hooks
//                    and components' onGUI).
//  9. end-of-frame waits resume; EndOfFrame hooks (screen capture); deferred destroys;
//                    a pending scene switch.
#include <cstdint>

namespace engine {

enum class Phase : std::uint8_t {
  NetworkPump,  // step 1, before the main-thread queue runs
  PhysicsStep,  // step 2, once per physics step, after fixed updates
  UiEvents,     // step 3
  Animation,    // step 6
  Tweens,       // step 6, after Animation
  Render,       // step 8
  Gui,          // step 8, after Render
  EndOfFrame,   // step 9, after end-of-frame waits, before destroys
  Count
};

}  // namespace engine
