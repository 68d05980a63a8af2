/*
 * Renders the screen, encodes it as PNG and stores it in a folder on a schedule of game time. open
 * comes first, since it sets the first due time; afterFrame and atQuit then both end in write.
 */
#include "app/FrameWriter.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"

namespace app {

bool FrameWriter::open(std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (!ec && !std::filesystem::is_directory(dir_, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    error = "cannot make the frames folder " + dir_.string() + ": " + ec.message();
    return false;
  }
  next_ = every_;
  return true;
}

void FrameWriter::afterFrame(engine::Engine& engine) {
  // The 1e-9 slack lets a time that rounding left just short of the due time count as reached.
  if (engine.time().gameTime < next_ - 1e-9) return;
  while (next_ <= engine.time().gameTime + 1e-9) next_ += every_;
  // One long frame gives one picture: with every_ 1 and next_ 1, a gameTime of 3.2 moves next_ to
  // 4.
  write(engine);
}

void FrameWriter::atQuit(engine::Engine& engine) {
  if (static_cast<long long>(engine.time().frameCount) != lastFrame_) write(engine);
}

void FrameWriter::write(engine::Engine& engine) {
  const auto frame = static_cast<long long>(engine.time().frameCount);
  const engine::PixelBuffer& screen = engine.service<engine::RenderSystem>().renderScreen();
  const auto png = engine::encodePng(screen.width(), screen.height(), screen.toRgba8TopDown(),
                                     engine::PngEffort::Frame);
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  const auto file = dir_ / name;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A failed write leaves lastFrame_ as it was, so atQuit still tries that frame.
  if (!out) {
    if (!warned_) engine.console().error("surprise-eggs: cannot write " + file.string());
    warned_ = true;
    return;
  }
  lastFrame_ = frame;
  ++written_;
}

}  // namespace app
