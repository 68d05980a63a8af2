// The rate prompt with the in-app review stand-in, the shop's daily offer and the leagues
// panel in the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/LeaguesPanel_Element.h"
#include "game/shell/PeripheryWorld.h"
#include "game/shell/RatePanel.h"
#include "sdk/review/ReviewSimulator.h"

namespace game {
namespace {

using sdk::review::ReviewErrorCode;
using sdk::review::ReviewScript;

// Adds the prompt and the review simulator to the shared scene. Call and event records grow
// through a test, so tests that loop over rows compare with counts taken before each one.
struct Rate : ::testing::Test, testing::PeripheryWorld {
  RatePanel* rate = nullptr;
  Rate() { rate = ui->ratePanel.get(); }
  sdk::review::ReviewSimulator& review() {
    return w.engine().service<sdk::review::ReviewSimulator>();
  }
  // Star indexes start at 0, so the fifth star is index 4.
  engine::SceneObject& star(int i) { return rate->starPos->child(i)->gameObject(); }
  engine::Transform* box() { return rate->ratePanel->find("Box"); }
  // The rating is stored as the mere presence of a key; its value is not looked at.
  bool rated() { return saved().checkKey(engine::enumName(StaticVar::keySaveGame::IsRateGame)); }
  std::size_t launches() { return review().recorder().calls("launchReviewFlow").size(); }
};

// The prompt opens with a full rating, so submitting without a tap counts as five stars. After
// that the last tap wins: the first star and then the fifth is full, while the fourth alone is
// reported as "not now" and launches no review.
TEST_F(Rate, OnlyTheLastStarMakesAFullRating) {
  struct Row {
    const char* name;
    std::vector<int> stars;  // tapped in order
    bool full;
  };
  for (const Row& r : {Row{"at once", {}, true}, Row{"four stars", {3}, false},
                       Row{"the fifth after the first", {0, 4}, true}}) {
    SCOPED_TRACE(r.name);
    // A full rating in an earlier row leaves its key behind, and the check below would then read
    // that one.
    saved().deleteKey(engine::enumName(StaticVar::keySaveGame::IsRateGame));
    const std::size_t submits = sent("rate_submit").size(), notNow = sent("rate_notnow").size();
    const std::size_t launched = launches();
    rate->openRatePanel();
    w.advance(0.2);
    for (int s : r.stars) tap(star(s));
    tap(box(), "RateButton");
    w.advance(2.0);
    EXPECT_FALSE(rate->ratePanel->gameObject().activeSelf());
    EXPECT_EQ(rated(), r.full);
    EXPECT_EQ(sent("rate_submit").size(), submits + (r.full ? 1 : 0));
    EXPECT_EQ(sent("rate_notnow").size(), notNow + (r.full ? 0 : 1));
    EXPECT_EQ(launches(), launched + (r.full ? 1 : 0));
  }
  EXPECT_EQ(sent("rate_submit").back(), std::vector<std::string>{"rate_star=5"});
  EXPECT_EQ(sent("rate_show").size(), 3u);
}

// The review launch outlives the hidden prompt; what fails opens the store page.
TEST_F(Rate, TheReviewRunsOrFallsBackToTheStorePage) {
  struct Row {
    const char* name;
    std::vector<ReviewErrorCode> requests;  // the prefetch first
    ReviewErrorCode launch;
    bool launched, storePage;
  };
  const Row rows[] = {
      {"prefetch and launch succeed", {ReviewErrorCode::NoError}, ReviewErrorCode::NoError, true,
       false},
      {"prefetch fails, then the submit's request succeeds",
       {ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError}, ReviewErrorCode::NoError,
       true, false},
      {"prefetch and the submit's request fail",
       {ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::ErrorRequestingFlow},
       ReviewErrorCode::NoError, false, true},
      {"the launch fails", {ReviewErrorCode::NoError}, ReviewErrorCode::ErrorLaunchingFlow, true,
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    w.console().clear();
    // The answers are queued in the order they will be asked for: the first goes to the request
    // made on opening, a second to the one made on submit. Each takes 0.5 s.
    for (ReviewErrorCode e : r.requests) review().scriptRequest({e, "", 0.5});
    // A launch is scripted only where one is expected, so no unused answer is left for a later
    // row.
    if (r.launched) review().scriptLaunch({r.launch, "", 1.0});
    const std::size_t launched = launches();
    rate->openRatePanel();
    w.advance(1.0);  // the prefetch has answered
    tap(box(), "RateButton");
    // Long enough for the slowest path: a new request of 0.5 s and then a launch of 1 s.
    w.advance(3.0);
    EXPECT_EQ(launches(), launched + (r.launched ? 1 : 0));
    EXPECT_EQ(w.console().count("open url https://play.google.com/store/apps/details?id="),
              r.storePage ? 1 : 0);
    // The two outcomes exclude each other: the log reports a finished review just when no store
    // page was opened.
    EXPECT_EQ(w.console().count("Review: done"), r.storePage ? 0 : 1);
  }
}

// Dismissing is reported but leaves no rating key behind.
TEST_F(Rate, NotNowDismisses) {
  rate->openRatePanel();
  w.advance(0.2);
  tap(box(), "NotNowButton");
  w.advance(0.5);
  EXPECT_FALSE(rate->ratePanel->gameObject().activeSelf());
  EXPECT_EQ(sent("rate_notnow").size(), 1u);
  EXPECT_FALSE(rated());
}

// Daily offer

struct Offer : ::testing::Test, testing::PeripheryWorld {
  static constexpr std::int64_t kNow = engine::testing::World::kStartUnixMs / 1000;
  // Sets the clock before the test body runs, so the stored offer time can be compared with a
  // known one. The clock takes milliseconds while offer times are in seconds.
  Offer() { w.engine().service<engine::Clock>().setTime(engine::testing::World::kStartUnixMs); }
  std::string key(StaticVar::keyDataSave k) { return std::string(engine::enumName(k)); }
  std::int64_t storedTime() {
    auto t = saved().getValueNode(key(StaticVar::keyDataSave::LastTimeDailyOffer), engine::Json());
    // A missing or non-integer entry gives -1, which no comparison with the current time can
    // mistake for a valid one.
    return t && t->is_number_integer() ? t->get<std::int64_t>() : -1;
  }
};

TEST_F(Offer, ItIsRenewedAfterADayOrWhenItsTimeLiesAhead) {
  shop->loadDailyOfferInStartPlay();  // none stored: a new one
  ASSERT_TRUE(shop->dailyOfferGroupCurrent);
  EXPECT_NEAR(static_cast<double>(storedTime()), static_cast<double>(kNow), 2.0);
  struct Row {
    std::int64_t age;
    bool renewed;
  };
  // A day is 86400 s and the limit is exclusive: at exactly that age the offer stays, one second
  // later it is renewed. A negative age is a stored time in the future, as after the clock was set
  // back; without renewal it would block new offers until that time came.
  for (const Row& r : {Row{86400, false}, Row{86401, true}, Row{-3600, true}}) {
    SCOPED_TRACE(r.age);
    const std::int64_t now = w.engine().service<engine::Clock>().unixSeconds();
    shop->lastTimeDailyOffer = now - r.age;
    shop->checkTimeChangeDailyOffer();
    // No age in the table is 0, so the stored time can equal the present only if a renewal wrote
    // it.
    EXPECT_EQ(shop->lastTimeDailyOffer == now, r.renewed);
  }
}

// Writes an offer to its stored form and reads it back, then damages one step. The exact text
// matters because saved games hold these field names; fields left out of it return with their
// defaults.
TEST_F(Offer, TheStoredFormKeepsItsFieldsAndAnUnknownTypeDrawsANewOffer) {
  DailyOfferGroup group;
  group.step_2.isClaim = true;
  group.step_2.giftData = {RewardItemType::Hint, true, 3, "Hints"};
  group.step_2.dataCost = {true, true, 7};
  const engine::Json json = ShopController::getJsonDailyOfferByObject(group);
  EXPECT_EQ(engine::dump(json["step_2"]),
            R"({"isClaim":true,"giftData":{"typeItemProduct":"Hint","countValue":3},)"
            R"("dataCost":{"isUseAdsUnlock":true,"costValue":7}})");
  auto back = ShopController::getDailyOfferGroupByJson(json);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->step_2.isClaim);
  EXPECT_EQ(back->step_2.giftData.typeItemProduct, RewardItemType::Hint);
  EXPECT_EQ(back->step_2.giftData.countValue, 3);
  EXPECT_FALSE(back->step_2.giftData.isDailyGift);  // not stored
  EXPECT_FALSE(back->step_2.dataCost.isUnlockDefault);
  EXPECT_EQ(back->step_2.dataCost.costValue, 7);

  engine::Json gem = json;
  gem["step_3"]["giftData"]["typeItemProduct"] = "Gem";
  // One unreadable gift type rejects the whole group, not just its step.
  EXPECT_FALSE(ShopController::getDailyOfferGroupByJson(gem));
  saved().setValueNode(key(StaticVar::keyDataSave::DailyOfferDataSave), gem, true);
  shop->loadDailyOfferInStartPlay();
  ASSERT_TRUE(shop->dailyOfferGroupCurrent);  // drawn afresh
  // The rejected entry must also have been replaced in the save, or the next start would stumble
  // over it again.
  auto stored = saved().getValueNode(key(StaticVar::keyDataSave::DailyOfferDataSave), engine::Json());
  ASSERT_TRUE(stored);
  EXPECT_TRUE(ShopController::getDailyOfferGroupByJson(*stored));
}

TEST_F(Offer, AStepThatCostsMoreThanTheCoinsOpensTheCoinOffer) {
  shop->loadDailyOfferInStartPlay();
  ASSERT_TRUE(shop->dailyOfferGroupCurrent);
  struct Row {
    std::int32_t cost;
    bool claimed;
  };
  const int cash = saved().getCash();
  // One coin more than the balance is the smallest cost that must be refused.
  for (const Row& r : {Row{cash + 1, false}, Row{-5, true}}) {
    SCOPED_TRACE(r.cost);
    // The step is rebuilt for each row, which also clears its claimed mark, and the coin offer is
    // hidden so that its state comes from this call alone.
    shop->dailyOfferGroupCurrent->step_1 = {};
    shop->dailyOfferGroupCurrent->step_1.giftData = {RewardItemType::Coin, false, 10, ""};
    shop->dailyOfferGroupCurrent->step_1.dataCost.costValue = r.cost;
    hub->coinOfferPanel->gameObject().setActive(false);
    shop->getDailyOffer(0);
    EXPECT_EQ(shop->dailyOfferGroupCurrent->step_1.isClaim, r.claimed);
    EXPECT_EQ(hub->coinOfferPanel->gameObject().activeSelf(), !r.claimed);
    // The gift of 10 coins is not in the saved cash at this point either, so a successful claim
    // leaves the balance unchanged right after the call.
    EXPECT_EQ(saved().getCash(), cash);  // a negative cost is free
  }
}

// Leagues

TEST_F(Rate, TheLeaguesPanelOffersItsLoginAndClosesAfterItsInterstitial) {
  tap(hub->menuPanel.get(), "PeripheryButtons/LeaguesButton");
  LeaguesPanel_Element* leagues = hub->leaguesPanel_Element.get();
  ASSERT_TRUE(leagues && leagues->leaguesPanel->gameObject().activeSelf());
  EXPECT_TRUE(leagues->loginButton->activeSelf());
  EXPECT_FALSE(leagues->rankElementTop_1->activeSelf());
  EXPECT_FALSE(leagues->yourRankElement->activeSelf());
  EXPECT_FALSE(leagues->loadingEffect->activeSelf());
  tap(*leagues->loginButton);  // the placeholder sign-in never answers
  w.advance(1.0);
  EXPECT_TRUE(leagues->leaguesPanel->gameObject().activeSelf());
  EXPECT_TRUE(leagues->loginButton->activeSelf());
  admob->interstitialReady = true;
  tap(leagues->leaguesPanel.get(), "Box/CloseButton");
  // Waits until the ad has been given its closing callback; calling it by hand then plays the part
  // of the user leaving the ad.
  stepsUntil([&] { return static_cast<bool>(admob->interClosed); });
  ASSERT_TRUE(admob->interClosed);
  w.advance(0.5);
  EXPECT_TRUE(leagues->leaguesPanel->gameObject().activeSelf());  // until the ad is over
  admob->interClosed();
  w.advance(0.5);
  EXPECT_FALSE(leagues->leaguesPanel->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
