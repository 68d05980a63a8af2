#pragma once
// Details of one load failure kept by a network adapter.
#include <string>

namespace game {

struct AdLoadFailedData {
  std::string ErrorDomain;
  std::string ErrorCode;     // the network's code as decimal text
  std::string ErrorMessage;  // cut to 90 units (Advertisements::ConvertErrorMessage)
  std::string ErrorResponse;
  std::string InternetStatus;
};

}  // namespace game
