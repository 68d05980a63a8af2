// A key-value store commit against the raw SQLite transaction it stands on and
// against the classic file replace, all in one temporary folder (one disk), with
// the store's journal and sync settings (WAL, synchronous FULL).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// One folder for every case, made and removed by main.
fs::path g_dir;

void BM_KeyValueStoreSetCommit(benchmark::State& state) {
  fs::path file = g_dir / "prefs.sqlite";
  engine::KeyValueStore store(file.string());
  int i = 0;
  for (auto _ : state) {
    store.setInt("Cash", ++i);
    if (!store.commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_KeyValueStoreSetCommit)->UseRealTime();

void BM_RawSqliteUpsertTransaction(benchmark::State& state) {
  fs::path file = g_dir / "raw.sqlite";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO kv(key, value) VALUES('Cash', ?1) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  int i = 0;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_int(upsert, 1, ++i);
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      state.SkipWithError("commit failed");
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsertTransaction)->UseRealTime();

// Write a temporary file, fsync it, rename it over the old one.
void BM_FileWriteFsyncRename(benchmark::State& state) {
  std::string target = (g_dir / "prefs.txt").string();
  std::string temp = target + ".tmp";
  int i = 0;
  for (auto _ : state) {
    std::string text = "Cash=" + std::to_string(++i) + "\n";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_FileWriteFsyncRename)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  std::string tmpl = (fs::temp_directory_path() / "kv-bench-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 1;
  g_dir = tmpl;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(g_dir, ec);
  return 0;
}
