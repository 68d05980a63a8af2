#include "app/Network.h"

#include <exception>
#include <string>

#include "app/LocalResponder.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Clock.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/persistence/RealTime.h"

namespace app {

std::optional<NetworkMode> networkModeFromName(std::string_view name) {
  if (name == "local") return NetworkMode::Local;
  if (name == "real") return NetworkMode::Real;
  if (name == "off") return NetworkMode::Off;
  return std::nullopt;
}

Network::Network(engine::Engine& engine, NetworkMode mode, bool virtualTime) {
  auto& http = engine.service<engine::HttpClient>();
  http.settings().lockstep = virtualTime;
  switch (mode) {
    case NetworkMode::Local: {
      try {
        responder_ = std::make_shared<LocalResponder>();
      } catch (const std::exception& e) {
        engine.console().error(std::string(e.what()) + "; running without network");
        engine.service<engine::Reachability>().setReachable(false);
        break;
      }
      // The time page by its address; every other address (the kit's probes, whatever the
      // remote configuration names) answers as a probe, so nothing leaves the machine.
      http.settings().addressMap = {
          {game::RealTime::kTimePageAddress, responder_->address("/time/")},
          {game::OrvCommonConfig::kDefaultCheckAddress, responder_->address("/probe")},
          {"https://", responder_->address("/probe/")},
          {"http://", responder_->address("/probe/")},
      };
      // The page tells the device clock's time, read once a frame at the network step.
      auto& clock = engine.service<engine::Clock>();
      responder_->setUnixSeconds(clock.unixSeconds());
      engine.addHook(engine::Phase::NetworkPump,
                     [weak = std::weak_ptr<LocalResponder>(responder_), &clock] {
                       if (auto responder = weak.lock())
                         responder->setUnixSeconds(clock.unixSeconds());
                     });
      break;
    }
    case NetworkMode::Real:
      break;
    case NetworkMode::Off:
      engine.service<engine::Reachability>().setReachable(false);
      break;
  }
}

Network::~Network() = default;

}  // namespace app
