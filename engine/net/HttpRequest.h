#pragma once
// One HTTP request, shared between its caller and the client that runs it. Made by
// HttpClient::get / head; the transfer starts at step 1 of the next frame and its
// outcome becomes visible at step 1 of the frame in which it ends, never inside a call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class HttpClient;

enum class HttpResult : std::uint8_t {
  InProgress,           // not ended yet
  Success,              // an answer with a status below 400
  ConnectionError,      // no answer: refused, unresolved, closed, bad address, aborted
  ProtocolError,        // an answer with a status of 400 or more (code and body kept)
  DataProcessingError,  // an answer whose body could not be decoded
  Timeout,              // the request's own time-out, the connect time-out or a stalled transfer
};

enum class HttpMethod : std::uint8_t { Get, Head };

const char* toString(HttpResult result);

class HttpRequest {
 public:
  // Runs once on the main thread when the request ends by itself (not after abort).
  using Callback = std::function<void(HttpRequest&)>;

  bool isDone() const { return result_ != HttpResult::InProgress; }  // sequences co_await this
  HttpResult result() const { return result_; }                      // InProgress until done
  long responseCode() const { return responseCode_; }                // 0 when nothing answered
  const std::string& body() const { return body_; }                  // empty for HEAD
  const std::string& error() const { return error_; }                // empty on success
  const std::string& url() const { return url_; }
  HttpMethod method() const { return method_; }
  double timeout() const { return timeout_; }  // seconds; 0 = none of its own

  // Ends the request as a connection error ("Request aborted"); its callback never runs.
  // Does nothing once the request is done.
  void abort();

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

 private:
  friend class HttpClient;
  HttpRequest(HttpMethod method, std::string url, double timeout, Callback onDone);
  void finish(HttpResult result, long code, std::string error);  // runs the callback
  void drop(std::string error);  // ends as a connection error without the callback

  HttpMethod method_;
  std::string url_;
  double timeout_;
  Callback onDone_;
  HttpResult result_ = HttpResult::InProgress;
  long responseCode_ = 0;
  std::string body_;
  std::string error_;

  // Owned by the client while it tracks the request.
  HttpClient* client_ = nullptr;
  void* easy_ = nullptr;
  std::string errorBuffer_;
};

}  // namespace engine
