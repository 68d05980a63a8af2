#pragma once
// What one impression paid.
#include <cstdint>
#include <string>

namespace sdk::admob {

enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
const char* precisionName(PrecisionType precision);  // "Unknown", "Estimated", ...

struct AdValue {
  std::int64_t value = 0;  // micros of the currency
  std::string currencyCode = "USD";
  PrecisionType precision = PrecisionType::Unknown;
};

}  // namespace sdk::admob
