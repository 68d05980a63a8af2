#pragma once
// An error of the consent platform (codes: 1 internal error, 2 internet error,
// 3 invalid operation, 4 time out).
#include <string>

namespace sdk::ump {

struct FormError {
  int errorCode = 1;
  std::string message;
};

}  // namespace sdk::ump
