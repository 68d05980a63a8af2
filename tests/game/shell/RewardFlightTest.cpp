// Payouts with flying coins and hints in the shipped scene: the coin offer, the shop's
// rewarded items, the daily reward and the claim popup, with videos answered by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "game/components/PoolingScript.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/ToastNoVideo.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/PeripheryWorld.h"
#include "game/shell/PopupClaimItemScript.h"

namespace game {
namespace {

using engine::SceneObject;

// Follows each payout from the tap that asks for it to the balance and the earn events it leaves.
// A test opens a panel, taps a watch or claim button, answers the video where there is one, lets
// the flight land and compares the save with the amount noted at the start. Flights adds frame by
// frame watching to PeripheryWorld, and Daily and Claim build on it with their own helpers. The
// order matters: a video can be answered only after it was asked for, and the controllers must be
// fetched again after a scene reload.
struct Flights : ::testing::Test, testing::PeripheryWorld {
  // Every balance seen frame by frame while `seconds` pass.
  std::vector<int> watch(double seconds, int (SaveGame::*balance)() = &SaveGame::getCash) {
    // Keeps a value only when it differs from the one before, starting with the balance after the
    // first frame. Callers read the last entry, so seconds must be above zero.
    std::vector<int> seen;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      w.frame();
      const int now = (saved().*balance)();
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    return seen;
  }
  // Leaves the video pending, so the caller decides whether it is watched to the end, closed early
  // or not there at all.
  void openCoinOfferAndWatch() {
    tap(hub->coinPosFly.get(), "Icon");
    ASSERT_TRUE(hub->coinOfferPanel->gameObject().activeSelf());
    tap(hub->coinOfferPanel.get(), "Box/WatchButton");
  }
};

TEST_F(Flights, TheCoinOfferPaysItsHundredShareByShareWithOneEarnEvent) {
  const int start = saved().getCash();
  openCoinOfferAndWatch();
  answerVideo(true);
  const std::vector<int> seen = watch(3.0);
  ASSERT_GE(seen.size(), 3u) << "credited share by share";
  EXPECT_EQ(seen.back(), start + 100);
  // The shares are 2 and fourteen 7s: each step is a sum of them.
  for (std::size_t i = 1; i < seen.size(); ++i) {
    // 2 + 14 x 7 = 100. Shares landing in the same frame merge into one step: 14 is two sevens and
    // passes the first test, 9 is the 2 with one seven and passes the second.
    const int step = seen[i] - seen[i - 1];
    EXPECT_TRUE(step > 0 && (step % 7 == 0 || (step - 2) % 7 == 0)) << step;
  }
  EXPECT_EQ(hub->cashFlyEffectPoolingScript->pooledObjects.size(), 15u);
  w.advance(0.5);
  EXPECT_EQ(earned(), std::vector<std::string>{"coin_offer=100"});
  EXPECT_EQ(sent("coin_pack_show").size(), 1u);
  ASSERT_EQ(sent("coin_pack_done").size(), 1u);
  EXPECT_EQ(sent("coin_pack_done")[0][0], "type=Ads");
  EXPECT_TRUE(hub->coinOfferPanel->gameObject().activeSelf());  // the offer stays open
}

// No video ready: the kit's toast says so, nothing is paid, and the offer still closes.
TEST_F(Flights, TheCoinOfferWithNoVideoShowsTheToastAndStillCloses) {
  admob->rewardedReady = false;
  const int start = saved().getCash();
  openCoinOfferAndWatch();
  w.advance(1.0);
  ToastNoVideo* toast = OrvCommon::UI()->goToastNoVideo.get();
  ASSERT_TRUE(toast);
  EXPECT_TRUE(toast->gameObject().activeSelf());
  EXPECT_EQ(toast->text->text, "Video is not ready yet");
  EXPECT_EQ(saved().getCash(), start);
  // The request is reported even though no video came; only the payment event is missing.
  EXPECT_EQ(sent("coin_pack_get").size(), 1u);
  EXPECT_TRUE(sent("coin_pack_done").empty());
  tap(hub->coinOfferPanel.get(), "Box/CloseButton");
  w.advance(0.5);  // the interstitial's continuation, no ad shown
  EXPECT_FALSE(hub->coinOfferPanel->gameObject().activeSelf());
}

TEST_F(Flights, AVideoClosedEarlyPaysNothing) {
  const int start = saved().getCash();
  openCoinOfferAndWatch();
  answerVideo(false);
  w.advance(3.0);
  EXPECT_EQ(saved().getCash(), start);
  EXPECT_TRUE(sent("coin_pack_done").empty());
}

TEST_F(Flights, TheShopPaysThreeHundredCoinsAndOneHintFromItsCards) {
  const int coins = saved().getCash(), hints = saved().getHintCount();
  tap(hub->menuPanel.get(), "PeripheryButtons/ShopButton");
  ASSERT_TRUE(shop->shopPanel->gameObject().activeSelf());
  tap(shop->shopPanel.get(), "Box/CoinCard/WatchButton");
  answerVideo(true);
  w.advance(3.0);
  tap(shop->shopPanel.get(), "Box/HintCard/WatchButton");
  answerVideo(true);
  const std::vector<int> seen = watch(3.0, &SaveGame::getHintCount);
  EXPECT_EQ(saved().getCash(), coins + 300);
  EXPECT_EQ(seen.back(), hints + 1);
  EXPECT_EQ(earned(), std::vector<std::string>{"shop_reward_cash=300"});  // none for hints
  // Fifteen hint objects are pooled for a single hint, so the size of a flight says nothing about
  // the amount.
  EXPECT_EQ(hub->hintFlyEffectPoolingScript->pooledObjects.size(), 15u);
}

TEST_F(Flights, AFlightOfNothingCreditsNothingAndSendsNoEarnEvent) {
  const int start = saved().getCash();
  GameplayController::FlyEffect fly;
  // The flight has pieces and both ends but no amount, which tests the zero itself and not a
  // missing target.
  fly.cash = 0;
  fly.countSeed = 15;
  fly.startTransform = hub->coinOfferPanel;
  fly.targetFly = hub->coinPosFly;
  fly.source = "test";
  hub->cashFlyEffect(fly);
  w.advance(2.0);
  EXPECT_EQ(saved().getCash(), start);
  EXPECT_TRUE(earned().empty());
}

// A teardown mid-flight (the scene reloaded, the application paused) credits what has
// not landed once; arrivals after it credit nothing, and the earn event stays one.
TEST_F(Flights, ATeardownMidFlightCreditsTheRestOnce) {
  for (bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "reload" : "pause");
    const int start = saved().getCash();
    openCoinOfferAndWatch();
    answerVideo(true);
    // Short slices of 0.05 s stop the loop soon after the first share lands, while others are
    // still in the air. The assert below guards that: with all of them landed, the teardown would
    // have nothing left to credit.
    std::vector<int> seen;
    while (seen.empty() || seen.back() == start) seen = watch(0.05);
    ASSERT_LT(seen.back(), start + 100);  // some shares landed, some are in the air
    if (reload) {
      w.engine().scenes().loadSceneNow("Gameplay");
    } else {
      w.engine().pause(true);
      // Checked before the game resumes, as the pause itself must credit the rest without waiting
      // for a frame.
      EXPECT_EQ(saved().getCash(), start + 100);
      w.engine().pause(false);
    }
    // Time for leftover arrivals, which would lift the balance above start + 100 if they still
    // paid.
    w.advance(3.0);
    EXPECT_EQ(saved().getCash(), start + 100);
    hub = GameplayController::instance->get();
  }
  EXPECT_EQ(earned(), (std::vector<std::string>{"coin_offer=100", "coin_offer=100"}));
}

TEST_F(Flights, TheWipeKeyDropsTheCoinsInFlight) {
  openCoinOfferAndWatch();
  answerVideo(true);
  w.advance(0.45);  // set off, not landed
  w.key(engine::KeyCode::D);
  w.advance(3.0);
  // saved() dereferences the instance, so it has to be there after the wipe before the balance is
  // read.
  ASSERT_NE(SaveGame::instance->get(), nullptr);
  EXPECT_EQ(saved().getCash(), 0) << "the wiped save gets no late coins";
}

// Daily reward

struct Daily : Flights {
  // The clock is set after the scene was built, with half a second for the panel to take the new
  // time in. The date expected in the save below comes from this start time.
  Daily() {
    w.engine().service<engine::Clock>().setTime(engine::testing::World::kStartUnixMs);
    w.advance(0.5);
  }
  engine::Transform* days() { return hub->dailyRewardPanel->find("Box/Body/Days"); }
  engine::Transform* buttons() { return hub->dailyRewardPanel->find("Box/Body/Buttons"); }
  std::vector<int> claimable() {
    std::vector<int> out;
    // In a day's cell child 1 is the claimable mark and child 2 the claimed one, so the order of
    // the children in the scene matters.
    for (engine::Transform* day : days()->children())
      if (day->child(1)->gameObject().activeSelf()) out.push_back(day->siblingIndex());
    return out;
  }
  void open() {
    tap(hub->menuPanel.get(), "PeripheryButtons/DailyButton");
    w.advance(0.3);
  }
  int dayCount() {
    return saved().getValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDayCount), 0);
  }
};

