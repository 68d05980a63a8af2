/*
 * Makes a screen-sized texture and queues it for RenderSystem to fill with the rendered screen.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Ref<Texture2D> ScreenCapture::captureScreenshotAsTexture() {
  Engine& e = Engine::current();
  const auto& device = e.service<Device>();
  Ref<Texture2D> shot =
      Texture2D::create(device.screenWidth(), device.screenHeight(), TextureFormat::RGBA32);
  if (!shot) return {};
  shot->setName("Screenshot");
  auto& system = e.service<RenderSystem>();
  system.queueCapture(shot);
  // Inside a frame the texture is returned before it is filled; outside one it is filled before
  // returning.
  if (!e.inFrame()) system.fillPendingCaptures();
  return shot;
}

}  // namespace engine
