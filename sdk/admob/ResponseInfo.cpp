/*
 * Turns one ad response into a JSON document and dumps that same document as text, so the two
 * forms cannot disagree.
 */
#include "sdk/admob/ResponseInfo.h"

#include "engine/json/Json.h"

namespace sdk::admob {

engine::Json ResponseInfo::toJson() const {
  engine::Json j = {{"Response ID", responseId},
                    {"Mediation Adapter Class Name", mediationAdapterClassName}};
  // Both branches write the key, so a reader finds null instead of a missing member.
  if (loadedAdapterResponseInfo)
    j["Loaded Adapter Response"] = {{"Adapter", loadedAdapterResponseInfo->adapterClassName},
                                    {"Ad Source Name", loadedAdapterResponseInfo->adSourceName}};
  else
    j["Loaded Adapter Response"] = nullptr;
  return j;
}

std::string ResponseInfo::toString() const {
  return engine::dump(toJson());
}

}  // namespace sdk::admob
