#pragma once
// HTTP over libcurl's multi interface, on the main thread: `engine.service<HttpClient>()`.
// Transfers advance at step 1 of every frame (the NetworkPump hook, never blocking); a
// finished one is posted to the main-thread queue and its outcome applied there, in the
// order the transfers ended, before anything else of the frame sees it.
//
// Time-outs run on the wall clock (curl's), not on the engine's clocks: in virtual time a
// 5 s time-out still takes 5 real seconds, however many frames pass meanwhile.
//
// Lockstep (for runs in virtual time): the pump waits until every transfer made before it
// has ended (each bounded by its time-outs), so a request made in one frame is applied at
// step 1 of the next, whatever the wall clock did; outcomes then apply in request order.
//
// The address map sends a request whose address begins with a mapped prefix to the mapped
// address instead (the rest of the address kept); url() still reads the asked address.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

class Engine;

struct HttpSettings {
  double connectTimeout = 30;  // seconds to connect, for every request
  double stallTimeout = 60;    // seconds below 1 byte/s before a transfer fails (whole seconds)
  bool lockstep = false;       // applied the frame after the request, waiting for it there
  std::vector<std::pair<std::string, std::string>> addressMap;  // prefix -> replacement
};

class HttpClient {
 public:
  explicit HttpClient(Engine& engine);
  ~HttpClient();  // drops every request still running ("Request aborted", no callbacks)
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `timeout` in seconds, 0 or less for none of its own. The client keeps the request
  // until it ends, so dropping the handle does not cancel it: abort() does.
  std::shared_ptr<HttpRequest> get(std::string url, double timeout = 0,
                                   HttpRequest::Callback onDone = {});  // GET, body kept
  std::shared_ptr<HttpRequest> head(std::string url, double timeout = 0,
                                    HttpRequest::Callback onDone = {});  // HEAD, no body

  HttpSettings& settings() { return settings_; }        // read when a request is made
  std::size_t pending() const { return live_.size(); }  // requests not ended yet

 private:
  friend class HttpRequest;
  std::shared_ptr<HttpRequest> start(HttpMethod method, std::string url, double timeout,
                                     HttpRequest::Callback onDone);
  void pump();
  std::string mapped(const std::string& url) const;
  void detach(HttpRequest& request);                           // frees its curl transfer
  std::shared_ptr<HttpRequest> release(HttpRequest& request);  // stops tracking it

  Engine& engine_;
  HttpSettings settings_;
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<HttpRequest>> live_;  // running, or ended and not yet applied
};

}  // namespace engine
