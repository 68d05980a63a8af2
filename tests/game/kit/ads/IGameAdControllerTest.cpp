#include "game/kit/ads/IGameAdController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace game {
namespace {

struct Controller : engine::Component, IGameAdController {
  ENGINE_TYPE(Controller, engine::Component)
 public:
  bool addNativeAdPanel(NativeAdPanel&) override { return true; }
  void ShowBannerAd() override {}
  void HideBannerAD() override {}
  void hideMREC() override {}
  void setAdFirstChecking(std::string_view) override {}
  void rateGame() override {}
};

TEST(IGameAdController, NoneUntilRegisteredAndNoneOnceDestroyed) {
  engine::testing::World w;
  EXPECT_EQ(IGameAdController::Get(), nullptr);
  auto& object = engine::SceneObject::create("AdsController");
  auto& c = object.addComponent<Controller>();
  IGameAdController::Register(c);
  EXPECT_EQ(IGameAdController::Get(), &c);
  engine::destroy(object);
  w.frame();
  EXPECT_EQ(IGameAdController::Get(), nullptr);
  // A component that is no controller is refused with a line.
  auto& other = engine::SceneObject::create("Other").addComponent<engine::Component>();
  IGameAdController::Register(other);
  EXPECT_EQ(IGameAdController::Get(), nullptr);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "is no game ad controller"), 1);
}

}  // namespace
}  // namespace game
