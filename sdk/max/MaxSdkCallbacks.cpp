/*
 * Turns error codes into names for logs and gives access to the events owned by the current
 * engine's simulator.
 */
#include "sdk/max/MaxSdkCallbacks.h"

#include "sdk/max/MaxSimulator.h"

namespace sdk::max {

std::string errorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::Unspecified:
      return "Unspecified";
    case ErrorCode::NoFill:
      return "NoFill";
    case ErrorCode::AdLoadFailed:
      return "AdLoadFailed";
    case ErrorCode::AdDisplayFailed:
      return "AdDisplayFailed";
    case ErrorCode::NetworkError:
      return "NetworkError";
    case ErrorCode::NetworkTimeout:
      return "NetworkTimeout";
    case ErrorCode::NoNetwork:
      return "NoNetwork";
    case ErrorCode::FullscreenAdAlreadyShowing:
      return "FullscreenAdAlreadyShowing";
    case ErrorCode::FullscreenAdNotReady:
      return "FullscreenAdNotReady";
  }
  // Codes outside the enumeration keep their number, so a cast 500 gives "500" and the log line
  // still identifies the error.
  return std::to_string(static_cast<int>(code));
}

MaxSdkCallbacks& MaxSdkCallbacks::get() {
  return simulator().callbacks;
}

}  // namespace sdk::max
