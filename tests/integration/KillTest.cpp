// The program killed at random moments of play and started again on the same data folder:
// the store stays sound, nothing is counted below zero, snapshots stay pictures, no egg on
// hand is lost or doubled, and play goes on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "PlaySession.h"
#include "engine/json/Json.h"
#include "engine/platform/Base64.h"
#include "engine/render/PngImage.h"

namespace proofs {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 10;
// Console lines before the kill: the boot writes about a hundred, a pass about fifty.
constexpr int kFewestLines = 40, kMostLines = 450;

int lineCount(const std::string& path) {
  const std::string text = readFile(path);
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct Eggs {
  std::vector<std::string> onHand;  // EggIndexId of each egg on hand
  int opened = 0;
};

Eggs eggsIn(const std::map<std::string, std::string>& store) {
  Eggs e;
  auto it = store.find("DataSave");
  if (it == store.end()) return e;
  auto doc = engine::parseJson(it->second, "DataSave");
  if (!doc || !doc->is_object()) return e;
  if (doc->contains("EggSave"))
    for (const auto& egg : (*doc)["EggSave"])
      if (egg.is_object() && egg.contains("EggIndexId"))
        e.onHand.push_back(egg["EggIndexId"].get<std::string>());
  if (doc->contains("EggOpenedCount") && (*doc)["EggOpenedCount"].is_number_integer())
    e.opened = (*doc)["EggOpenedCount"].get<int>();
  return e;
}

TEST(Kill, AtRandomMomentsTheSaveHoldsAndPlayGoesOn) {
  std::uint64_t seed = std::random_device{}();
  if (const char* s = std::getenv("SE_KILL_SEED")) seed = std::strtoull(s, nullptr, 10);
  std::printf("kill seed %llu (SE_KILL_SEED repeats it)\n", static_cast<unsigned long long>(seed));
  RecordProperty("kill_seed", std::to_string(seed));
  std::mt19937_64 draw(seed);
  std::uniform_int_distribution<int> lines(kFewestLines, kMostLines);

  const fs::path dir = engine::testing::makeTempDir("se-kill");
  const std::string data = (dir / "data").string(), log = (dir / "log").string();
  Eggs before;
  for (int k = 0; k < kKills; ++k) {
    const int at = lines(draw);
    SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(at) + " lines");
    const Program p = startProgram(
        {"--data", data, "--seed", std::to_string(seed % 1000 + k), "--eggs", "20"}, log);
    bool ended = false;
    while (lineCount(log) < at && !(ended = ::waitpid(p.pid, nullptr, WNOHANG) == p.pid))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!ended) {
      ::kill(p.pid, SIGKILL);
      EXPECT_EQ(waitProgram(p), 128 + SIGKILL);
    }

    ASSERT_EQ(storeIntegrity(data), "ok");
    const auto store = storeContents(data);
    if (auto cash = store.find("Cash"); cash != store.end())
      EXPECT_GE(std::stoll(cash->second), 0) << "coins";
    for (const auto& [key, value] : store) {
      if (!key.ends_with("_IconDone")) continue;
      auto bytes = engine::base64Decode(value);
      ASSERT_TRUE(bytes) << key;
      EXPECT_TRUE(engine::decodePng(*bytes)) << key;
    }
    const Eggs now = eggsIn(store);
    EXPECT_EQ(std::set<std::string>(now.onHand.begin(), now.onHand.end()).size(), now.onHand.size())
        << "an egg doubled";
    int gone = 0;
    for (const auto& id : before.onHand)
      if (std::find(now.onHand.begin(), now.onHand.end(), id) == now.onHand.end()) ++gone;
    EXPECT_GE(now.opened, before.opened);
    // Each egg gone was opened; the one whose opening the kill cut short is gone too
    // (an opening, once begun, has taken its egg off the hand).
    EXPECT_LE(gone, now.opened - before.opened + 1) << "an egg on hand was lost";
    before = now;
  }
  // Play goes on from what was kept.
  const Program last = startProgram({"--data", data, "--seed", "1", "--eggs", "1"}, log);
  EXPECT_EQ(waitProgram(last), 0) << readFile(log);
  EXPECT_NE(readFile(log).find("] pass 1: "), std::string::npos);
  EXPECT_EQ(storeIntegrity(data), "ok");
  EXPECT_GE(eggsIn(storeContents(data)).opened, before.opened + 1);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace proofs
