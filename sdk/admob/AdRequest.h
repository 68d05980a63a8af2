#pragma once
// An ad request: text extras sent to the ad server, in the order they were added.
#include <string>
#include <utility>
#include <vector>

namespace sdk::admob {

class AdRequest {
 public:
  using Extra = std::pair<std::string, std::string>;

  // Adds an extra; a key added again keeps its place and takes the new value.
  AdRequest& addExtra(std::string key, std::string value) {
    for (auto& e : extras_)
      if (e.first == key) {
        e.second = std::move(value);
        return *this;
      }
    extras_.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  const std::vector<Extra>& extras() const { return extras_; }  // in the order added

 private:
  std::vector<Extra> extras_;
};

}  // namespace sdk::admob
