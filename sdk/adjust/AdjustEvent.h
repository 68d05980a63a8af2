#pragma once
// One Adjust event: its event token and partner parameters, in the order added.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk::adjust {

class AdjustEvent {
 public:
  explicit AdjustEvent(std::string eventToken) : token_(std::move(eventToken)) {}

  // A repeated key replaces its value in place; an empty key is refused with one warning.
  void addPartnerParameter(std::string_view key, std::string_view value);

  const std::string& eventToken() const { return token_; }
  const std::vector<std::pair<std::string, std::string>>& partnerParameters() const {
    return partner_;
  }

 private:
  std::string token_;
  std::vector<std::pair<std::string, std::string>> partner_;
};

}  // namespace sdk::adjust
