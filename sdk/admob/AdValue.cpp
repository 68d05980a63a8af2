/*
 * Turns a paid impression's precision into its fixed text, and gives "Unknown" for a value outside
 * the enumeration as well.
 */
#include "sdk/admob/AdValue.h"

namespace sdk::admob {

const char* precisionName(PrecisionType precision) {
  switch (precision) {
    case PrecisionType::Unknown:
      return "Unknown";
    case PrecisionType::Estimated:
      return "Estimated";
    case PrecisionType::PublisherProvided:
      return "PublisherProvided";
    case PrecisionType::Precise:
      return "Precise";
  }
  return "Unknown";
}

}  // namespace sdk::admob
