/*
 * Shows the star prompt and drives the in-app review in two stages joined by `reviewInfo`.
 * openRatePanel starts InitReview as a quiet prefetch; rateNow later starts LaunchReview, which
 * uses the prefetched info or requests it itself and turns to the store page on failure. The
 * chosen rating is not kept as a number: it is read back from which stars have their child 0
 * active.
 */
#include "game/shell/RatePanel.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/kit/core/EventNameTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

// The only rating reported, since a lower choice ends in closeRate, which sends no number.
constexpr std::int32_t kFullRating = 5;

void send(EventNameTracking event, std::vector<ParameterEvent> params = {}) {
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(engine::enumName(event), std::move(params));
}

void feedback() {
  if (UIController* ui = UIController::instance->get()) ui->buttonMusic();
}

}  // namespace

void RatePanel::declareMethods(engine::MethodTable& t) {
  t.add("openRatePanel", &RatePanel::openRatePanel);
  t.add("rateNow", &RatePanel::rateNow);
  t.add("closeRate", &RatePanel::closeRate);
  t.add("RateAndReview", &RatePanel::RateAndReview);
  t.add("DirectlyOpen", &RatePanel::DirectlyOpen);
}

void RatePanel::openRatePanel() {
  send(EventNameTracking::rate_show);
  // Every star starts lit, so pressing the rate button without touching a star counts as a full
  // rating.
  if (starPos)
    for (engine::Transform* star : starPos->children())
      if (engine::Transform* lit = star->child(0)) lit->gameObject().setActive(true);
  if (!ratePanel) {
    engine::console::error(describe() + ": ratePanel is missing");
    return;
  }
  ratePanel->gameObject().setActive(true);
  coroutine_InitReview = startSequence(InitReview(false));
}

void RatePanel::changeStart(engine::Transform* t_Star) {
  feedback();
  if (!t_Star || !starPos) return;
  const int s = t_Star->siblingIndex();
  // A tap on the third star gives s = 2, so stars 0 to 2 are lit and the rest go dark. The tapped
  // transform must be a child of `starPos`, as its sibling index is compared with theirs.
  for (engine::Transform* star : starPos->children())
    if (engine::Transform* lit = star->child(0))
      lit->gameObject().setActive(star->siblingIndex() <= s);
}

// The last star alone decides, because changeStart never lights it without those before it. With
// no stars the answer is false, and rateNow then acts as closeRate.
bool RatePanel::lastStarLit() const {
  const int n = starPos ? starPos->childCount() : 0;
  engine::Transform* last = n > 0 ? starPos->child(n - 1) : nullptr;
  engine::Transform* lit = last ? last->child(0) : nullptr;
  return lit && lit->gameObject().activeSelf();
}

void RatePanel::rateNow() {
  if (!lastStarLit()) {
    closeRate();
    return;
  }
  // Comes after the branch because closeRate gives its own feedback.
  feedback();
  if (SaveGame* save = SaveGame::instance->get())
    save->setKey(0, engine::enumName(StaticVar::keySaveGame::IsRateGame));
  startSequence(LaunchReview());
  if (ratePanel) ratePanel->gameObject().setActive(false);
  send(EventNameTracking::rate_submit, {ParameterEvent("rate_star", kFullRating)});
}

void RatePanel::closeRate() {
  send(EventNameTracking::rate_notnow);
  feedback();
  if (ratePanel) ratePanel->gameObject().setActive(false);
}

void RatePanel::RateAndReview() {
  startSequence(LaunchReview());
}

// On failure `reviewInfo` stays as it was, which is how LaunchReview notices it. Without `force` a
// failure passes silently, so the prefetch never opens the store page unasked.
engine::Sequence RatePanel::InitReview(bool force) {
  if (!reviewManager) reviewManager = &engine::Engine::current().service<sdk::review::ReviewManager>();
  const auto request = reviewManager->requestReviewFlow();
  co_await request;
  if (request.error() == sdk::review::ReviewErrorCode::NoError) {
    reviewInfo = request.result();
    engine::console::info("Review: InitReview");
  } else if (force) {
    DirectlyOpen();
  }
}

engine::Sequence RatePanel::LaunchReview() {
  if (!reviewInfo) {
    // A prefetch still under way is replaced by a forced request, so that only one fills
    // `reviewInfo` and a failure leads to the store page.
    if (!coroutine_InitReview.ended()) stopSequence(coroutine_InitReview);
    co_await InitReview(true);
    if (!reviewInfo) co_return;  // the store page is open instead
  }
  const auto launch = reviewManager->launchReviewFlow(*reviewInfo);
  co_await launch;
  // The info serves one launch, whether it succeeds or not; the next launch requests a new one.
  reviewInfo.reset();
  if (launch.error() != sdk::review::ReviewErrorCode::NoError) {
    DirectlyOpen();
    engine::console::info("Review: launch failed: " + launch.errorMessage());
    co_return;
  }
  engine::console::info("Review: done");
  co_await engine::physicsStep();
}

void RatePanel::DirectlyOpen() {
  if (UIController* ui = UIController::instance->get())
    openUrl(ui->getUrlStore());
  else
    engine::console::error(describe() + ": no UI hub to open the store page");
}

void RatePanel::openUrl(const std::string& url) {
  if (UIController* ui = UIController::instance->get()) ui->openUrl(url);
}

}  // namespace game
