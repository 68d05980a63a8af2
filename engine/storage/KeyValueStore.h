#pragma once
// The persistent key-value store: text keys, each holding an int32 or a text, on
// SQLite. Writes stay pending in memory until commit(); reads see them at once.
// commit() writes every pending change in one transaction (WAL journal), so a crash
// at any moment leaves the last commit whole.
//
// Game code reaches the engine's store as engine.service<KeyValueStore>(): it opens
// <dataDir>/prefs.sqlite on first use and commits when the application pauses and
// when it quits. Destroying the engine without quitting drops what is pending (a kill).
//
// A stored value that is neither an int32 nor a text (a 64-bit integer, a real that is
// not a whole int32, a blob) reads as absent; at open its text form is kept under
// "<key>_Corrupt" (see keepAside) with one console error. A zero-byte file starts empty
// with one warning.
//
// A store file that is not a database, fails its check or has a foreign schema is
// renamed to "<file>.corrupt-YYYYMMDD-HHMMSS" (UTC, by the engine's clock; its -wal
// and -shm follow it) with one console error, and the store starts empty. A file that
// cannot be opened at all leaves the store in memory for the run, with one console line.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/storage/KeyValueStoreOptions.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Engine;

class KeyValueStore {
 public:
  explicit KeyValueStore(Engine& engine);  // the engine's store (see above)
  // A store on `path` ("" keeps it in memory); does not commit on its own.
  explicit KeyValueStore(std::string path, KeyValueStoreOptions options = {});
  ~KeyValueStore();  // closes without committing
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Reads (see pending writes)
  bool has(std::string_view key) const;
  int getInt(std::string_view key, int fallback = 0) const;  // fallback: absent or a text
  std::string getString(std::string_view key,
                        std::string_view fallback = "") const;  // fallback: absent or an int
  bool isInt(std::string_view key) const;                       // holds an int32

  // Writes (pending until commit)
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();
  // Writes `value` under "<key>_Corrupt", or "<key>_Corrupt_2", "_3"... when that is
  // taken, so an earlier kept copy is never overwritten; a copy already kept with the
  // same text is reused. The key used.
  std::string keepAside(std::string_view key, std::string_view value);

  // One transaction with every pending change; false (one console line) when the
  // write failed, and the changes stay pending for the next commit.
  bool commit();
  void dropUncommitted();  // forgets pending changes (tests)

  bool inMemory() const { return db_ == nullptr; }  // no file behind the store
  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<int, std::string>;

  void open(KeyValueStoreOptions options);
  const Value* find(std::string_view key) const;
  void log(LogLevel level, const std::string& text) const;
  void closeDb();

  Engine* engine_ = nullptr;
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::map<std::string, Value, std::less<>> committed_;
  // Pending changes: a value, or none for a delete; applied after a pending delete-all.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  Event<bool>::Token pauseToken_ = 0;
  Event<>::Token quitToken_ = 0;
};

}  // namespace engine
