#include "game/monetisation/NativeAdsElementChecking.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;

TEST(NativeAdsElementChecking, TheAdTakesItsPlaceByTheContentsOwnActiveFlag) {
  engine::testing::World w;
  auto& list = SceneObject::create("List");
  for (const char* name : {"A", "B", "C"}) SceneObject::create(name, &list);
  auto& ad = SceneObject::create("NativeAd", &list);
  auto& content = SceneObject::create("Content", &ad);
  auto& keeper = list.addComponent<NativeAdsElementChecking>();
  keeper.nativeAdsTransform = engine::Ref<engine::Transform>(ad.transform());
  keeper.contentNativeTransform = engine::Ref<engine::Transform>(content.transform());
  keeper.setupIndex(1, 3);
  w.frame();
  EXPECT_EQ(ad.transform().siblingIndex(), 1);
  content.setActive(false);
  w.frame();
  EXPECT_EQ(ad.transform().siblingIndex(), 3);
  // Content shown again, but within a hidden parent: its own flag decides.
  content.setActive(true);
  ad.setActive(false);
  w.frame();
  EXPECT_EQ(ad.transform().siblingIndex(), 1);
  // With no index for the hidden case the ad stays where it is.
  keeper.setupIndex(0, -1);
  content.setActive(false);
  w.frame();
  EXPECT_EQ(ad.transform().siblingIndex(), 1);
}

}  // namespace
}  // namespace game
