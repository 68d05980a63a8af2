// The program run as its main runs it, its console printed into a file.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace {

struct Printed {
  int code = -1;
  std::vector<std::string> lines;

  bool has(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  const std::string* find(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return &line;
    return nullptr;
  }
};

Printed run(const app::Options& options, std::function<void(engine::Engine&)> probe = {}) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  app::ProgramRun how;
  how.console = file;
  how.afterFrame = std::move(probe);
  Printed out;
  out.code = app::runProgram(options, how);
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
  std::fclose(file);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.lines.push_back(line);
  return out;
}

app::Options optionsOn(const std::filesystem::path& dir, double seconds) {
  app::Options o;
  o.dataDir = dir.string();
  o.seconds = seconds;
  return o;
}

std::size_t characters(const std::string& line) {
  std::size_t n = 0;
  for (unsigned char c : line) n += (c & 0xc0) != 0x80;
  return n;
}

// The unscaled time of the line "surprise-eggs: scene NAME active at S s".
double activeAt(const Printed& p, const std::string& scene) {
  const std::string key = "surprise-eggs: scene " + scene + " active at ";
  const std::string* line = p.find(key);
  return line ? std::stod(line->substr(line->find(key) + key.size())) : -1;
}

// Files of this process still open under `dir`.
std::vector<std::string> openFilesUnder(const std::filesystem::path& dir) {
  std::vector<std::string> open;
  const std::string prefix = std::filesystem::canonical(dir).string() + "/";
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(fd.path(), ec).string();
    if (!ec && target.rfind(prefix, 0) == 0) open.push_back(target);
  }
  return open;
}

// The unscaled time of the last analytics event `name` in the data folder.
double eventAt(const std::filesystem::path& dir, const std::string& name) {
  double at = -1;
  for (const auto& line : engine::testing::readJsonLines(dir / "analytics.jsonl"))
    if (line.value("event", "") == name) at = line["time"].get<double>();
  return at;
}

// A normal run prints a short account: no SDK records (those go to sdk.jsonl), no colour
// tags when the console is a file, no line over 200 characters, and when each scene became
// active. A first launch waits for the consent form (game time held); a later one shows an
// app-open ad at the gate, so its home view comes later. The README tells these times.
TEST(Program, ANormalRunPrintsAShortAccountOnTheFirstAndALaterLaunch) {
  const auto dir = engine::testing::makeTempDir("program-run");
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    const Printed p = run(optionsOn(dir, 15));
    EXPECT_EQ(p.code, 0);
    EXPECT_LT(p.lines.size(), 40u);
    for (const auto& line : p.lines) {
      EXPECT_LE(characters(line), 200u) << line;
      EXPECT_EQ(line.find("[sdk]"), std::string::npos) << line;
      EXPECT_EQ(line.find("<color="), std::string::npos) << line;
      EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
      EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
    }
    EXPECT_TRUE(p.has("[info] [Common] Initialize Helper"));
    EXPECT_EQ(activeAt(p, "LoadingScene"), 0);
    EXPECT_TRUE(p.has("[info] showAppOpenAds"));
    EXPECT_TRUE(p.has("[info] surprise-eggs: quit after 900 frames (15.00 s)"));
    const double gameplay = activeAt(p, "Gameplay"), home = eventAt(dir, "home_view");
    if (launch == 1) {
      EXPECT_TRUE(p.has("[info] checkAppOpenAds loading false"));
      EXPECT_TRUE(p.has("[info] ==========> GDPR CONSENT"));
      EXPECT_GT(gameplay, 9.0);
      EXPECT_LT(gameplay, 9.5);
      EXPECT_LT(home, 10);
    } else {
      EXPECT_TRUE(p.has("[info] checkAppOpenAds loading true"));
      EXPECT_GT(gameplay, 9.5);
      EXPECT_LT(gameplay, 10.2);
      EXPECT_GT(home, 10);
      EXPECT_LT(home, 11);
    }
    EXPECT_GT(home, gameplay);
  }
  // The stand-ins' records went to sdk.jsonl.
  std::set<std::string> calls;
  for (const auto& line : engine::testing::readJsonLines(dir / "sdk.jsonl"))
    if (line.contains("call")) calls.insert(line["call"].get<std::string>());
  EXPECT_TRUE(calls.count("admob.initialize"));
  EXPECT_TRUE(calls.count("max.initializeSdk"));
  EXPECT_TRUE(calls.count("firebase.analytics.logEvent"));

  // --verbose prints them too, whole.
  app::Options verbose = optionsOn(dir, 3);
  verbose.verbose = true;
  const Printed p = run(verbose);
  EXPECT_EQ(p.code, 0);
  EXPECT_TRUE(p.has("[info] [sdk] firebase.remoteConfig.setDefaultsAsync {\"defaults\":{"));
  const std::string* defaults = p.find("setDefaultsAsync");
  ASSERT_NE(defaults, nullptr);
  EXPECT_GT(characters(*defaults), 200u);
  std::filesystem::remove_all(dir);
}

