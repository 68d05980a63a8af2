/*
 * Runs HTTP transfers on one curl multi handle and hands each outcome to its request on the main
 * thread. start configures a transfer and puts the request in live_; pump advances the transfers,
 * classifies the ended ones, frees their curl handles and posts the outcomes, and the posted task
 * releases the request before finishing it. live_ holds the reference that keeps a request valid
 * while curl has only a bare pointer to it, so a request must be detached before it leaves live_.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// What a transfer ended with, kept apart from the request until the posted task applies it.
// badAddress marks an address curl refused, which pump also reports on the console.
struct Outcome {
  HttpResult result;
  long code;
  std::string error;
  bool badAddress;
};

// curl reports CURLE_OK for any complete answer, so the status decides there: 404 becomes
// ProtocolError with "HTTP 404". A transfer that failed midway keeps the status it had already
// received.
Outcome classify(CURLcode code, long status, const std::string& errorBuffer) {
  std::string text = errorBuffer.c_str();  // the buffer is NUL-terminated, not sized
  if (text.empty()) text = curl_easy_strerror(code);
  switch (code) {
    case CURLE_OK:
      if (status >= 400)
        return {HttpResult::ProtocolError, status, "HTTP " + std::to_string(status), false};
      return {HttpResult::Success, status, {}, false};
    case CURLE_OPERATION_TIMEDOUT:
      return {HttpResult::Timeout, status, text, false};
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
      return {HttpResult::DataProcessingError, status, text, false};
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return {HttpResult::ConnectionError, 0, text, true};
    default:
      return {HttpResult::ConnectionError, status, text, false};
  }
}

// curl takes any return value other than the full byte count as a write error and ends the
// transfer.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Rounds up so that a short positive time-out does not become 0, which curl reads as "use the
// default": 0.0004 s gives 1 ms.
long millis(double seconds) {
  return static_cast<long>(std::ceil(seconds * 1000.0));
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
  // curl's global set-up is per process, so all clients share this flag.
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  engine_.addHook(Phase::NetworkPump, [this] { pump(); });
}

HttpClient::~HttpClient() {
  // Handles must leave the multi handle before it is cleaned up. Outcomes still queued then find
  // their request done and return before touching this client.
  for (auto& request : live_) {
    detach(*request);
    request->drop("Request aborted");
  }
  live_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, double timeout,
                                             HttpRequest::Callback onDone) {
  return start(HttpMethod::Get, std::move(url), timeout, std::move(onDone));
}

std::shared_ptr<HttpRequest> HttpClient::head(std::string url, double timeout,
                                              HttpRequest::Callback onDone) {
  return start(HttpMethod::Head, std::move(url), timeout, std::move(onDone));
}

std::shared_ptr<HttpRequest> HttpClient::start(HttpMethod method, std::string url, double timeout,
                                               HttpRequest::Callback onDone) {
  std::shared_ptr<HttpRequest> request(
      new HttpRequest(method, std::move(url), timeout, std::move(onDone)));
  CURL* easy = curl_easy_init();
  if (!easy) {
    // Still ends at the next frame, like every other failure.
    request->client_ = this;
    // Tracked like a running request, so pending() counts it and abort() can release it before the
    // task runs.
    live_.push_back(request);
    engine_.mainThread().post([this, request] {
      if (request->isDone()) return;
      release(*request);
      request->finish(HttpResult::ConnectionError, 0, "out of transfer handles");
    });
    return request;
  }
  HttpRequest& r = *request;
  r.errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
  // curl copies the address, so the temporary string may die here.
  curl_easy_setopt(easy, CURLOPT_URL, mapped(r.url_).c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
  // curl keeps this pointer, so errorBuffer_ must not be resized until detach.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorBuffer_.data());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl can decode
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, millis(settings_.connectTimeout)));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // At least 1, since 0 would switch the stall check off.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                   std::max(1L, static_cast<long>(std::ceil(settings_.stallTimeout))));
  if (r.timeout_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, millis(r.timeout_)));
  if (method == HttpMethod::Head) {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r.body_);
  }
  // Adding does no I/O: the transfer starts at the next pump.
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  r.easy_ = easy;
  r.client_ = this;
  live_.push_back(request);
  return request;
}

std::string HttpClient::mapped(const std::string& url) const {
  // The first matching entry wins, so a longer prefix must stand before a shorter one that it
  // begins with. With "ab" mapped to "x", "abc" becomes "xc". An empty prefix would match every
  // address and is skipped.
  for (const auto& [from, to] : settings_.addressMap)
    if (!from.empty() && url.compare(0, from.size(), from) == 0)
      return to + url.substr(from.size());
  return url;
}

void HttpClient::pump() {
  if (live_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::pair<HttpRequest*, Outcome>> ended;
  while (true) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      HttpRequest* raw = nullptr;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      if (!raw) continue;
      // The code, status and error text are read before detach, which frees the handle and with it
      // curl's message.
      Outcome outcome = classify(code, status, raw->errorBuffer_);
      detach(*raw);
      if (outcome.badAddress)
        engine_.console().warning("HTTP: cannot request '" + raw->url_ + "': " + outcome.error);
      ended.emplace_back(raw, std::move(outcome));
    }
    // Without lockstep one pass is enough and the rest waits for the next frame.
    if (!settings_.lockstep || running == 0) break;
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);  // curl's own time-outs bound the wait
  }
  // In lockstep the order is the order of the requests, not of their ends.
  if (settings_.lockstep) {
    std::vector<std::pair<HttpRequest*, Outcome>> ordered;
    for (const auto& request : live_)
      for (auto& e : ended)
        if (e.first == request.get()) ordered.push_back(std::move(e));
    ended = std::move(ordered);
  }
  for (auto& [raw, outcome] : ended) {
    // Finds the shared pointer behind raw, so that the posted task owns the request and it
    // outlives its removal from live_.
    auto it =
        std::find_if(live_.begin(), live_.end(), [raw = raw](auto& p) { return p.get() == raw; });
    if (it == live_.end()) continue;
    // Applied from the queue, in the same frame: an abort before then still wins.
    engine_.mainThread().post([this, request = *it, outcome = std::move(outcome)]() mutable {
      if (request->isDone()) return;
      // Released before finish, so the callback sees a pending() that no longer counts this
      // request.
      release(*request);
      request->finish(outcome.result, outcome.code, std::move(outcome.error));
    });
  }
}

void HttpClient::detach(HttpRequest& request) {
  if (!request.easy_) return;
  auto* easy = static_cast<CURL*>(request.easy_);
  // curl wants a handle out of the multi handle before it is freed. Clearing easy_ afterwards
  // makes a second detach harmless.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  request.easy_ = nullptr;
}

// Hands the client's reference to the caller, who thereby decides when the request may die.
// Erasing keeps the others in request order, which lockstep relies on.
std::shared_ptr<HttpRequest> HttpClient::release(HttpRequest& request) {
  std::shared_ptr<HttpRequest> kept;
  auto it =
      std::find_if(live_.begin(), live_.end(), [&request](auto& p) { return p.get() == &request; });
  if (it != live_.end()) {
    kept = std::move(*it);
    live_.erase(it);
  }
  request.client_ = nullptr;
  return kept;
}

}  // namespace engine
