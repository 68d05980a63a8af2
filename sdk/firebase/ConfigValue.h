#pragma once
// One Remote Config value: text underneath, read as the caller asks.
//
// Accepted texts (surrounding ASCII white space is ignored by the number and boolean reads):
//   long     an optional sign and decimal digits that fit 64 bits ("2.5", "1e3", "" fail)
//   double   a finite decimal number, '.' as the decimal mark, optional exponent and sign
//   boolean  true: "1" "true" "t" "yes" "y" "on";  false: "0" "false" "f" "no" "n" "off";
//            in any letter case; every other text fails
// A static value (the key has neither a default nor a remote value) reads as "", 0, 0.0
// and false without failing.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonFwd.h"

namespace sdk::firebase {

enum class ValueSource { Static, Default, Remote };
const char* valueSourceName(ValueSource source);  // "Static", "Default", "Remote"

class ConfigValue {
 public:
  ConfigValue() = default;  // a static value
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& stringValue() const { return text_; }  // the text as it is
  std::optional<std::int64_t> longValue() const;            // none: not an integer
  std::optional<double> doubleValue() const;                // none: not a number
  std::optional<bool> booleanValue() const;                 // none: not an accepted word
  ValueSource source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::Static;
};

// The text Remote Config keeps for a JSON value: strings as they are, numbers and
// booleans as their JSON text, objects and arrays as compact JSON; none for null.
std::optional<std::string> configText(const engine::Json& value);

}  // namespace sdk::firebase
