#pragma once
// What the analytics stand-in let out, against what was sent to it.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace engine::testing {

// Every event and user property sent went out exactly as it was sent, call for call:
// nothing dropped, cut or marked by the service's collection rules. The calls checked.
inline std::vector<Json> expectEverySentAnalyticsCallWentOutWhole(World& w) {
  std::vector<Json> sent;
  const auto& recorder = w.engine().service<sdk::firebase::FirebaseSimulator>().recorder();
  for (const char* operation : {"analytics.logEvent", "analytics.setUserProperty"})
    for (const auto& call : recorder.calls(operation)) sent.push_back(call.args);
  auto lines = readJsonLines(w.dataDir() / "analytics.jsonl");
  for (auto& line : lines) line.erase("time");
  // Events first, then user properties, each in the order sent.
  std::stable_partition(lines.begin(), lines.end(),
                        [](const Json& line) { return line.contains("event"); });
  EXPECT_EQ(lines.size(), sent.size());
  for (std::size_t i = 0; i < std::min(lines.size(), sent.size()); ++i)
    EXPECT_EQ(lines[i], sent[i]) << "line " << i + 1;
  return sent;
}

}  // namespace engine::testing
