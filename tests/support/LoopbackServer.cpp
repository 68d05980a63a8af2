/*
 * Serves scripted HTTP answers from one background thread that multiplexes its sockets with
 * poll(). The constructor opens the listener and an eventfd before starting the thread; the
 * destructor uses the eventfd to end the loop. In the loop a connection's request is read and
 * matched to a route, then waits out the route's delay, is written and closed, or is left hanging.
 * Routes and recorded requests are shared with the test thread under one mutex, counters and the
 * stop flag are atomic, and the connections belong to the loop alone.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace engine::testing {

namespace {

using Clock = std::chrono::steady_clock;

// perror reads errno, so this must be called straight after the failing call, before anything else
// can overwrite it.
[[noreturn]] void fail(const char* what) {
  std::perror(what);
  std::abort();
}

void setNonBlocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// A listening socket on 127.0.0.1 at an ephemeral port; returns the fd, sets `port`.
int listenOn(int backlog, int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) fail("socket");
  // Port 0 lets the kernel choose a free port, which getsockname then reads back in network byte
  // order.
  sockaddr_in a = loopback(0);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) fail("bind");
  if (::listen(fd, backlog) != 0) fail("listen");
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}

const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
  }
  return "Status";
}

// Content-Length gives the full body size even when `head` leaves the body out, as a HEAD answer
// does: a body of "hello" still announces 5.
std::string render(const LoopbackRoute& route, bool head) {
  std::string out =
      "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) + "\r\n";
  out += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
  out += "Connection: close\r\n";
  for (const auto& [name, value] : route.headers) out += name + ": " + value + "\r\n";
  out += "\r\n";
  if (!head) out += route.body;
  return out;
}

}  // namespace

// One accepted socket and its progress. There is no destructor closing `fd`, so whoever drops a
// Connection must close it first, as closeConn and the end of run() do.
struct LoopbackServer::Connection {
  enum class State { Reading, Waiting, Hanging, Writing };
  int fd = -1;
  State state = State::Reading;
  std::string in;
  std::string out;
  std::size_t written = 0;
  Clock::time_point due{};
  LoopbackRoute route;
  bool head = false;
};

LoopbackServer::LoopbackServer() {
  listenFd_ = listenOn(64, port_);
  setNonBlocking(listenFd_);
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) fail("eventfd");
  thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
  // The order matters: the flag is set, the write wakes a sleeping poll, and only after the join
  // are the descriptors closed, because the loop uses them until it returns.
  stop_ = true;
  std::uint64_t one = 1;
  [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
  ::close(wakeFd_);
  ::close(listenFd_);
  for (int fd : blackHole_) ::close(fd);
}

void LoopbackServer::route(const std::string& path, LoopbackRoute route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LoopbackServer::blackHoleUrl() {
  // The listener and its filler sockets are made on the first call and kept open until the
  // destructor, so later calls return the same address.
  if (blackHole_.empty()) {
    int port = 0;
    // Backlog 0 takes one or two connections that nobody accepts; the kernel drops the
    // SYNs of every later one, so those connects hang until the client gives up.
    blackHole_.push_back(listenOn(0, port));
    for (int i = 0; i < 3; ++i) {
      int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      sockaddr_in a = loopback(port);
      ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
      blackHole_.push_back(fd);
    }
    blackHolePort_ = port;
  }
  return "http://127.0.0.1:" + std::to_string(blackHolePort_) + "/";
}

int LoopbackServer::closedPort() {
  int port = 0;
  // Listening briefly gets a port number from the kernel; once the socket is closed, connects to
  // it are refused.
  int fd = listenOn(1, port);
  ::close(fd);
  return port;
}

void LoopbackServer::run() {
  std::vector<std::unique_ptr<Connection>> conns;
  // Erasing destroys the Connection and shifts the later ones down, so after this call a caller
  // must not touch its reference `c` nor step past index i.
  auto closeConn = [&](std::size_t i) {
    ::close(conns[i]->fd);
    conns.erase(conns.begin() + static_cast<std::ptrdiff_t>(i));
    --open_;
  };

  while (!stop_) {
    auto now = Clock::now();
    // Timers first: answers and closes that are due.
    for (std::size_t i = 0; i < conns.size();) {
      Connection& c = *conns[i];
      if (c.state == Connection::State::Waiting && c.due <= now) {
        // A Close route waits out its delay like an answer does, then drops the connection with
        // nothing sent.
        if (c.route.mode == LoopbackRoute::Mode::Close) {
          closeConn(i);
          continue;
        }
        c.out = render(c.route, c.head);
        c.state = Connection::State::Writing;
      }
      ++i;
    }

    std::vector<pollfd> fds;
    // Slots 0 and 1 are fixed, so connection i sits at fds[i + 2]; the loop after poll relies on
    // this offset.
    fds.push_back({wakeFd_, POLLIN, 0});
    fds.push_back({listenFd_, POLLIN, 0});
    int timeoutMs = 100;
    for (auto& c : conns) {
      // Waiting and hanging connections are still polled for input, so that a client giving up is
      // noticed and its socket closed.
      short events = c->state == Connection::State::Writing ? POLLOUT : POLLIN;
      fds.push_back({c->fd, events, 0});
      if (c->state == Connection::State::Waiting) {
        // The cast rounds down, so 1 is added to avoid waking before the answer is due: 2.7 ms
        // left gives 3. The clamp keeps the shortest wait so far, at most 100 ms.
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(c->due - now).count() + 1;
        timeoutMs = std::clamp(static_cast<int>(ms), 0, timeoutMs);
      }
    }
    if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) fail("poll");
    if (fds[0].revents) break;

    if (fds[1].revents & POLLIN) {
      // Takes every pending client until accept4 fails; the listener is non-blocking, so an empty
      // queue ends the loop instead of stalling the thread.
      for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        auto conn = std::make_unique<Connection>();
        conn->fd = fd;
        conns.push_back(std::move(conn));
        ++open_;
      }
    }

    // Only the connections polled above: accepted ones wait for the next round.
    for (std::size_t k = fds.size(); k-- > 2;) {
      std::size_t i = k - 2;
      Connection& c = *conns[i];
      short re = fds[k].revents;
      if (!re) continue;
      if (c.state == Connection::State::Writing) {
        if (re & (POLLERR | POLLHUP)) {
          closeConn(i);
          continue;
        }
        // A send may take only part of the answer; `written` marks where the next round resumes.
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // could end the test process.
        ssize_t n = ::send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
        if (n > 0) c.written += static_cast<std::size_t>(n);
        if (n < 0 && errno != EAGAIN) {
          closeConn(i);
          continue;
        }
        if (c.written == c.out.size()) {
          ::shutdown(c.fd, SHUT_WR);
          closeConn(i);
        }
        continue;
      }
      char buf[4096];
      ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
      if (n == 0 || (n < 0 && errno != EAGAIN)) {
        closeConn(i);  // the client went away
        continue;
      }
      // Input that arrives after the request head was handled is read and dropped, so one
      // connection gets one answer.
      if (n < 0 || c.state != Connection::State::Reading) continue;
      c.in.append(buf, static_cast<std::size_t>(n));
      auto end = c.in.find("\r\n\r\n");
      // The head may come in several pieces; they gather in `in` until the blank line is there.
      if (end == std::string::npos) continue;
      std::string line = c.in.substr(0, c.in.find("\r\n"));
      auto sp1 = line.find(' ');
      auto sp2 = line.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
      LoopbackRequest req;
      req.method = line.substr(0, sp1);
      // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
      // "/a". Without a second space the count is huge and substr stops at the end of the line. A
      // query string stays part of the path.
      if (sp1 != std::string::npos) req.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(req);
        auto it = routes_.find(req.path);
        if (it != routes_.end()) {
          // The route is copied under the lock, so replacing it during the delay does not change
          // this answer.
          c.route = it->second;
        } else {
          c.route = LoopbackRoute{};
          c.route.status = 404;
          c.route.body = "not found";
        }
      }
      c.head = req.method == "HEAD";
      if (c.route.mode == LoopbackRoute::Mode::Hang) {
        c.state = Connection::State::Hanging;
      } else {
        c.state = Connection::State::Waiting;
        // With a delay of 0 the answer is already due when the next round checks its timers,
        // before it polls again.
        c.due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(c.route.delay));
      }
    }
  }
  for (auto& c : conns) ::close(c->fd);
  open_ = 0;
}

bool stepUntil(World& world, const std::function<bool()>& done, double maxSeconds, double dt) {
  auto end = Clock::now() +
             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
  // `done` is tested before the deadline, so a condition that already holds returns true without a
  // frame, even with `maxSeconds` at 0. The limit counts wall-clock time, not the `dt` given to
  // the engine.
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.frame(dt);
  }
  return true;
}

}  // namespace engine::testing
