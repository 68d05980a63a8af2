#pragma once
// The interface colours of the gameplay scene: its shell, its periphery and the popups that
// build::popup makes.
#include "engine/math/Color.h"

namespace game::palette {

inline constexpr engine::Color kSky{0.55f, 0.8f, 0.97f, 1.0f};  // behind the level, loading
inline constexpr engine::Color kBar{0.16f, 0.3f, 0.55f, 0.9f};  // the top bar and its counters
inline constexpr engine::Color kHomeButton{0.16f, 0.3f, 0.55f, 0.95f};  // the home view's row
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};     // dims the screen under a popup
inline constexpr engine::Color kBox{0.98f, 0.96f, 0.9f, 1.0f};     // a popup's box
inline constexpr engine::Color kTile{0.9f, 0.86f, 0.78f, 1.0f};    // cards and cells in a box
inline constexpr engine::Color kInk{0.2f, 0.2f, 0.3f, 1.0f};       // text on a box or a tile
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.2f, 1.0f};      // coins, stars, ratings
inline constexpr engine::Color kGo{0.12f, 0.47f, 0.18f, 1.0f};     // next, replay, retry, "on"
inline constexpr engine::Color kYes{0.3f, 0.75f, 0.35f, 1.0f};     // claim, rate, go
inline constexpr engine::Color kBack{0.75f, 0.3f, 0.15f, 1.0f};    // home, close
inline constexpr engine::Color kNo{0.9f, 0.45f, 0.3f, 1.0f};       // not now, the dialogs' "X"
inline constexpr engine::Color kVideo{0.55f, 0.35f, 0.85f, 1.0f};  // a rewarded video's button
inline constexpr engine::Color kOff{0.6f, 0.6f, 0.6f, 1.0f};       // "off" marks, unlit stars
inline constexpr engine::Color kDone{0.0f, 0.0f, 0.0f, 0.45f};     // over a claimed day
inline constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};     // areas that only take touches

}  // namespace game::palette