TEST_F(Daily, AClaimPaysTheRecordAndAReloadKeepsTheDayClaimed) {
  const int start = saved().getCash();
  open();
  EXPECT_EQ(claimable(), std::vector<int>{0});
  tap(buttons(), "ClaimButton");
  EXPECT_TRUE(UIController::instance->get()->notRaycastItem->activeSelf());  // input held
  w.advance(3.0);
  EXPECT_FALSE(UIController::instance->get()->notRaycastItem->activeSelf());
  EXPECT_EQ(saved().getCash(), start + 20);
  EXPECT_EQ(earned(), std::vector<std::string>{"daily_bonus=20"});
  EXPECT_EQ(dayCount(), 1);
  EXPECT_EQ(saved().getValueNode(engine::enumName(StaticVar::keyDataSave::DailyRewardDate), ""),
            "15:01:2026");

  // The reload drops the live objects, so what the panel shows next must come from the save.
  w.engine().scenes().loadSceneNow("Gameplay");
  w.advance(0.5);
  hub = GameplayController::instance->get();
  open();
  EXPECT_TRUE(claimable().empty());
  EXPECT_TRUE(days()->child(0)->child(2)->gameObject().activeSelf());  // marked claimed
  EXPECT_FALSE(buttons()->child(0)->gameObject().activeSelf());
  EXPECT_TRUE(buttons()->child(2)->gameObject().activeSelf());  // the next day by video
  hub->claimDailyReward();                                      // no claimable day: nothing
  w.advance(1.0);
  EXPECT_EQ(dayCount(), 1);
}

