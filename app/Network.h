#pragma once
// Where the program's requests go. Local (the default): the program's own responder on the
// loopback interface answers the clock's time page (the time read from the device clock) and
// every other address as a reachability probe. Real: the real addresses. Off: the device reports no
// network. In virtual time every transfer runs in lockstep, so one seed gives one run.
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

class LocalResponder;

enum class NetworkMode { Local, Real, Off };

std::optional<NetworkMode> networkModeFromName(std::string_view name);  // "local", "real", "off"

class Network {
 public:
  Network(engine::Engine& engine, NetworkMode mode, bool virtualTime);
  ~Network();
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  LocalResponder* responder() const { return responder_.get(); }  // local mode only

 private:
  std::shared_ptr<LocalResponder> responder_;
};

}  // namespace app
