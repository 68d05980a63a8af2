/*
 * Writes errors as JSON text; toString is not virtual, so a LoadAdError called through an AdError
 * reference leaves out its response information.
 */
#include "sdk/admob/AdError.h"

#include "engine/json/Json.h"

namespace sdk::admob {

std::string AdError::toString() const {
  // Cause is the text "null", not a JSON null.
  return engine::dump(
      {{"Code", code}, {"Message", message}, {"Domain", domain}, {"Cause", "null"}});
}

std::string LoadAdError::toString() const {
  return engine::dump({{"Code", code},
                       {"Message", message},
                       {"Domain", domain},
                       {"Cause", "null"},
                       {"Response Info", responseInfo.toJson()}});
}

}  // namespace sdk::admob
