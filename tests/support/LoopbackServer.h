#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, on its own thread, with scripted
// routes. Every answer closes its connection. Unknown paths get 404.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/World.h"

namespace engine::testing {

struct LoopbackRoute {
  enum class Mode { Answer, Hang, Close };
  int status = 200;
  std::string body;                                          // not sent for HEAD
  std::vector<std::pair<std::string, std::string>> headers;  // beside Content-Length
  double delay = 0;                                          // seconds before answering or closing
  Mode mode = Mode::Answer;  // Hang: never answers; Close: closes without answering
};

struct LoopbackRequest {
  std::string method;
  std::string path;
};

class LoopbackServer {
 public:
  LoopbackServer();   // listens on an ephemeral port
  ~LoopbackServer();  // stops the thread, closes every connection
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void route(const std::string& path, LoopbackRoute route);  // adds or replaces
  int port() const { return port_; }
  std::string url(const std::string& path) const;       // "http://127.0.0.1:<port><path>"
  std::vector<LoopbackRequest> requests() const;        // in arrival order
  int openConnections() const { return open_.load(); }  // accepted and not closed yet

  // An address whose connects are never answered: a listener with a full backlog.
  std::string blackHoleUrl();
  // A port that nothing listens on (connection refused).
  static int closedPort();

 private:
  struct Connection;
  void run();

  int listenFd_ = -1;
  int wakeFd_ = -1;
  int port_ = 0;
  std::vector<int> blackHole_;
  int blackHolePort_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, LoopbackRoute> routes_;
  std::vector<LoopbackRequest> requests_;
  std::atomic<int> open_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Steps frames of `dt` with a 1 ms real sleep between them until `done` holds; false
// when `maxSeconds` of wall-clock time pass first.
bool stepUntil(World& world, const std::function<bool()>& done, double maxSeconds = 2.0,
               double dt = World::kFrame);

}  // namespace engine::testing
