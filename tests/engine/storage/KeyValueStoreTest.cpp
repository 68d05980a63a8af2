/*
 * Checks a key-value store kept in an SQLite file: pending changes over committed ones, what
 * survives a kill or a quit, and how damaged or foreign files are handled. Writes go to a pending
 * layer that reads see at once; commit() makes them durable and dropUncommitted() discards them.
 * Most tests reach the store through a World, where relaunch() acts as a kill and restart() as an
 * orderly quit. Others spoil the file before the store first opens it, or run a store in a child
 * process that is killed while it commits.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "support/World.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::testing::World;

// Asks the world's current engine on every call; call it again after relaunch() or restart()
// instead of keeping an earlier reference.
KeyValueStore& store(World& w) {
  return w.engine().service<KeyValueStore>();
}

// Reads in binary mode so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller opens it.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(KeyValueStore, ReadsSeePendingChanges) {
  World w;
  auto& s = store(w);
  s.setInt("a", 1);
  s.setString("b", "one");
  s.commit();

  s.setInt("a", 2);
  s.deleteKey("b");
  s.setString("c", "new");
  EXPECT_EQ(s.getInt("a"), 2);
  EXPECT_FALSE(s.has("b"));
  EXPECT_EQ(s.getString("b", "gone"), "gone");
  EXPECT_EQ(s.getString("c"), "new");

  // Hides committed and pending keys alike, yet a value set afterwards is visible.
  s.deleteAll();
  EXPECT_FALSE(s.has("a"));
  EXPECT_FALSE(s.has("c"));
  s.setInt("d", 4);
  EXPECT_EQ(s.getInt("d"), 4);

  // Drops the pending deleteAll() too, so the values of the last commit come back: a is 1 again,
  // not the pending 2.
  s.dropUncommitted();
  EXPECT_EQ(s.getInt("a"), 1);
  EXPECT_EQ(s.getString("b"), "one");
  EXPECT_FALSE(s.has("c"));
  EXPECT_FALSE(s.has("d"));
}

TEST(KeyValueStore, KillDropsUncommittedQuitCommits) {
  World w;
  store(w).setInt("committed", 1);
  store(w).commit();
  store(w).setInt("pending", 2);
  store(w).deleteKey("committed");
  // A pending delete is lost just like a pending write, so the committed key is still there.
  w.relaunch();
  EXPECT_EQ(store(w).getInt("committed", -1), 1);
  EXPECT_FALSE(store(w).has("pending"));

  store(w).setInt("pending", 2);
  store(w).deleteKey("committed");
  // The same two changes as before the kill, but an orderly quit commits them.
  w.restart();
  EXPECT_EQ(store(w).getInt("pending"), 2);
  EXPECT_FALSE(store(w).has("committed"));
}

TEST(KeyValueStore, CommitsWhenPausedNotWhenResumedOrFocused) {
  World w;
  store(w).setInt("k", 1);
  // Neither resuming nor losing focus may commit, so the kill that follows loses the value.
  w.engine().pause(false);
  w.engine().focus(false);
  w.relaunch();
  EXPECT_FALSE(store(w).has("k"));

  store(w).setInt("k", 1);
  w.engine().pause(true);
  w.relaunch();
  EXPECT_EQ(store(w).getInt("k"), 1);
}

TEST(KeyValueStore, ValuesKeepTheirKindAcrossRelaunch) {
  struct Row {
    const char* key;
    bool isInt;
    int i;
    std::string s;
  };
  // Covers values that a store could easily change: the int limits, text that looks like a number,
  // and text with a zero byte, which needs an explicit length of 3 because a plain literal would
  // stop at the zero. The end marker on the long text would expose a cut.
  const std::vector<Row> rows = {
      {"zero", true, 0, ""},
      {"min", true, INT_MIN, ""},
      {"max", true, INT_MAX, ""},
      {"empty text", false, 0, ""},
      {"numeric text", false, 0, "5"},
      {"text with nul", false, 0, std::string("a\0b", 3)},
      {"unicode", false, 0, "trứng 🥚"},
      {"one megabyte", false, 0, std::string(1 << 20, 'x') + "end"},
      {"", true, 7, ""},
  };
  World w;
  for (const auto& r : rows) {
    if (r.isInt)
      store(w).setInt(r.key, r.i);
    else
      store(w).setString(r.key, r.s);
  }
  ASSERT_TRUE(store(w).commit());
  // The first pass reads from the store that wrote the values; the relaunch at its end makes the
  // second pass read them from the file.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.key) + (pass ? " after relaunch" : ""));
      auto& s = store(w);
      EXPECT_TRUE(s.has(r.key));
      if (r.isInt) {
        EXPECT_EQ(s.getInt(r.key, -1), r.i);
        // Asking for the wrong kind gives the default, as for an absent key, and no conversion:
        // the text 5 is not the int 5.
        EXPECT_EQ(s.getString(r.key, "default"), "default");
      } else {
        EXPECT_EQ(s.getString(r.key, "default"), r.s);
        EXPECT_EQ(s.getInt(r.key, -1), -1);
      }
    }
    w.relaunch();
  }
  EXPECT_EQ(store(w).getInt("absent"), 0);
  EXPECT_EQ(store(w).getString("absent"), "");
  EXPECT_TRUE(w.console().lines().empty());
}

// Rows written by another program: whole numbers of any storage class read as ints;
// other values read as absent and are kept as text beside them, once.
TEST(KeyValueStore, ValuesOfOtherKindsAreReadAsIntsOrKeptAside) {
  World w;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((w.dataDir() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // The value column has no declared type, so SQLite keeps each value in the class it was
    // written in: 50.0 stays a real and the blob stays a blob. 5000000000 is above INT_MAX,
    // 2147483647, so it is whole but does not fit.
    sqlite3_exec(db,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "INSERT INTO kv VALUES('big', 5000000000), ('small', -7), ('whole', 50.0),"
                 "('half', 2.5), ('huge', 1e300), ('blob', x'0061'), ('blob_Corrupt', 'earlier')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    auto& s = store(w);
    EXPECT_EQ(s.getInt("small", 1), -7);
    EXPECT_EQ(s.getInt("whole", 1), 50);
    EXPECT_TRUE(s.isInt("whole"));
    for (const char* absent : {"big", "half", "huge", "blob"}) EXPECT_FALSE(s.has(absent));
    EXPECT_EQ(s.getString("big_Corrupt"), "5000000000");
    EXPECT_EQ(s.getString("half_Corrupt"), "2.5");
    // Reals are written with enough digits to read back as the same number; here that takes 17.
    EXPECT_EQ(s.getString("huge_Corrupt"), "1.0000000000000001e+300");
    EXPECT_EQ(s.getString("blob_Corrupt"), "earlier");  // an earlier copy is not overwritten
    // The name blob_Corrupt is taken, so the copy gets the next free suffix. Its text is the
    // blob's two bytes, a zero and an a.
    EXPECT_EQ(s.getString("blob_Corrupt_2"), std::string("\0a", 2));
    EXPECT_FALSE(s.has("blob_Corrupt_3"));  // the same value is not kept twice
    // One line each for big, half, huge and blob. The second launch expects four again: the odd
    // rows are reported at each launch even though their copies already exist.
    EXPECT_EQ(w.console().lines().size(), 4u);
    EXPECT_EQ(w.console().count(engine::LogLevel::Error, "neither an int32 nor a text"), 4);
    EXPECT_EQ(w.console().count("\"big\" holds a 64-bit integer"), 1);
    EXPECT_EQ(w.console().count("\"half\" holds a real"), 1);
    EXPECT_EQ(w.console().count("\"blob\" holds a blob"), 1);
    // A relaunch drops uncommitted changes, so this makes sure the second launch meets the copies
    // of the first.
    ASSERT_TRUE(s.commit());
    w.relaunch();
  }
}

TEST(KeyValueStore, AZeroByteFileStartsEmptyWithOneLine) {
  World w;
  // Written before the store is first asked for, because that request opens the file.
  writeFile(w.dataDir() / "prefs.sqlite", "");
  auto& s = store(w);
  EXPECT_FALSE(s.inMemory());
  EXPECT_EQ(w.console().lines().size(), 1u);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "is an empty file; starting empty"), 1);
  s.setInt("fresh", 1);
  ASSERT_TRUE(s.commit());
  // The file now holds a database, so the next launch has nothing to warn about.
  w.relaunch();
  EXPECT_EQ(store(w).getInt("fresh"), 1);
  EXPECT_TRUE(w.console().lines().empty());
}

TEST(KeyValueStore, DeleteAllThenSetThenCommit) {
  World w;
  store(w).setInt("a", 1);
  store(w).setString("b", "x");
  store(w).commit();

  store(w).deleteAll();
  store(w).setInt("c", 3);
  store(w).setInt("a", 5);
  // The last change to a key wins: a was committed as 1, wiped, set to 5 and deleted, so it must
  // be absent. After the commit only c is left.
  store(w).deleteKey("a");
  ASSERT_TRUE(store(w).commit());
  w.relaunch();
  EXPECT_FALSE(store(w).has("a"));
  EXPECT_FALSE(store(w).has("b"));
  EXPECT_EQ(store(w).getInt("c"), 3);

  // A second delete-all on the committed state, then a new value under an old key.
  store(w).deleteAll();
  // The key held the int 3 before; after the commit it must be text alone, with no int left to
  // read.
  store(w).setString("c", "text now");
  store(w).commit();
  w.relaunch();
  EXPECT_EQ(store(w).getString("c"), "text now");
  EXPECT_EQ(store(w).getInt("c", -1), -1);
}

// Files that must be moved aside, each made from a store holding many rows.
struct CorruptCase {
  const char* name;
  // Damages the closed database file at the given path.
  std::function<void(const fs::path&)> spoil;
};

std::vector<CorruptCase> corruptCases() {
  return {
      {"not a database", [](const fs::path& p) { writeFile(p, "this is not a database\n"); }},
      {"truncated",
       [](const fs::path& p) {
         std::string bytes = readFile(p);
         // The start of the file is intact, so the damage is a length that no longer fits the
         // content.
         writeFile(p, bytes.substr(0, bytes.size() / 2));
       }},
      {"damaged page",
       [](const fs::path& p) {
         std::string bytes = readFile(p);
         // Overwrites the third 4096-byte block, bytes 8192 to 12287. The header at the start
         // stays valid, so it alone does not reveal the damage.
         for (std::size_t i = 2 * 4096; i < 3 * 4096 && i < bytes.size(); ++i) bytes[i] = 0x55;
         writeFile(p, bytes);
       }},
      {"foreign schema",
       [](const fs::path& p) {
         fs::remove(p);
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         // A sound SQLite file whose table has the expected name but other columns.
         sqlite3_exec(db, "CREATE TABLE kv(a, b, c); INSERT INTO kv VALUES(1, 2, 3)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"garbage with a journal",
       [](const fs::path& p) {
         writeFile(p, std::string(8192, '\x7f'));
         // SQLite keeps its write-ahead log and shared memory beside the database under these
         // suffixes. Left behind, they would sit next to the new database that takes the old name.
         writeFile(p.string() + "-wal", "wal bytes");
         writeFile(p.string() + "-shm", "shm bytes");
       }},
  };
}

TEST(KeyValueStore, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
  // Named by the engine's clock (the world starts it at 2026-01-15 12:00:00 UTC).
  const std::regex movedName(R"(prefs\.sqlite\.corrupt-20260115-120000)");
  for (const auto& c : corruptCases()) {
    SCOPED_TRACE(c.name);
    // A new world per case gives an empty folder and a clock at its start, so the same file name
    // is expected each time.
    World w;
    fs::path file = w.dataDir() / "prefs.sqlite";
    {
      // Opened directly, in a block of its own, so that the file is closed before it is spoiled.
      KeyValueStore s(file.string());
      // About 200000 bytes of values, well past the block that one of the cases overwrites.
      for (int i = 0; i < 200; ++i) s.setString("key" + std::to_string(i), std::string(1000, 'v'));
      ASSERT_TRUE(s.commit());
    }
    c.spoil(file);
    // Taken before the store opens the file, to show later that the move kept the bytes as they
    // were.
    std::string spoiled = readFile(file);
    bool hadWal = fs::exists(file.string() + "-wal");
    std::string wal = hadWal ? readFile(file.string() + "-wal") : "";

    auto& s = store(w);
    EXPECT_EQ(w.console().lines().size(), 1u);
    EXPECT_EQ(w.console().count(engine::LogLevel::Error, "corrupt"), 1);
    EXPECT_FALSE(s.inMemory());
    EXPECT_FALSE(s.has("key0"));

    std::vector<fs::path> moved;
    // The pattern must match the whole name, so a moved log file beside the database is not
    // counted.
    for (const auto& e : fs::directory_iterator(w.dataDir()))
      if (std::regex_match(e.path().filename().string(), movedName)) moved.push_back(e.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(moved[0]), spoiled);
    if (hadWal) EXPECT_EQ(readFile(moved[0].string() + "-wal"), wal);
    EXPECT_TRUE(w.console().contains(moved[0].filename().string()));

    s.setInt("fresh", 1);
    ASSERT_TRUE(s.commit());
    w.relaunch();
    EXPECT_EQ(store(w).getInt("fresh"), 1);
    EXPECT_TRUE(w.console().lines().empty());
  }
}

TEST(KeyValueStore, UnopenableFileKeepsValuesInMemory) {
  auto dir = engine::testing::makeTempDir("se-kv");
  writeFile(dir / "file", "a file where a folder should be");
  {
    engine::EngineOptions o;
    // The parent of this path is a regular file, so the folder cannot be created.
    o.dataDir = (dir / "file" / "data").string();
    engine::Engine e(o);
    // Capture starts before the store is first requested, since opening is what logs the line.
    e.console().setCapture(true);
    auto& s = e.service<KeyValueStore>();
    EXPECT_TRUE(s.inMemory());
    EXPECT_EQ(e.console().lines().size(), 1u);
    EXPECT_TRUE(e.console().contains("in memory"));
    s.setInt("k", 3);
    // Without a file, a commit still succeeds and still separates kept values from pending ones:
    // the drop that follows must not lose k.
    EXPECT_TRUE(s.commit());
    s.dropUncommitted();
    EXPECT_EQ(s.getInt("k"), 3);
  }
  fs::remove_all(dir);
}

TEST(KeyValueStore, CreatesTheDataFolder) {
  auto dir = engine::testing::makeTempDir("se-kv");
  {
    engine::EngineOptions o;
    o.dataDir = (dir / "a" / "b").string();
    engine::Engine e(o);
    e.service<KeyValueStore>().setInt("k", 1);
    // No explicit commit: quitting has to write the value, into folders that did not exist before.
    e.quit();
  }
  EXPECT_TRUE(fs::exists(dir / "a" / "b" / "prefs.sqlite"));
  EXPECT_EQ(KeyValueStore((dir / "a" / "b" / "prefs.sqlite").string()).getInt("k"), 1);
  fs::remove_all(dir);
}

// Kills the child when the test ends early.
struct ChildGuard {
  // Set to -1 once the child is gone; kill() then does nothing.
  pid_t pid;
  ~ChildGuard() { kill(); }
  // Kills the child, waits for it and returns its wait status. A second call returns 0, so the
  // destructor may follow an explicit call.
  int kill() {
    int status = 0;
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    // Forgotten at once, because the system may give the number to another process after the wait.
    pid = -1;
    return status;
  }
};

// A child process commits numbered rounds until it is killed; every round writes the
// same number under every key, so a torn commit shows as keys that disagree.
TEST(KeyValueStore, KilledMidCommitLeavesLastCommitWhole) {
  constexpr int kKeys = 40;
  constexpr int kKills = 8;
  constexpr int kCommitsBeforeKill = 10;
  auto dir = engine::testing::makeTempDir("se-kv-crash");
  std::string file = (dir / "prefs.sqlite").string();
  auto key = [](int i) { return "k" + std::to_string(i); };
  // Both length and letter depend on the round: 27 gives 20027 times b. Text from a neighbouring
  // round cannot pass as this one.
  auto text = [](int n) { return std::string(20000 + n, static_cast<char>('a' + n % 26)); };

  int previous = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves this branch by _exit() or by being killed, so it does not run on into the
    // parent's checks.
    if (pid == 0) {
      ::close(fds[0]);
      KeyValueStore s(file);
      // Carries on from the number the last killed child left; on an empty store it starts at 1.
      for (int n = s.getInt("n") + 1;; ++n) {
        for (int i = 0; i < kKeys; ++i) s.setInt(key(i), n);
        s.setString("text", text(n));
        s.setInt("n", n);
        if (!s.commit()) ::_exit(3);
        // Reported after the commit returned, so a number in the pipe stands for a commit that
        // must survive.
        if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
      }
    }
    ChildGuard child{pid};
    ::close(fds[1]);
    int last = 0;
    auto readReport = [&] { return ::read(fds[0], &last, sizeof last) == sizeof last; };
    auto first = std::chrono::steady_clock::now();
    for (int got = 0; got < kCommitsBeforeKill; ++got) {
      // Waits at most 5 seconds, so a stuck child fails the test instead of hanging it. A dead
      // child also wakes the poll, and the read then finds no number.
      pollfd p{fds[0], POLLIN, 0};
      ASSERT_EQ(::poll(&p, 1, 5000), 1) << "child stalled";
      ASSERT_TRUE(readReport()) << "child died";
      if (got == 0) first = std::chrono::steady_clock::now();
    }
    // Real waiting, as with any child process: each round kills at another point of a commit.
    auto interval = (std::chrono::steady_clock::now() - first) / (kCommitsBeforeKill - 1);
    // Round 0 kills at once, round 4 after half an interval.
    std::this_thread::sleep_for(interval * round / kKills);
    int status = child.kill();
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
    // Picks up reports sent before the kill, leaving the final one in last. It ends because the
    // parent closed its own write end; otherwise the read would wait forever.
    while (readReport()) {
    }
    ::close(fds[0]);

    // Opened after the child is dead and closed at the end of the round, so no open database is
    // carried across the next fork.
    KeyValueStore s(file);
    int n = s.getInt("n");
    // Reported commits are durable; the one in flight may or may not have landed.
    EXPECT_GE(n, last);
    // The child reports one commit before it starts the next, so at most one can be unreported.
    EXPECT_LE(n, last + 1);
    EXPECT_GE(n, previous + kCommitsBeforeKill);
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(s.getInt(key(i)), n) << key(i);
    EXPECT_EQ(s.getString("text"), text(n));
    previous = n;
  }
  fs::remove_all(dir);
}

}  // namespace
