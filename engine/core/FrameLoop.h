#pragma once
// The order of one frame. Every module hooks into the loop here, and nowhere else:
// each ordering inside a step is its own Phase, so no module depends on which
// module was made first.
//
//  1. clocks advance; input is sampled (pressed / released this frame stay true for
//     the whole frame); NetworkPump, then ReachabilityProbe; then the main-thread
//     queue runs what became due, in the order it became due.
//  2. physics steps from an accumulator of scaled time (none at time scale 0, possibly
//     none in a short frame). Each step: fixed updates, PhysicsStep (simulation, then
//     trigger callbacks for contacts that began), then sequences waiting for a step.
//  3. CanvasPointerEvents, then ColliderPointerEvents.
//  4. start callbacks of components not yet started (and still enabled), then updates.
//  5. sequences waiting a frame, game seconds, real seconds or a condition resume, then
//     due calls scheduled by name run; each group in the order it was scheduled.
//  6. Animation, then Tweens.
//  7. late update callbacks.
//  8. Render (cameras with a target), then Gui and components' onGUI.
//  9. end-of-frame waits resume; AudioSettle, ScreenCapture, PaintPreviews,
//     AssetRelease; deferred destroys (disable, then destroy callbacks); a pending
//     scene switch.
// Within one Phase, hooks run in the order they were added.
#include <cstdint>

namespace engine {

enum class Phase : std::uint8_t {
  NetworkPump,            // step 1: HTTP transfers advance; finished requests call back
  ReachabilityProbe,      // step 1, after NetworkPump: the probe reads what it finished
  PhysicsStep,            // step 2, once per physics step, after fixed updates
  CanvasPointerEvents,    // step 3: canvases' raycast targets (EventSystem)
  ColliderPointerEvents,  // step 3, after the canvas: 3D colliders (MouseEvents)
  Animation,              // step 6
  Tweens,                 // step 6, after Animation
  Render,                 // step 8
  Gui,                    // step 8, after Render
  AudioSettle,            // step 9, after end-of-frame waits: clips loop or end
  ScreenCapture,          // step 9: captures asked for this frame (they see paint previews)
  PaintPreviews,          // step 9, after ScreenCapture: this frame's paint previews end
  AssetRelease,           // step 9, after PaintPreviews, before destroys: unused assets go
  Count
};

}  // namespace engine
