#pragma once
// One Adjust ad revenue record: the source SDK ("admob_sdk", "applovin_max_sdk", ...),
// the revenue with its currency, and the network, unit and placement that earned it.
#include <optional>
#include <string>
#include <utility>

namespace sdk::adjust {

class AdjustAdRevenue {
 public:
  explicit AdjustAdRevenue(std::string source) : source_(std::move(source)) {}

  void setRevenue(double amount, std::string currency) {
    revenue_ = amount;
    currency_ = std::move(currency);
  }
  void setAdRevenueNetwork(std::string network) { network_ = std::move(network); }
  void setAdRevenueUnit(std::string unit) { unit_ = std::move(unit); }
  void setAdRevenuePlacement(std::string placement) { placement_ = std::move(placement); }

  const std::string& source() const { return source_; }
  std::optional<double> revenue() const { return revenue_; }  // none until set
  const std::string& currency() const { return currency_; }
  const std::string& adRevenueNetwork() const { return network_; }
  const std::string& adRevenueUnit() const { return unit_; }
  const std::string& adRevenuePlacement() const { return placement_; }

 private:
  std::string source_;
  std::optional<double> revenue_;
  std::string currency_, network_, unit_, placement_;
};

}  // namespace sdk::adjust
