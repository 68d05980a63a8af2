// The coin offer's close button in the gameplay scene as the game builds it: where collection
// play goes on after its interstitial.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/DragPartController.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/persistence/SaveGame.h"
#include "game/scenes/Scenes.h"
#include "game/shell/GameplayController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;

// One case of the table below: the state before the close button is pressed, and the two outcomes
// checked after it. The price is a string because remote config entries carry text.
struct Row {
  const char* name;
  bool eggsOnHand;
  const char* price;  // remote "coin_get_more_egg"
  bool offerOpens;
  bool backToShelves;  // the go-to-gacha button shown again
};

TEST(CoinOffer, TheCloseButtonHidesItThenOpensTheGetMoreEggsOfferOnlyWhenItShould) {
  const Row rows[] = {
      {"eggs on hand", true, "0", false, false},
      {"no eggs, coins cover the price", false, "0", true, false},
      {"no eggs, too few coins", false, "1000000", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh World and scene for each row, so eggs dispensed in the first row are not on hand in
    // the next two.
    engine::testing::World w;
    registerScenes(w.engine().scenes());
    w.engine().scenes().loadSceneNow("Gameplay");
    auto& services = SceneObject::create("OrvFirebase");
    auto& firebase = services.addComponent<OrvFirebase>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(&firebase);
    auto& analytics = services.addComponent<OrvAnalytics>();
    firebase.analytics = engine::Ref<OrvAnalytics>(&analytics);
    auto& rc = services.addComponent<OrvRemoteConfig>();
    firebase.remoteConfig = engine::Ref<OrvRemoteConfig>(&rc);
    firebase.IsFirebaseInitialized = analytics.IsFirebaseInitialized = true;
    // The list holds this single entry, so the row's price is the only remote value set here.
    rc.customRemoteConfigs = OrvRemoteConfig::Entries{
        std::make_shared<CustomRemoteConfig>(CustomRemoteConfig{"coin_get_more_egg", row.price})};
    SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
    SceneObject::create("AdsController").addComponent<AdsController>();
    w.advance(0.5);
    GameplayController* hub = GameplayController::instance->get();
    DragPartController* play = DragPartController::instance->get();
    ASSERT_TRUE(hub && play);
    // Presses where the element is really drawn, so the touch goes through normal hit testing.
    // screenPoint() is empty for a rect with no canvas above it, hence the check before the tap.
    auto tap = [&](engine::Transform& t) {
      auto at = dynamic_cast<engine::RectTransform&>(t).screenPoint();
      ASSERT_TRUE(at) << t.gameObject().name();
      w.tap(at->x, at->y);
    };
    if (row.eggsOnHand) {
      tap(play->buttonGoGachaBox->transform());  // the free dispense
      w.advance(9.0);
      ASSERT_FALSE(play->eggScriptCurrents.empty());
    }
    // Holds only when the eggs match the row: with eggsOnHand true, empty() must be false, and the
    // reverse.
    ASSERT_TRUE(play->eggScriptCurrents.empty() != row.eggsOnHand);
    // Hidden first, so finding it active at the end means the close brought it back.
    play->buttonGoGachaBox->setActive(false);
    hub->openCoinOffer();
    w.advance(0.2);
    engine::Transform* close = hub->coinOfferPanel->find("Box/CloseButton");
    ASSERT_TRUE(close);
    tap(*close);
    w.advance(2.0);
    EXPECT_FALSE(hub->coinOfferPanel->gameObject().activeSelf());
    // With no eggs, price "0" opens the offer and leaves the button hidden; "1000000" keeps the
    // offer shut and shows the button. With eggs on hand, neither appears.
    EXPECT_EQ(play->getNewEggPanel->activeSelf(), row.offerOpens);
    EXPECT_EQ(play->buttonGoGachaBox->activeSelf(), row.backToShelves);
  }
}

}  // namespace
}  // namespace game
