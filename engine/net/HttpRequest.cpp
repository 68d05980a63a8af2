/*
 * Holds the state of one request and ends it in one of two ways: finish records an outcome and
 * runs the callback, drop records a connection error and discards it. Both set result_ to
 * something other than InProgress, and the guards on isDone() let only the first ending count.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

#include "engine/net/HttpClient.h"

namespace engine {

const char* toString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress:
      return "InProgress";
    case HttpResult::Success:
      return "Success";
    case HttpResult::ConnectionError:
      return "ConnectionError";
    case HttpResult::ProtocolError:
      return "ProtocolError";
    case HttpResult::DataProcessingError:
      return "DataProcessingError";
    case HttpResult::Timeout:
      return "Timeout";
  }
  return "InProgress";
}

HttpRequest::HttpRequest(HttpMethod method, std::string url, double timeout, Callback onDone)
    : method_(method),
      url_(std::move(url)),
      timeout_(timeout > 0 ? timeout : 0),
      onDone_(std::move(onDone)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::abort() {
  if (isDone()) return;
  // Keeps this alive until we return: the client may hold the last reference.
  std::shared_ptr<HttpRequest> keep;
  if (client_) {
    // detach must come before release, which clears client_.
    client_->detach(*this);
    keep = client_->release(*this);
  }
  drop("Request aborted");
}

void HttpRequest::finish(HttpResult result, long code, std::string error) {
  result_ = result;
  responseCode_ = code;
  error_ = std::move(error);
  client_ = nullptr;
  // Moved to a local so that the callback runs at most once and its captures are freed on return.
  // The fields are set earlier because it reads them.
  auto onDone = std::move(onDone_);
  onDone_ = nullptr;
  if (onDone) onDone(*this);
}

void HttpRequest::drop(std::string error) {
  result_ = HttpResult::ConnectionError;
  error_ = std::move(error);
  client_ = nullptr;
  onDone_ = nullptr;
}

}  // namespace engine
