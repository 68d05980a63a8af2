/*
 * Answers HTTP requests from a background thread with a short 200 reply. The constructor opens the
 * listening socket and starts run, which accepts one connection, hands it to serve, closes it and
 * waits again. The time it reports comes through the atomic seconds_, and the destructor wakes the
 * loop through an eventfd.
 */
#include "app/LocalResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace app {

namespace {

constexpr int kReadWaitMs = 1000;  // a client that sends no request in time is dropped

bool writeAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // send may take only part of the text, so the loop goes on from what was sent. MSG_NOSIGNAL
    // turns a closed peer into an error return instead of a SIGPIPE, which would end the process.
    ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

LocalResponder::LocalResponder() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  // sin_port is still zero here, so the system picks a free port; getsockname then writes the
  // chosen one back into at.
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
      ::listen(listenFd_, 32) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
    if (listenFd_ >= 0) ::close(listenFd_);
    throw std::runtime_error("the local responder cannot listen on 127.0.0.1");
  }
  port_ = ntohs(at.sin_port);
  stopFd_ = ::eventfd(0, EFD_CLOEXEC);
  // The thread starts last because run reads both descriptors at once.
  thread_ = std::thread([this] { run(); });
}

LocalResponder::~LocalResponder() {
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(stopFd_, &one, sizeof one);
  // Join before closing: until run returns, it may still be polling these descriptors.
  thread_.join();
  ::close(stopFd_);
  ::close(listenFd_);
}

std::string LocalResponder::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LocalResponder::timePage(std::int64_t seconds) {
  return "<html><body><div class=\"value epoch\">" + std::to_string(seconds) +
         "</div></body></html>";
}

void LocalResponder::run() {
  while (true) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    // The stop signal is looked at first, so a waiting connection does not delay the shutdown.
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    serve(fd);
    ::close(fd);
  }
}

void LocalResponder::serve(int fd) {
  std::string in;
  char buffer[2048];
  // A request can arrive in pieces, so reading goes on until the blank line that ends its headers.
  while (in.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kReadWaitMs) <= 0) return;
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    in.append(buffer, static_cast<std::size_t>(n));
    if (in.size() > 64 * 1024) return;
  }
  // "GET /path HTTP/1.1"
  std::size_t space = in.find(' ');
  // For "GET /time/ HTTP/1.1" space is 3 and end is 10, so the path is the 6 characters from index
  // 4.
  std::size_t end = space == std::string::npos ? space : in.find(' ', space + 1);
  std::string method = in.substr(0, space);
  std::string path = end == std::string::npos ? "/" : in.substr(space + 1, end - space - 1);
  std::string body = path.rfind("/time", 0) == 0 ? timePage(seconds_.load()) : "";
  std::string out = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  // A HEAD reply keeps the Content-Length of the body but leaves the body out.
  if (method != "HEAD") out += body;
  writeAll(fd, out);
}

}  // namespace app
