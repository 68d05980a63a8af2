/*
 * Runs the resource loader against real files in a temporary folder. A table checks the textual
 * path rule on its own; the other tests boot an engine on root/assets and read texts and JSON
 * records through its Resources service. A failed load should give no value and one captured
 * console line, so the console is cleared between such cases. Records are shared within one
 * engine, and booting again gives a test fresh ones.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "support/World.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::Resources;

// The stream is a temporary, so the file is flushed and closed before the function returns. Binary
// mode keeps "\r\n" as written.
void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// An engine on its own assets folder: root/assets, with root/outside.txt beside it.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : root_(engine::testing::makeTempDir("se-res")) {
    assets_ = root_ / "assets";
    fs::create_directories(assets_);
    // This file really exists, so a load that gives nothing was refused and did not merely miss.
    writeFile(root_ / "outside.txt", "secret");
    boot();
  }
  ~ResourcesTest() override {
    engine_.reset();
    fs::remove_all(root_);
  }

  void boot() {
    // Drops the old engine first. The assignment below alone would build the new engine while the
    // old one was still alive.
    engine_.reset();
    engine::EngineOptions o;
    o.dataDir = (root_ / "data").string();
    o.assetsDir = assets_.string();
    engine_ = std::make_unique<engine::Engine>(o);
    engine_->console().setCapture(true);
  }
  Resources& resources() { return engine_->service<Resources>(); }
  engine::Console& console() { return engine_->console(); }

  fs::path root_;
  fs::path assets_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST(ResourcePath, Normalises) {
  struct Row {
    std::string in;
    std::optional<std::string> out;
  };
  // Both slashes separate, and ".." removes the part before it. A path is refused when ".." climbs
  // above the start, as in "a/../../x", or when nothing remains, as in "a/..". Dots inside a name,
  // as in "..a", are ordinary. The last row passes its length because a plain literal would stop
  // at the null and become the valid path "a".
  const std::vector<Row> rows = {
      {"a.txt", "a.txt"},
      {"Sprites\\Item\\coin", "Sprites/Item/coin"},
      {"./a//b/./c.txt", "a/b/c.txt"},
      {"a/x/../b.txt", "a/b.txt"},
      {"a/b/", "a/b"},
      {"..a/b..", "..a/b.."},
      {"", std::nullopt},
      {".", std::nullopt},
      {"a/..", std::nullopt},
      {"../x", std::nullopt},
      {"a/../../x", std::nullopt},
      {"a\\..\\..\\x", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"\\\\server\\share\\x", std::nullopt},
      {"C:\\x", std::nullopt},
      {"c:/x", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(engine::normaliseResourcePath(row.in), row.out) << row.in;
}

TEST_F(ResourcesTest, LoadsTextInsideTheFolder) {
  writeFile(assets_ / "texts" / "a.txt", "line 1\r\nline 2\n");
  // A link is acceptable as long as its target lies inside the assets folder.
  fs::create_symlink(assets_ / "texts" / "a.txt", assets_ / "alias.txt");
  EXPECT_EQ(resources().loadText("texts\\a.txt"), "line 1\r\nline 2\n");
  EXPECT_EQ(resources().loadText("./texts/../texts/a.txt"), "line 1\r\nline 2\n");
  EXPECT_EQ(resources().loadText("alias.txt"), "line 1\r\nline 2\n");
  EXPECT_TRUE(console().lines().empty());
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheFolder) {
  fs::create_symlink(root_ / "outside.txt", assets_ / "link.txt");
  // "up" leads to the parent of assets, so "up/outside.txt" looks harmless as text and is only
  // caught by following the link.
  fs::create_directory_symlink(root_, assets_ / "up");
  const std::vector<std::string> refused = {
      "../outside.txt",
      "texts/../../outside.txt",
      "..\\outside.txt",
      (root_ / "outside.txt").string(),
      "link.txt",
      "up/outside.txt",
      "up/assets/../outside.txt",
  };
  for (const auto& path : refused) {
    console().clear();
    EXPECT_EQ(resources().loadText(path), std::nullopt) << path;
    EXPECT_EQ(console().count(engine::LogLevel::Error, "refused"), 1) << path;
    EXPECT_EQ(console().lines().size(), 1u) << path;
  }
}

TEST_F(ResourcesTest, AbsentTextGivesNoneWithOneLine) {
  fs::create_directories(assets_ / "folder");
  // A plain file, so "file/below" asks for something beneath a path that is no folder.
  writeFile(assets_ / "file", "x");
  for (std::string path : {"missing.txt", "folder", "file/below"}) {
    console().clear();
    EXPECT_EQ(resources().loadText(path), std::nullopt) << path;
    EXPECT_EQ(console().lines().size(), 1u) << path;
    EXPECT_EQ(console().count(path), 1) << path;
  }
}

struct Settings {
  int level = 1;
  std::string name = "none";
  float speed = 2.5f;
  std::vector<std::string> ids;
  // Counts parses, which shows whether a record came from the file or was shared. It is static and
  // outlives an engine, so the test sets it to 0 first.
  static inline int made = 0;

  static Settings fromJson(const Json& json) {
    ++made;
    Settings s;
    // The current value serves as the fallback, so a missing member keeps its default.
    s.level = engine::asInt(engine::member(json, "level"), s.level);
    s.name = engine::asString(engine::member(json, "name"), s.name);
    s.speed = engine::asFloat(engine::member(json, "speed"), s.speed);
    if (const Json* ids = engine::member(json, "ids"))
      for (const auto& id : *ids) s.ids.push_back(engine::asString(id));
    return s;
  }
};

// A second record type, used to ask for a name that is already loaded as Settings.
struct Other {
  static Other fromJson(const Json&) { return {}; }
};

// Reads with the throwing accessor: a missing member must not escape as an exception.
struct Strict {
  int level = 0;
  static Strict fromJson(const Json& json) { return {json.at("level").get<int>()}; }
};

TEST_F(ResourcesTest, DataAssetIsOneSharedMutableRecordPerNamePerEngine) {
  writeFile(assets_ / "data" / "Settings.json",
            R"({"level": 7, "name": "eggs", "ids": ["a", "b"], "unknown": true})");
  Settings::made = 0;
  Settings* first = resources().dataAsset<Settings>("Settings");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->level, 7);
  EXPECT_EQ(first->name, "eggs");
  // The file has no "speed", so the default stays, and its "unknown" member does no harm.
  EXPECT_FLOAT_EQ(first->speed, 2.5f);
  EXPECT_EQ(first->ids, (std::vector<std::string>{"a", "b"}));

  // Written through the shared pointer, so the later calls must see 9 and not the file's 7.
  first->level = 9;
  EXPECT_EQ(resources().dataAsset<Settings>("Settings"), first);
  EXPECT_EQ(resources().dataAsset<Settings>("Settings")->level, 9);
  EXPECT_EQ(Settings::made, 1);

  // The same name as another record type is refused; the shared record stays.
  EXPECT_EQ(resources().dataAsset<Other>("Settings"), nullptr);
  EXPECT_EQ(console().count(engine::LogLevel::Error, "Settings"), 1);
  EXPECT_EQ(resources().dataAsset<Settings>("Settings")->level, 9);

  // A new engine reads the file again.
  boot();
  // The 9 lived only in the old engine's record and was not written back to the file.
  EXPECT_EQ(resources().dataAsset<Settings>("Settings")->level, 7);
  EXPECT_EQ(Settings::made, 2);
}

TEST_F(ResourcesTest, AbsentOrUnreadableDataAssetGivesNullWithOneLineOnce) {
  writeFile(assets_ / "data" / "Broken.json", R"({"level": 7,)");
  writeFile(assets_ / "data" / "Strict.json", R"({"name": "no level"})");
  // Valid JSON that exists, but one level above the data folder, so "../Escaped" must fail because
  // of its name and not its content.
  writeFile(assets_ / "Escaped.json", R"({"level": 7})");
  fs::create_directories(assets_ / "data" / "Folder.json");
  for (std::string name : {"Missing", "Broken", "Strict", "Folder", "../Escaped"}) {
    SCOPED_TRACE(name);
    console().clear();
    // Three requests and one line: a failure is reported on the first request and repeats stay
    // silent.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(resources().dataAsset<Strict>(name), nullptr);
    }
    EXPECT_EQ(console().lines().size(), 1u);
    EXPECT_EQ(console().count(name), 1);
  }
  // Asked for quietly, an absent asset writes nothing; a broken one still does.
  console().clear();
  EXPECT_EQ(resources().dataAsset<Strict>("Unlisted", Resources::IfAbsent::Quiet), nullptr);
  EXPECT_TRUE(console().lines().empty());
  writeFile(assets_ / "data" / "Broken2.json", "{");
  EXPECT_EQ(resources().dataAsset<Strict>("Broken2", Resources::IfAbsent::Quiet), nullptr);
  EXPECT_EQ(console().count("Broken2"), 1);
}

}  // namespace
