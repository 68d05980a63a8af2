#pragma once
// Errors of loads and of full-screen shows.
#include <string>

#include "sdk/admob/ResponseInfo.h"

namespace sdk::admob {

inline constexpr const char* kErrorDomain = "com.google.android.gms.ads";

// A show that failed (full-screen content error codes: 0 internal error, 1 ad reused,
// 2 ad not ready, 3 app not in the foreground).
struct AdError {
  int code = 0;
  std::string domain = kErrorDomain;
  std::string message;

  std::string toString() const;  // the description, as JSON text
};

// A load that failed (load error codes: 0 internal error, 1 invalid request, 2 network
// error, 3 no fill).
struct LoadAdError : AdError {
  ResponseInfo responseInfo;

  std::string toString() const;  // the description with the response information
};

}  // namespace sdk::admob
