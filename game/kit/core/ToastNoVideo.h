#pragma once
// The toast that tells the player a video is not ready: fades in, stays, rises and
// fades out, then hides its own object; 3 s in all.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ToastNoVideo : public engine::Component {
  ENGINE_TYPE(ToastNoVideo, engine::Component)

 public:
  engine::Ref<engine::Image> bg;   // the background; the label lies on it
  engine::Ref<engine::Text> text;  // the label
  float duration = 3;              // not read: the timeline is fixed

  // Runs the timeline from the start with this text; a running one is dropped.
  void StartShow(std::string_view showText);
};

}  // namespace game
