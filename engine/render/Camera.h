#pragma once
// Camera: looks along its transform's forward (+z), up is +y. Screen points are in
// pixels from the bottom-left corner, with z the distance in front of the camera
// along its forward. Its pixel size is its target texture's, else the screen's
// (Device.h). Cameras with a target texture render every frame at the Render step,
// in ascending depth; cameras without one render into the screen only when it is
// captured (ScreenCapture.h). render() renders at once.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Physics.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class RenderSystem;

// There is no sky: Skybox clears with the background colour as SolidColor does; Depth
// and Nothing keep what is in the image.
enum class CameraClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };
// Stored for the game; the rasteriser keeps no depth image.
enum class DepthTextureMode : std::uint8_t { None = 0, Depth = 1, DepthNormals = 2 };

// A camera's projection for one image size.
struct CameraView {
  Matrix4x4 cameraToWorld{1.0f};  // position and rotation (scale ignored)
  Matrix4x4 worldToCamera{1.0f};
  bool orthographic = false;
  float halfHeight = 1;  // orthographic: half the view height in world units
  float tanHalfFov = 1;  // perspective: tan(fieldOfView / 2)
  float aspect = 1;
  float nearClip = 0.3f, farClip = 1000;
  int width = 1, height = 1;

  Vector3 worldToScreen(const Vector3& world) const;
  Vector3 screenToWorld(const Vector3& screen) const;
  Vector3 cameraToScreen(const Vector3& cameraPoint) const;  // from the camera's own space
};

class Camera : public Component {
  ENGINE_TYPE(Camera, Component)

 public:
  Camera();
  ~Camera() override;

  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // drawing order among cameras, lowest first
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  // Skybox and SolidColor clear every pixel of the target to backgroundColor.
  bool clearsColor() const {
    return clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor;
  }
  int cullingMask = -1;  // layers drawn: bit n for layer n
  Ref<RenderTexture> targetTexture;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

  // The first enabled camera on an active object tagged "MainCamera"; none without one.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return static_cast<float>(pixelWidth()) / pixelHeight(); }
  CameraView view() const;

  Vector3 worldToScreenPoint(const Vector3& world) const;
  Vector3 screenToWorldPoint(const Vector3& screen) const;  // screen.z: distance in front
  // The ray from the near plane through a screen point (pixels, origin bottom-left).
  Ray screenPointToRay(const Vector3& screen) const;

  void render();  // now, into the target texture (the screen without one)

  // Command lists, run at their event (recorded only: see CommandBuffer.h).
  void addCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  void removeCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  void removeCommandBuffers(CameraEvent event);
  void removeAllCommandBuffers();
  std::vector<std::shared_ptr<CommandBuffer>> getCommandBuffers(CameraEvent event) const;
  int commandBufferCount() const { return static_cast<int>(commandBuffers_.size()); }

 private:
  RenderSystem* system_;
  std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> commandBuffers_;
};

}  // namespace engine
