// Ten passes of the program on one seed, twice: the same run; another seed, another run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "PlaySession.h"

namespace proofs {
namespace {

// What the runs keep: the store (the save document among its keys) and the analytics and
// attribution lines. The device clock is the wall clock's: the keys and fields that carry it
// are left out.
struct Kept {
  std::map<std::string, std::string> store;
  std::vector<std::string> analytics, attribution;
};

// Keys stamped with the wall clock when they are written.
const std::set<std::string> kWallClockKeys = {"RealTimeOnline", "TimeLastOnline"};

Kept keptIn(const std::string& dataDir) {
  Kept k;
  k.store = storeContents(dataDir);
  for (const auto& key : kWallClockKeys) k.store.erase(key);
  k.analytics = linesOf(readFile(dataDir + "/analytics.jsonl"));
  k.attribution = linesOf(readFile(dataDir + "/attribution.jsonl"));
  return k;
}

TEST(Determinism, TenPassesOnOneSeedTwiceAreTheSameRun) {
  TempFolder f("se-determinism");
  const std::vector<std::string> ten = {"--eggs", "10"};
  auto args = [&](const char* data, const char* seed) {
    std::vector<std::string> a = {"--data", f / data, "--seed", seed};
    a.insert(a.end(), ten.begin(), ten.end());
    return a;
  };
  const Program first = startProgram(args("a", "1"), f / "a.log");
  const Program second = startProgram(args("b", "1"), f / "b.log");
  const Program other = startProgram(args("c", "2"), f / "c.log");
  ASSERT_EQ(waitProgram(first), 0) << readFile(f / "a.log");
  ASSERT_EQ(waitProgram(second), 0) << readFile(f / "b.log");
  ASSERT_EQ(waitProgram(other), 0) << readFile(f / "c.log");
  const Kept a = keptIn(f / "a"), b = keptIn(f / "b"), c = keptIn(f / "c");
  ASSERT_TRUE(a.store.count("DataSave"));
  EXPECT_EQ(a.store.at("DataSave"), b.store.at("DataSave"));
  EXPECT_EQ(a.store, b.store);
  EXPECT_GT(a.analytics.size(), 100u);
  EXPECT_EQ(a.analytics, b.analytics);
  EXPECT_GT(a.attribution.size(), 10u);
  EXPECT_EQ(a.attribution, b.attribution);
  EXPECT_EQ(linesOf(readFile(f / "a.log"), "] pass "), linesOf(readFile(f / "b.log"), "] pass "));
  EXPECT_NE(a.store.at("DataSave"), c.store.at("DataSave"));
  EXPECT_NE(a.analytics, c.analytics);
}

}  // namespace
}  // namespace proofs
