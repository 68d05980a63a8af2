#pragma once
// The store's in-app review (engine.service<sdk::review::ReviewManager>()): request the
// review flow, then launch it with the review info the request gave. The store never
// tells whether the player left a review; a launch only ends. Answers are decided by
// the ReviewSimulator.
#include <cstdint>
#include <set>

#include "sdk/review/ReviewOperation.h"

namespace engine {
class Engine;
}

namespace sdk::review {

class ReviewSimulator;

// What a successful request gives; good for one launch.
struct ReviewInfo {
  std::uint64_t id = 0;  // 0: none
  bool valid() const { return id != 0; }
};

class ReviewManager {
 public:
  explicit ReviewManager(engine::Engine& engine);

  ReviewOperation<ReviewInfo> requestReviewFlow();
  // Info that no request gave, or that was launched already, fails with InvalidRequest
  // on the next frame.
  ReviewOperation<> launchReviewFlow(const ReviewInfo& info);

 private:
  engine::Engine& engine_;
  ReviewSimulator& sim_;
  std::uint64_t lastId_ = 0;
  std::set<std::uint64_t> launched_;
};

}  // namespace sdk::review
