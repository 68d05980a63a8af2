#pragma once
// What the simulated Adjust backend answers to tracked events, and the record of every
// Adjust call (engine.service<sdk::adjust::AdjustSimulator>()). Deterministic.
//
// Tests script the next answers; unscripted events get the default. The program's
// default comes from the "adjust" section of assets/sdk/simulation.json:
//   "response": "success" or "failure", "responseLatency": 0.3 (real seconds),
//   "failureCode": 400, "failureMessage": "..."
#include <deque>
#include <string>

#include "sdk/common/Recorder.h"

namespace sdk::adjust {

struct ResponseScript {
  bool success = true;
  double latency = 0.3;  // real seconds after the tracking call
  int code = 0;          // carried by a failure
  std::string message = "Event tracked";
};

class AdjustSimulator {
 public:
  AdjustSimulator();  // program defaults from simulation.json

  void scriptResponse(ResponseScript next) { responses_.push_back(std::move(next)); }  // queued
  void setDefaultResponse(ResponseScript r) { default_ = std::move(r); }
  ResponseScript nextResponse();

  // Every Adjust call, as "adjust.<operation>"; the app token only masked.
  Recorder& recorder() { return recorder_; }

 private:
  Recorder recorder_{"adjust"};
  std::deque<ResponseScript> responses_;
  ResponseScript default_;
};

}  // namespace sdk::adjust
