#pragma once
// One paid impression, as a network reports it.
#include <string>

namespace game {

struct AdPaidData {
  double DefaultValue = 0;
  double Value = 0;  // revenue in currency units; below 0 when the network does not know it
  double MicroValue = 0;
  std::string CurrencyCode;
  std::string Precision;
  std::string AdUnit;
  std::string Mediation;  // the mediated source
};

}  // namespace game
