#pragma once
// The program's own answers on the loopback interface, so that a headless run needs no
// internet: every request still goes through the HTTP client. Paths under /time get the
// time page (the current Unix time set by the main thread); every other path answers
// 200 with no body, which is all a reachability probe asks. One connection at a time, on
// a thread of its own.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace app {

class LocalResponder {
 public:
  LocalResponder();   // listens on 127.0.0.1, an ephemeral port; throws when it cannot
  ~LocalResponder();  // stops the thread
  LocalResponder(const LocalResponder&) = delete;
  LocalResponder& operator=(const LocalResponder&) = delete;

  std::string address(const std::string& path) const;  // "http://127.0.0.1:<port><path>"
  void setUnixSeconds(std::int64_t seconds) { seconds_ = seconds; }

  // The page, as the time page shows it.
  static std::string timePage(std::int64_t seconds);

 private:
  void run();
  void serve(int fd);

  int listenFd_ = -1;
  int stopFd_ = -1;
  int port_ = 0;
  std::atomic<std::int64_t> seconds_{0};
  std::thread thread_;
};

}  // namespace app
