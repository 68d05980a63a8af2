#pragma once
// The rate prompt: five stars, a rate button and a not-now button. A full rating marks the
// game as rated and launches the store's in-app review, falling back to the store page. It
// sits on an object that stays active while the prompt hides, so a launch outlives it.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "sdk/review/ReviewManager.h"

namespace game {

class RatePanel : public engine::Component {
  ENGINE_TYPE_METHODS(RatePanel, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Transform> ratePanel;  // the prompt's root
  engine::Ref<engine::Transform> starPos;    // the five stars; each star's child 0 is lit
  sdk::review::ReviewManager* reviewManager = nullptr;  // the engine's; taken on first use
  std::optional<sdk::review::ReviewInfo> reviewInfo;    // from the last successful request
  engine::SequenceHandle coroutine_InitReview;          // the running prefetch

  // Operations
  void openRatePanel();  // "rate_show", every star lit, the prompt shown, the review prefetched
  void changeStart(engine::Transform* t_Star);  // lights the stars up to the tapped one
  // With the last star lit: "IsRateGame" stored, the review launched, the prompt hidden and
  // "rate_submit"; otherwise closeRate.
  void rateNow();
  void closeRate();       // "rate_notnow", the prompt hidden
  void RateAndReview();   // the review launch alone
  // Requests the review flow and keeps its info; a failure opens the store page when forced.
  engine::Sequence InitReview(bool force);
  // Launches the review (prefetching it first when there is no info); a failure opens the
  // store page.
  engine::Sequence LaunchReview();
  void DirectlyOpen();                   // the app's store page
  void openUrl(const std::string& url);  // the trimmed address; one console line

 private:
  bool lastStarLit() const;
};

}  // namespace game
