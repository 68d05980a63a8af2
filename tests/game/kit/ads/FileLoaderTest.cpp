#include "game/kit/ads/FileLoader.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/kit/core/KitWorld.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

TEST(FileLoader, KeepsOnlyASuccessfulDownload) {
  testing::KitWorld w;
  engine::testing::LoopbackServer server;
  server.route("/order", {.body = R"({"OrderBanner":["Admob"]})"});
  server.route("/gone", {.status = 404, .body = "not found"});
  struct Row {
    std::string url;
    std::optional<std::string> result;
    int warnings;
  };
  const Row rows[] = {
      {server.url("/order"), R"({"OrderBanner":["Admob"]})", 0},
      {server.url("/gone"), std::nullopt, 1},
      {"http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::closedPort()) + "/",
       std::nullopt, 1},
  };
  for (const auto& r : rows) {
    w.console().clear();
    auto& loader = engine::SceneObject::create("Loader").addComponent<FileLoader>();
    auto run = loader.startSequence(loader.LoadFile(r.url, true));
    ASSERT_TRUE(w.stepUntil([&] { return run.ended(); })) << r.url;
    EXPECT_EQ(loader.GetResult(), r.result) << r.url;
    EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "Could not download config file "),
              r.warnings)
        << r.url;
  }
}

}  // namespace
}  // namespace game
