#pragma once
// Reading a simulator's settings, and its seeded draws. A bad member keeps its
// default with one console warning naming the service and the member.
#include <string>

#include "engine/json/JsonFwd.h"

namespace sdk {

class SettingsReader {
 public:
  explicit SettingsReader(std::string service) : service_(std::move(service)) {}

  // A number in [0, 1].
  void rate(const engine::Json& obj, const char* key, const std::string& where, double& out) const;
  // A number, or [min, max], neither below 0.
  void range(const engine::Json& obj, const char* key, const std::string& where, double& min,
             double& max) const;
  // {"code": integer, "message": text}
  void error(const engine::Json& obj, const char* key, const std::string& where, int& code,
             std::string& message) const;
  void bad(const std::string& where, const char* expected) const;

 private:
  std::string service_;
};

// Draws from the engine's random source only when the outcome is open.
bool chance(double rate);                // true with probability `rate`
double between(double min, double max);  // uniform in [min, max]

}  // namespace sdk
