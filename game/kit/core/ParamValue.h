#pragma once
// One value of an analytics parameter map: a text, an integer, a decimal, a truth
// value, or none (an attribution sink then leaves the parameter out).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class ParamValue {
 public:
  ParamValue() = default;  // none
  ParamValue(std::nullptr_t) {}
  ParamValue(std::string text) : v_(std::move(text)) {}
  ParamValue(std::string_view text) : v_(std::string(text)) {}
  ParamValue(const std::optional<std::string>& text) {
    if (text) v_ = *text;
  }
  ParamValue(const char* text) {
    if (text) v_ = std::string(text);
  }
  ParamValue(int n) : v_(std::int64_t{n}) {}
  ParamValue(std::int64_t n) : v_(n) {}
  ParamValue(double d) : v_(d) {}
  ParamValue(bool b) : v_(b) {}

  bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
  // The value as attribution gets it: numbers with '.' and no grouping, truth values as
  // "True" / "False"; "" for none.
  std::string text() const;
  // Calls `f` with the held std::monostate, std::string, std::int64_t, double or bool.
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit(std::forward<F>(f), v_);
  }

 private:
  std::variant<std::monostate, std::string, std::int64_t, double, bool> v_;
};

// Parameters in the order the caller filled them.
using ParamMap = std::vector<std::pair<std::string, ParamValue>>;

}  // namespace game
