#pragma once
// The kit's overlay canvas: the loading overlay and the video-not-ready toast, both
// hidden until the ad facade shows them. Made from the template "OrvCommonCanvas".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Templates;
}

namespace game {

class OrvCommonPopupLoading;
class ToastNoVideo;

class OrvCommonCanvas : public engine::Component {
  ENGINE_TYPE(OrvCommonCanvas, engine::Component)

 public:
  static constexpr const char* kTemplate = "OrvCommonCanvas";

  engine::Ref<OrvCommonPopupLoading> PopupLoading;
  engine::Ref<ToastNoVideo> goToastNoVideo;

  // Defines the kit's template (a screen canvas drawn above the game) unless one of
  // that name exists already.
  static void DefineTemplate(engine::Templates& templates);
};

}  // namespace game