// Without --seconds the program runs until SIGINT or SIGTERM, then quits cleanly: exit 0,
// the save store committed, the JSON-lines files whole and closed.
TEST(Program, SigintAndSigtermQuitCleanly) {
  for (int signal : {SIGINT, SIGTERM}) {
    const char* name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    SCOPED_TRACE(name);
    const auto dir = engine::testing::makeTempDir("program-signal");
    std::int64_t raisedAt = 0;
    const Printed p = run(optionsOn(dir, 0), [&](engine::Engine& engine) {
      if (raisedAt || engine.time().realTime < 7) return;
      raisedAt = engine.time().frameCount;
      engine.service<engine::KeyValueStore>().setString("probe", "pending");  // not committed
      std::raise(signal);
    });
    ASSERT_GT(raisedAt, 0);
    EXPECT_EQ(p.code, 0);
    EXPECT_TRUE(p.has(std::string("[info] surprise-eggs: ") + name + " received; quitting"));
    // At the end of the frame it came in.
    EXPECT_TRUE(p.has("[info] surprise-eggs: quit after " + std::to_string(raisedAt) + " frames"));
    EXPECT_EQ(openFilesUnder(dir), std::vector<std::string>{});
    for (const char* file : {"analytics.jsonl", "attribution.jsonl", "sdk.jsonl"})
      EXPECT_FALSE(engine::testing::readJsonLines(dir / file).empty()) << file;
    {
      engine::KeyValueStore store((dir / "prefs.sqlite").string());
      EXPECT_EQ(store.getString("probe"), "pending");
    }
    std::filesystem::remove_all(dir);
  }
}

TEST(Program, AnUnknownSceneExitsWithTwoBeforeMakingTheDataFolder) {
  const auto parent = engine::testing::makeTempDir("program-scene");
  app::Options o = optionsOn(parent / "data", 1);
  o.scene = "NoSuchScene";
  const Printed p = run(o);
  EXPECT_EQ(p.code, 2);
  EXPECT_TRUE(
      p.has("surprise-eggs: no scene named NoSuchScene; scenes: LoadingScene, Gameplay, "
            "RunBattle, AdSample"));
  EXPECT_FALSE(std::filesystem::exists(parent / "data"));
  std::filesystem::remove_all(parent);
}

// A first launch holds game time while the consent form waits; frames still come every
// second of unscaled time.
TEST(Program, FramesComeWhileTheConsentFormHoldsGameTime) {
  const auto dir = engine::testing::makeTempDir("program-frames");
  app::Options o = optionsOn(dir / "data", 5);
  o.framesDir = (dir / "frames").string();
  o.screenWidth = 54, o.screenHeight = 96;
  double lag = 0;
  const Printed p = run(
      o, [&](engine::Engine& engine) { lag = engine.time().realTime - engine.time().gameTime; });
  EXPECT_EQ(p.code, 0);
  EXPECT_GT(lag, 1);  // game time stood still for a while
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir / "frames"))
    names.insert(e.path().filename());
  EXPECT_EQ(names,
            (std::set<std::string>{"frame-000060.png", "frame-000120.png", "frame-000180.png",
                                   "frame-000240.png", "frame-000300.png"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
