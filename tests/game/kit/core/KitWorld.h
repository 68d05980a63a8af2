#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/adjust/AdjustSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/LoopbackServer.h"
#include "support/World.h"

namespace game::testing {

// The test world with an assets folder of its own, so each test writes exactly the
// settings assets it needs (or none at all), and views of what reached the stand-ins.
class KitWorld : public engine::testing::World {
 public:
  KitWorld() : World(engine::testing::WorldOptions{.ownAssets = true}) {}

  template <class T>
  T& service() {
    return engine().service<T>();
  }

  // What reached the stand-ins: Firebase calls of one operation ("analytics.logEvent"),
  // the names of the Firebase events in order, and the tracked Adjust events.
  std::vector<sdk::RecordedCall> firebase(std::string_view operation) {
    return service<sdk::firebase::FirebaseSimulator>().recorder().calls(operation);
  }
  std::vector<std::string> firebaseEvents() {
    std::vector<std::string> names;
    for (const auto& c : firebase("analytics.logEvent")) names.push_back(c.args["event"]);
    return names;
  }
  std::vector<sdk::RecordedCall> adjustEvents() {
    return service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }

  // Frames with a short real sleep until `done` holds (for loopback sockets).
  bool stepUntil(const std::function<bool()>& done, double maxSeconds = 2.0) {
    return engine::testing::stepUntil(*this, done, maxSeconds);
  }
};

}  // namespace game::testing
