#pragma once
// Writes the screen as PNG files while the program runs (--frames): after every frame
// that reaches the next multiple of `every` unscaled seconds, and once at quit, named by
// frame number (frame-000060.png). The screen is drawn only for those frames.
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class FrameWriter {
 public:
  FrameWriter(std::filesystem::path dir, double every) : dir_(std::move(dir)), every_(every) {}

  bool open(std::string& error);            // makes the folder; false with the reason
  void afterFrame(engine::Engine& engine);  // writes when a frame is due
  void atQuit(engine::Engine& engine);      // the last frame, unless written already
  int written() const { return written_; }

 private:
  void write(engine::Engine& engine);

  std::filesystem::path dir_;
  double every_;
  double next_ = 0;
  long long lastFrame_ = -1;
  int written_ = 0;
  bool warned_ = false;  // a failed write is reported once
};

}  // namespace app
