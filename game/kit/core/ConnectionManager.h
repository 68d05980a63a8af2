#pragma once
// The web-probe runner of the current scene: one check probes every address of
// OrvCommonConfig::DomainsCheckInternet at once; the first success wins.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/core/ConnectionResult.h"

namespace game {

class ConnectionManager : public engine::Component {
  ENGINE_TYPE(ConnectionManager, engine::Component)

 public:
  using CompleteMethod = std::function<void(ConnectionResult)>;

  int availableServers = 0;  // probes of the current check that have not failed yet

  static inline engine::PerEngine<engine::Ref<ConnectionManager>> instance;

  // The scene's manager, made on first use in each scene (object "ConnectionManager").
  static ConnectionManager& Instance();
  // One check; `completeMethod` gets Working, NetworkCardDisabled or CannotReachInternet.
  // An empty address list starts nothing and reports nothing.
  void CheckConnection(CompleteMethod completeMethod);

 private:
  engine::Sequence TestURL(std::string url, CompleteMethod completeMethod);
  void ConnectionFailed(const CompleteMethod& completeMethod);
};

}  // namespace game