TEST_F(Daily, TheDoubledClaimNeedsAClaimableDayAndPaysTwice) {
  const int start = saved().getCash();
  open();
  tap(buttons(), "ClaimX2Button");
  answerVideo(true);
  w.advance(3.0);
  // The day's 20 is paid twice, 20 x 2 = 40, and reported as one event of 40.
  EXPECT_EQ(saved().getCash(), start + 40);
  EXPECT_EQ(earned(), std::vector<std::string>{"daily_bonus=40"});
  // Nothing claimable: no video is asked for.
  const auto shows = std::count(log.begin(), log.end(), "Admob.ShowRewardVideo(x2_dailybonus)");
  // The direct call bypasses the buttons, so the method's own check for a claimable day is what
  // keeps the video count unchanged.
  hub->claimDailyRewardx2();
  w.advance(1.0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Admob.ShowRewardVideo(x2_dailybonus)"), shows);
  EXPECT_FALSE(admob->rewardDone);
}

TEST_F(Daily, TheNextDayComesByVideoOrByTheCalendar) {
  open();
  tap(buttons(), "ClaimButton");
  w.advance(3.0);
  ASSERT_TRUE(claimable().empty());
  tap(buttons(), "NextDayButton");
  answerVideo(true);
  w.advance(0.5);
  EXPECT_EQ(claimable(), std::vector<int>{1});
  tap(buttons(), "ClaimButton");
  w.advance(3.0);
  EXPECT_EQ(dayCount(), 2);
  EXPECT_TRUE(claimable().empty());
  // 86400000 ms is 24 x 3600 x 1000, one day. With days 0 and 1 claimed, the new date opens index
  // 2.
  w.engine().service<engine::Clock>().setTime(engine::testing::World::kStartUnixMs + 86400000);
  w.advance(0.6);
  EXPECT_EQ(claimable(), std::vector<int>{2});
}

// Claim popup

struct Claim : Flights {
  PopupClaimItemScript* popup() { return shop->popupClaimItemScript.get(); }
  static RewardItemData item(RewardItemType type, int count) {
    RewardItemData d;
    d.typeItemProduct = type;
    d.countValue = count;
    return d;
  }
  engine::Transform* slot(int i) { return popup()->t_ItemList->child(i); }
};

TEST_F(Claim, FewerItemsThanSlotsHideTheRestAndTheCoinsFlyOnTheClaim) {
  const int start = saved().getCash();
  popup()->startPopupClaimItem("Daily Deal", {item(RewardItemType::Coin, 50)}, "daily_deal");
  w.advance(1.0);
  ASSERT_TRUE(popup()->popupClaimItemPanel->activeSelf());
  EXPECT_TRUE(slot(0)->gameObject().activeSelf());
  EXPECT_FALSE(slot(1)->gameObject().activeSelf());
  EXPECT_FALSE(slot(2)->gameObject().activeSelf());
  EXPECT_EQ(slot(0)->find("Body/Amount")->gameObject().getComponent<engine::Text>()->text, "+50");
  EXPECT_TRUE(slot(0)->find("Body/Icons")->child(2)->gameObject().activeSelf());
  EXPECT_FALSE(popup()->claimButton->activeSelf());
  w.advance(2.0);
  tap(*popup()->claimButton);
  // tap() itself lets 0.1 s pass, so this is 1.1 s after the claim, short of the 1.2 s wait; the
  // next second goes past it.
  w.advance(1.0);
  EXPECT_TRUE(popup()->popupClaimItemPanel->activeSelf());  // the 1.2 s wait for the coins
  w.advance(1.0);
  EXPECT_FALSE(popup()->popupClaimItemPanel->activeSelf());
  EXPECT_EQ(saved().getCash(), start + 50);
  EXPECT_EQ(earned(), std::vector<std::string>{"daily_deal=50"});
}

TEST_F(Claim, AHintItemGrantsNothingAndClosesWithoutTheWait) {
  const int hints = saved().getHintCount();
  popup()->startPopupClaimItem("Daily Deal", {item(RewardItemType::Hint, 3)}, "daily_deal");
  w.advance(3.0);
  EXPECT_EQ(slot(0)->find("Body/Amount")->gameObject().getComponent<engine::Text>()->text, "");
  tap(*popup()->claimButton);
  // Only 0.4 s after the tap, too early for the 1.2 s wait that coins bring.
  w.advance(0.3);
  EXPECT_FALSE(popup()->popupClaimItemPanel->activeSelf());
  EXPECT_EQ(saved().getHintCount(), hints);
}

TEST_F(Claim, CoinItemsBeyondTheSlotsArePaidAtOnce) {
  const int start = saved().getCash();
  std::vector<RewardItemData> items(4, item(RewardItemType::Coin, 10));
  popup()->startPopupClaimItem("Daily Deal", items, "daily_deal");
  w.advance(3.0);
  tap(*popup()->claimButton);
  // 0.2 s after the tap only the item without a slot has paid its 10. The other three 10s come
  // with their flights and make up the 40.
  w.advance(0.1);
  EXPECT_EQ(saved().getCash(), start + 10);  // the fourth, before the flights land
  w.advance(3.0);
  EXPECT_EQ(saved().getCash(), start + 40);
}

// Shop panel and the menu's native ad

TEST_F(Flights, TheShopGivesTheMenuNativeAdBackWhenItCloses) {
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  SceneObject& native = shell->nativeAd_Menu->gameObject();
  ASSERT_TRUE(native.activeSelf());
  tap(hub->menuPanel.get(), "PeripheryButtons/ShopButton");
  // The ad is hidden while the shop is open, and its own flag is read, so a hidden parent could
  // not pass for it.
  EXPECT_FALSE(native.activeSelf());
  tap(shop->shopPanel.get(), "Box/CloseButton");  // no interstitial ready: closes all the same
  w.advance(0.5);
  EXPECT_FALSE(shop->shopPanel->gameObject().activeSelf());
  EXPECT_TRUE(native.activeSelf());
}

}  // namespace
}  // namespace game
