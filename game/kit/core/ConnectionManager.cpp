/*
 * Tests internet access by starting one web request per configured address and reporting through a
 * callback. The probes share a countdown: a success stops the rest, and the failure that brings it
 * to zero reports that nothing was reached.
 */
#include "game/kit/core/ConnectionManager.h"

#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "game/kit/core/OrvCommonConfig.h"

namespace game {

ConnectionManager& ConnectionManager::Instance() {
  if (ConnectionManager* m = instance.get().get()) return *m;
  auto& made = engine::SceneObject::create("ConnectionManager").addComponent<ConnectionManager>();
  instance = engine::Ref<ConnectionManager>(made);
  return made;
}

void ConnectionManager::CheckConnection(CompleteMethod completeMethod) {
  auto& engine = engine::Engine::current();
  if (!engine.service<engine::Reachability>().isReachable()) {
    if (completeMethod) completeMethod(ConnectionResult::NetworkCardDisabled);
    return;
  }
  // A copy: a result handler may change the list while the probes start.
  std::vector<std::string> domains = OrvCommonConfig::DomainsCheckInternet.get();
  // Set before any probe starts, since failures count it down. With three addresses it goes 3, 2,
  // 1, 0, and only the last failure reports.
  availableServers = static_cast<int>(domains.size());
  for (const auto& url : domains) startSequence(TestURL(url, completeMethod));
}

// Both arguments are taken by value because the sequence outlives CheckConnection and its local
// address list.
engine::Sequence ConnectionManager::TestURL(std::string url, CompleteMethod completeMethod) {
  // No time-out of its own: the client's connect time-out bounds a silent address.
  auto request = engine::Engine::current().service<engine::HttpClient>().get(url);
  co_await request;
  if (request->result() == engine::HttpResult::Success && request->error().empty()) {
    if (completeMethod) completeMethod(ConnectionResult::Working);
    // Ends the remaining probes, so a slower one cannot report after this success.
    stopAllSequences();
  } else {
    ConnectionFailed(completeMethod);
  }
}

void ConnectionManager::ConnectionFailed(const CompleteMethod& completeMethod) {
  --availableServers;
  if (availableServers == 0 && completeMethod)
    completeMethod(ConnectionResult::CannotReachInternet);
}

}  // namespace game
