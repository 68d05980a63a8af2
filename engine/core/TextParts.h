#pragma once
// Splitting and trimming of small texts (dates, lists, stored flags).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The parts between each separator, empty ones included ("a,,b" has three); an empty
// separator gives the whole text as one part.
inline std::vector<std::string_view> splitText(std::string_view s, std::string_view separator) {
  if (separator.empty()) return {s};
  std::vector<std::string_view> parts;
  while (true) {
    auto at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + separator.size());
  }
}
inline std::vector<std::string_view> splitText(std::string_view s, char separator) {
  return splitText(s, std::string_view(&separator, 1));
}

// Without ASCII white space (blank, tab, line breaks, vertical tab, form feed) around.
inline std::string_view trimText(std::string_view s) {
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// A secret as log lines and records show it: its first four characters, then one '*' per
// further character; four or fewer are all '*'.
inline std::string maskSecret(std::string_view secret) {
  if (secret.size() <= 4) return std::string(secret.size(), '*');
  return std::string(secret.substr(0, 4)) + std::string(secret.size() - 4, '*');
}

}  // namespace engine
