#include "game/monetisation/MonetisationBridge.h"

#include <gtest/gtest.h>

#include "engine/net/Reachability.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/monetisation/AdjustAnalytist.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdvertisementsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/monetisation/GDPRScript.h"
#include "game/monetisation/LevelTrackingController.h"
#include "support/World.h"

namespace game {
namespace {

TEST(MonetisationBridge, MakesEachObjectOnceUnderItsParent) {
  engine::testing::World w;
  w.engine().service<engine::Reachability>().setReachable(false);  // no pings from a test
  OrvFirebase::initialized = true;  // the hub's start-up is not under test
  auto& root = engine::SceneObject::create("DontDestroyOnload");
  root.markPersistent();
  ASSERT_TRUE(MonetisationBridge::build(root));
  w.frame();
  EXPECT_EQ(root.transform().childCount(), 5);
  EXPECT_EQ(AdsController::instance->get()->gameObject().transform().parent(), &root.transform());
  for (bool registered :
       {AdsController::instance->valid(), AdvertisementsController::instance->valid(),
        FirebaseAnalytist::instance->valid(), AdjustAnalytist::instance->valid(),
        LevelTrackingController::instance->valid(), GDPRScript::instance->valid()})
    EXPECT_TRUE(registered);
  // The token table came from the shipped asset and was read at start.
  AdjustAnalytist& adjust = *AdjustAnalytist::instance->get();
  ASSERT_TRUE(adjust.textAssetEventToken);
  EXPECT_EQ(adjust.adjustEvents, AdjustAnalytist::parseEventTokens(*adjust.textAssetEventToken));
  EXPECT_FALSE(adjust.adjustEvents.empty());

  // A second call, also under another parent, makes nothing.
  auto& other = engine::SceneObject::create("Other");
  EXPECT_FALSE(MonetisationBridge::build(root));
  EXPECT_FALSE(MonetisationBridge::build(other));
  EXPECT_EQ(root.transform().childCount(), 5);
  EXPECT_EQ(other.transform().childCount(), 0);
}

}  // namespace
}  // namespace game
