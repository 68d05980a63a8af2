#pragma once
// The sticker drag: once a sticker is chosen, a press starts its drag; its picture follows
// the pointer in front of the camera, the decal previews on the hero under it, and the
// release pastes it there (or hands it back to its slot when it misses the hero).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Camera.h"

namespace game {

class HitPointSticker;
struct StickerData;

class Joystick_Sticker : public engine::Component {
  ENGINE_TYPE(Joystick_Sticker, engine::Component)

 public:
  static constexpr float kPictureUnits = 4.0f;  // in front of the camera

  // Fields
  bool isActiveSticker = false;
  engine::Ref<engine::Camera> cameraTouch;
  bool isHold = false;
  engine::Vector3 lastPosHold{0.0f};
  engine::Ref<HitPointSticker> hitPointSticker;
  engine::Ref<engine::DecalPainter> decalPainter;
  StickerData* stickerDataCurrent = nullptr;  // a data asset; none when none is chosen
  bool isDragSticker = false;

  // Operations
  void activeDrag(bool isActive);
  void chooseStickerDrag(StickerData* stickerData);
  void unchooseStickerDrag();

  // Hooks
  void update() override;      // drag and preview
  void lateUpdate() override;  // release and paste

 private:
  // Places the picture along the pointer; the camera's position and the paint direction.
  bool aim(engine::Vector3& camera, engine::Vector3& direction);
};

}  // namespace game
