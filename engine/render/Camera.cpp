/*
 * Converts points between world, camera and screen space, and keeps each camera's command buffers.
 * `Camera::view` takes a snapshot of the transform, lens fields and pixel size into a
 * `CameraView`, whose methods do the arithmetic; the point and ray helpers build a new snapshot
 * per call, so they follow changes at once. Cameras add themselves to the `RenderSystem` when
 * constructed and leave it when destroyed, and `main` searches that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Keeps a perspective divide finite for points in the camera's plane.
float awayFromZero(float z) {
  constexpr float kMin = 1e-6f;
  if (std::fabs(z) >= kMin) return z;
  return z < 0 ? -kMin : kMin;
}

}  // namespace

Vector3 CameraView::worldToScreen(const Vector3& world) const {
  return cameraToScreen(multiplyPoint(worldToCamera, world));
}

// Scales the point to -1..1 across the view, then to pixels: on a 1080-pixel width, nx 0 gives 540
// and nx 1 gives 1080. The returned z is the unadjusted depth, so a negative value marks a point
// behind the camera, whose perspective x and y come out mirrored.
Vector3 CameraView::cameraToScreen(const Vector3& p) const {
  float nx, ny;
  if (orthographic) {
    nx = p.x / (halfHeight * aspect);
    ny = p.y / halfHeight;
  } else {
    const float z = awayFromZero(p.z);
    nx = p.x / (z * tanHalfFov * aspect);
    ny = p.y / (z * tanHalfFov);
  }
  return {(nx + 1.0f) * 0.5f * static_cast<float>(width),
          (ny + 1.0f) * 0.5f * static_cast<float>(height), p.z};
}

// Undoes `worldToScreen` for the depth in `screen.z`. In perspective, depth 0 gives the camera's
// position whatever the pixel.
Vector3 CameraView::screenToWorld(const Vector3& screen) const {
  const float nx = screen.x / static_cast<float>(width) * 2.0f - 1.0f;
  const float ny = screen.y / static_cast<float>(height) * 2.0f - 1.0f;
  Vector3 p;
  if (orthographic)
    p = {nx * halfHeight * aspect, ny * halfHeight, screen.z};
  else
    p = {nx * screen.z * tanHalfFov * aspect, ny * screen.z * tanHalfFov, screen.z};
  return multiplyPoint(cameraToWorld, p);
}

Camera::Camera() : system_(&Engine::current().service<RenderSystem>()) {
  system_->add(this);
}

Camera::~Camera() {
  system_->remove(this);
}

Camera* Camera::main() {
  for (Camera* c : Engine::current().service<RenderSystem>().cameras())
    if (c->enabled() && c->gameObject().activeInHierarchy() &&
        c->gameObject().compareTag("MainCamera"))
      return c;
  return nullptr;
}

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  return Engine::current().service<Device>().screenWidth();
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  return Engine::current().service<Device>().screenHeight();
}

CameraView Camera::view() const {
  CameraView v;
  const Transform& t = transform();
  // Unit scale keeps camera-space depth in world units even when the object is scaled.
  v.cameraToWorld = trs(t.position(), t.rotation(), Vector3(1.0f));
  v.worldToCamera = glm::inverse(v.cameraToWorld);
  v.orthographic = orthographic;
  v.halfHeight = orthographicSize;
  v.tanHalfFov = std::tan(glm::radians(fieldOfView) * 0.5f);
  // At least one pixel each way, so the aspect below never divides by zero.
  v.width = std::max(1, pixelWidth());
  v.height = std::max(1, pixelHeight());
  v.aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  return v;
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
  return view().worldToScreen(world);
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
  return view().screenToWorld(screen);
}

// Ignores `screen.z` and takes two points one unit of depth apart, so their difference is not zero
// even with a near plane at 0. In an orthographic view both share the same x and y offsets, so the
// ray runs along the camera's forward.
Ray Camera::screenPointToRay(const Vector3& screen) const {
  Vector3 nearPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
  Vector3 farPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
  return Ray{nearPoint, normalise(farPoint - nearPoint)};
}

void Camera::render() {
  system_->render(*this);
}

// A null buffer is dropped, so stored entries can be used without a check. Adding the same buffer
// twice keeps two entries.
void Camera::addCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
  if (!buffer) return;
  commandBuffers_.emplace_back(event, std::move(buffer));
}

// Removes every entry that matches both event and buffer, duplicates included; the same buffer
// under another event stays.
void Camera::removeCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  std::erase_if(commandBuffers_,
                [&](const auto& e) { return e.first == event && e.second == buffer; });
}

void Camera::removeCommandBuffers(CameraEvent event) {
  std::erase_if(commandBuffers_, [&](const auto& e) { return e.first == event; });
}

void Camera::removeAllCommandBuffers() {
  commandBuffers_.clear();
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::getCommandBuffers(CameraEvent event) const {
  std::vector<std::shared_ptr<CommandBuffer>> out;
  for (const auto& e : commandBuffers_)
    if (e.first == event) out.push_back(e.second);
  return out;
}

}  // namespace engine
