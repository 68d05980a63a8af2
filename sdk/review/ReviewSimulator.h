#pragma once
// What the simulated store answers to review requests and launches, and the record of
// every review call (engine.service<sdk::review::ReviewSimulator>()). Deterministic.
//
// Tests script the next answers; unscripted calls get the defaults. The program's
// defaults come from the "review" section of assets/sdk/simulation.json:
//   "request": "NoError" (a ReviewErrorCode member name), "requestLatency": 0.5,
//   "launch": "NoError", "launchLatency": 1.0 (real seconds; a launch lasts while the
//   review card is shown)
#include <deque>
#include <string>

#include "sdk/common/Recorder.h"
#include "sdk/review/ReviewOperation.h"

namespace sdk::review {

struct ReviewScript {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::string message;   // "" : the error's name
  double latency = 0.5;  // real seconds
};

class ReviewSimulator {
 public:
  ReviewSimulator();

  void scriptRequest(ReviewScript next) { requests_.push_back(std::move(next)); }  // queued
  void scriptLaunch(ReviewScript next) { launches_.push_back(std::move(next)); }   // queued
  void setDefaultRequest(ReviewScript s) { defaultRequest_ = std::move(s); }
  void setDefaultLaunch(ReviewScript s) { defaultLaunch_ = std::move(s); }
  ReviewScript nextRequest();
  ReviewScript nextLaunch();

  // Every review call, as "review.<operation>"
  Recorder& recorder() { return recorder_; }

 private:
  Recorder recorder_{"review"};
  std::deque<ReviewScript> requests_, launches_;
  ReviewScript defaultRequest_, defaultLaunch_{ReviewErrorCode::NoError, "", 1.0};
};

}  // namespace sdk::review
