/*
 * Builds the default answer from the settings when constructed, then serves scripted answers in
 * the order queued and returns to the default once the queue is empty.
 */
#include "sdk/adjust/AdjustSimulator.h"

#include "engine/core/Console.h"
#include "sdk/common/Simulation.h"

namespace sdk::adjust {

AdjustSimulator::AdjustSimulator() {
  engine::Json s = simulationSection("adjust");
  if (const engine::Json* r = engine::member(s, "response")) {
    std::string word = engine::asString(r);
    if (word == "failure") {
      default_.success = false;
      default_.code = 400;
      default_.message = "Event failed";
    } else if (word != "success") {
      engine::console::warning("sdk: simulation.json adjust.response: unknown \"" + word +
                               "\", using success");
    }
  }
  default_.latency =
      engine::asFloat(engine::member(s, "responseLatency"), static_cast<float>(default_.latency));
  // The failure code and message are read only for a default failure; when absent, 400 and "Event
  // failed" stay.
  if (!default_.success) {
    default_.code = engine::asInt(engine::member(s, "failureCode"), default_.code);
    default_.message = engine::asString(engine::member(s, "failureMessage"), default_.message);
  }
}

ResponseScript AdjustSimulator::nextResponse() {
  if (responses_.empty()) return default_;
  // Moved out before the pop, which destroys the front element.
  ResponseScript next = std::move(responses_.front());
  responses_.pop_front();
  return next;
}

}  // namespace sdk::adjust
