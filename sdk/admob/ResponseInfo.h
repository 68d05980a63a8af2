#pragma once
// What the ad server answered: which mediated ad source served the ad.
#include <optional>
#include <string>

#include "engine/json/JsonFwd.h"

namespace sdk::admob {

struct AdapterResponseInfo {
  std::string adSourceName;      // e.g. "AdMob Network"
  std::string adapterClassName;  // the mediation adapter that served it
};

struct ResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;                         // empty when nothing was served
  std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;  // none when nothing was served

  std::string toString() const;  // the description, as JSON text
  engine::Json toJson() const;   // the same, as a document
};

}  // namespace sdk::admob
