/*
 * Drives app::FrameWriter with a test world and checks which PNG files it leaves. The writing
 * tests call open() first, then afterFrame() after each world frame, and atQuit() last. Files are
 * named by frame number, so the set of names shows when each picture was taken.
 */
#include "app/FrameWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/platform/Device.h"
#include "engine/render/PngImage.h"
#include "support/World.h"

namespace {

std::set<std::string> filesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

// Unscaled time: with game time held (a consent wait, an ad at the boot) frames still come.
TEST(FrameWriter, WritesAFrameEveryIntervalAndOneAtQuit) {
  for (double timeScale : {1.0, 0.0}) {
    engine::testing::World w;
    w.engine().service<engine::Device>().setScreenSize(32, 48);
    w.time().timeScale = timeScale;
    // Nothing here makes "out", so the writer has to; the cleanup removes its parent.
    const auto dir = engine::testing::makeTempDir("frames") / "out";
    app::FrameWriter frames(dir, 0.5);
    std::string error;
    ASSERT_TRUE(frames.open(error)) << error;
    for (int i = 0; i < 100; ++i) {  // 1.67 seconds
      w.frame();
      frames.afterFrame(w.engine());
    }
    frames.atQuit(w.engine());
    // At 60 frames a second 0.5 s is 30 frames, which gives 30, 60 and 90; frame 100 is between
    // intervals and comes from atQuit().
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"frame-000030.png", "frame-000060.png",
                                                   "frame-000090.png", "frame-000100.png"}))
        << "time scale " << timeScale;
    std::ifstream in(dir / "frame-000100.png", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto image = engine::decodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::pair(image->width, image->height), std::pair(32, 48));
    EXPECT_EQ(image->rgba[3], 255);  // opaque black with nothing on screen

    std::filesystem::remove_all(dir.parent_path());
  }
}

TEST(FrameWriter, QuittingRightAfterAWrittenFrameAddsNone) {
  engine::testing::World w;
  w.engine().service<engine::Device>().setScreenSize(16, 16);
  const auto dir = engine::testing::makeTempDir("frames");
  // The interval is 100 frames long, so the picture falls due on the loop's last pass. A second
  // write at quit would reuse the same file name, which is why written() is checked as well as the
  // folder.
  app::FrameWriter frames(dir, 100.0 / 60.0);
  std::string error;
  ASSERT_TRUE(frames.open(error));
  for (int i = 0; i < 100; ++i) {
    w.frame();
    frames.afterFrame(w.engine());
  }
  frames.atQuit(w.engine());
  EXPECT_EQ(frames.written(), 1);
  EXPECT_EQ(filesIn(dir), std::set<std::string>{"frame-000100.png"});
  std::filesystem::remove_all(dir);
}

TEST(FrameWriter, AFolderThatCannotBeMadeIsRefusedWithTheReason) {
  const auto dir = engine::testing::makeTempDir("frames");
  std::ofstream(dir / "file") << "x";
  // A folder cannot be made beneath a regular file.
  app::FrameWriter frames(dir / "file" / "frames", 1);
  std::string error;
  EXPECT_FALSE(frames.open(error));
  EXPECT_NE(error.find("cannot make the frames folder"), std::string::npos) << error;
  // Here the path itself exists but is a file, which must be refused too.
  app::FrameWriter onFile(dir / "file", 1);
  EXPECT_FALSE(onFile.open(error));
  std::filesystem::remove_all(dir);
}

}  // namespace
