/*
 * Stores int and text values by key in an SQLite file, with all reads answered from memory.
 * Opening loads every row into committed_; setters and deletes change only pending_ and
 * pendingDeleteAll_, and find() looks through those before committed_. commit() writes the pending
 * changes in one transaction and then folds them into committed_, so a failed commit loses
 * nothing. A corrupt file is moved aside and replaced by a new one; when no file can be used, db_
 * stays null and the same calls work in memory. With an engine, pausing and quitting commit too.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";

enum class OpenResult { Ok, Corrupt, Unusable };

bool isCorruption(int rc) {
  // Extended SQLite codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xff is 11, SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

const char* syncPragma(KeyValueStoreOptions::Sync sync) {
  switch (sync) {
    case KeyValueStoreOptions::Sync::Off:
      return "PRAGMA synchronous=OFF";
    case KeyValueStoreOptions::Sync::Normal:
      return "PRAGMA synchronous=NORMAL";
    case KeyValueStoreOptions::Sync::Full:
      return "PRAGMA synchronous=FULL";
    case KeyValueStoreOptions::Sync::Extra:
      return "PRAGMA synchronous=EXTRA";
  }
  // Reached for a value outside the enum, which then gets the same setting as Full.
  return "PRAGMA synchronous=FULL";
}

// Runs `sql` and collects the first column of every row as text.
int query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // Rows nobody wants are still stepped through, so the statement runs to its end and a late
    // error reaches the caller.
    if (!rows) continue;
    const auto* text = sqlite3_column_text(stmt, 0);
    rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The moment by the engine's clock (UTC), as "-yyyyMMdd-HHmmss"; empty with no engine.
std::string stamp(Engine* engine) {
  if (!engine) engine = Engine::currentOrNull();
  if (!engine) return "";
  return "-" + engine->service<Clock>().utcNow().format("yyyyMMdd-HHmmss");
}

// Renames the file and its WAL companions out of the way; "" when the file stays.
std::string moveAside(const std::string& path, Engine* engine) {
  std::string base = path + ".corrupt" + stamp(engine);
  std::string target = base;
  std::error_code ec;
  // The -wal name is tested too, so a journal left by an earlier move is not overwritten. Without
  // an engine the names tried are prefs.sqlite.corrupt, then prefs.sqlite.corrupt-2, and so on.
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
    target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) return "";
  // SQLite finds the journal by the database's name plus a suffix, so the companions take the new
  // name as well. They move after the main file: if that rename fails, the set stays together
  // under the old name.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
  }
  return target;
}

}  // namespace

KeyValueStore::KeyValueStore(Engine& engine) : engine_(&engine) {
  const std::string& dir = engine.options().dataDir;
  if (dir.empty()) {
    log(LogLevel::Warning, "KeyValueStore: no data folder; keeping values in memory for this run");
  } else {
    path_ = (fs::path(dir) / kFileName).string();
    open(engine.options().store);
  }
  // The callbacks capture `this`, so the tokens are kept for the destructor to unsubscribe.
  // Resuming calls this one with false and commits nothing.
  pauseToken_ = engine.onPause.subscribe([this](bool paused) {
    if (paused) commit();
  });
  quitToken_ = engine.onQuit.subscribe([this] { commit(); });
}

KeyValueStore::KeyValueStore(std::string path, KeyValueStoreOptions options)
    : path_(std::move(path)) {
  // This constructor subscribes to no engine events, so the caller decides when to commit(). An
  // empty path leaves the store in memory.
  if (!path_.empty()) open(options);
}

KeyValueStore::~KeyValueStore() {
  if (engine_) {
    engine_->onPause.unsubscribe(pauseToken_);
    engine_->onQuit.unsubscribe(quitToken_);
  }
  // Closing does not commit: changes still pending at this point are discarded.
  closeDb();
}

void KeyValueStore::log(LogLevel level, const std::string& text) const {
  if (engine_) {
    engine_->console().write(level, text);
    return;
  }
  switch (level) {
    case LogLevel::Info:
      console::info(text);
      break;
    case LogLevel::Warning:
      console::warning(text);
      break;
    case LogLevel::Error:
      console::error(text);
      break;
  }
}

// Statements are finalized before the connection, because sqlite3_close_v2 keeps a connection
// alive while it has unfinalized ones. Null pointers are accepted and the members are nulled, so
// this works after a half-finished open() and again from the destructor.
void KeyValueStore::closeDb() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

namespace {

struct Opened {
  OpenResult result = OpenResult::Ok;
  std::string reason;
};

// Takes the message from the connection, so it must run before closeDb(). The code alone decides
// whether open() moves the file aside (Corrupt) or leaves it where it is (Unusable).
Opened fail(sqlite3* db, int rc, const char* step) {
  std::string why = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return {isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unusable, why};
}

// A stored value the store cannot hold as it is: its key, its text form and its kind.
struct Unreadable {
  std::string key, text, kind;
};

std::string realText(double v) {
  char buffer[32];
  // 17 significant digits let any finite double be read back exactly; 0.1 becomes
  // 0.10000000000000001. The longest result fits in the 32 bytes.
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// Reads every row. Integers that fit in 32 bits are ints whatever their storage class
// (an integral real too); anything else that is not a text goes to `unreadable`.
int loadRows(sqlite3* db,
             std::map<std::string, std::variant<int, std::string>, std::less<>>& values,
             std::vector<Unreadable>& unreadable) {
  constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // The length comes from sqlite3_column_bytes rather than a terminator, so a key with a zero
    // byte inside stays whole.
    const auto* k = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    switch (sqlite3_column_type(stmt, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
        // The range is tested in 64 bits before the cast: 3000000000 goes to `unreadable` as text
        // instead of wrapping to a negative int.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
          unreadable.push_back({std::move(key), std::to_string(v), "a 64-bit integer"});
        else
          values.insert_or_assign(std::move(key), static_cast<int>(v));
        break;
      }
      case SQLITE_FLOAT: {
        double v = sqlite3_column_double(stmt, 1);
        // The range test comes first because casting a double outside int's range is undefined.
        // 3.0 loads as the int 3, while 3.5 and 1e10 go to `unreadable`.
        if (v >= kMin && v <= kMax && v == std::trunc(v))
          values.insert_or_assign(std::move(key), static_cast<int>(v));
        else
          unreadable.push_back({std::move(key), realText(v), "a real"});
        break;
      }
      case SQLITE_TEXT: {
        // Fetch the text before its byte count: the call may convert the value to UTF-8, and the
        // count must describe the converted form.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        values.insert_or_assign(
            std::move(key),
            std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
        break;
      }
      default: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
        unreadable.push_back(
            {std::move(key),
             std::string(b ? b : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))),
             "a blob"});
      }
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens the file, checks it, creates the table and loads every row into `values`.
Opened openAndLoad(const std::string& path, KeyValueStoreOptions options, sqlite3*& db,
                   std::map<std::string, std::variant<int, std::string>, std::less<>>& values,
                   std::vector<Unreadable>& unreadable) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) return {OpenResult::Unusable, "cannot create " + parent.string() + ": " + ec.message()};

  // SQLite usually hands back a connection even when opening fails, so `db` may be set on an error
  // return and the caller has to close it.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return {OpenResult::Unusable, std::string("open: ") + sqlite3_errstr(rc)};
  // SQLite can fall back to read-only access when the file denies writing and still report
  // success, so this is asked explicitly instead of surfacing at the first commit.
  if (sqlite3_db_readonly(db, "main") == 1) return {OpenResult::Unusable, "the file is read-only"};

  // Checks first: a file that is moved aside must leave exactly as it was found, so
  // closing during the checks must not checkpoint its journal or delete it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::vector<std::string> rows;
  if ((rc = query(db, "PRAGMA quick_check", &rows)) != SQLITE_OK) return fail(db, rc, "check");
  if (rows.empty() || rows.front() != "ok")
    return {OpenResult::Corrupt, "check: " + (rows.empty() ? std::string("no answer") : rows[0])};

  rows.clear();
  if ((rc = query(db, "SELECT name FROM pragma_table_info('kv')", &rows)) != SQLITE_OK)
    return fail(db, rc, "schema");
  // A missing table gives no rows rather than an error, which is how a new file is told from one
  // with the wrong columns. The comparison below also fixes the order: key, then value.
  bool hasTable = !rows.empty();
  if (hasTable && rows != std::vector<std::string>{"key", "value"})
    return {OpenResult::Corrupt, "schema: the table kv has other columns"};
  if (hasTable && (rc = loadRows(db, values, unreadable)) != SQLITE_OK) {
    // Rows read before the error are thrown away, so the store does not start with part of a file.
    values.clear();
    unreadable.clear();
    return fail(db, rc, "read");
  }

  // The file is sound: from here on it may change.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if ((rc = query(db, "PRAGMA journal_mode=WAL", nullptr)) != SQLITE_OK)
    return fail(db, rc, "journal mode");
  if ((rc = query(db, syncPragma(options.sync), nullptr)) != SQLITE_OK)
    return fail(db, rc, "synchronous");
  if (!hasTable) {
    rc = sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(db, rc, "create table");
  }
  return {};
}

}  // namespace

void KeyValueStore::open(KeyValueStoreOptions options) {
  std::error_code ec;
  // SQLite accepts a zero-length file as a new database, so without this warning the loss of its
  // content would pass unnoticed.
  if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec)
    log(LogLevel::Warning, "KeyValueStore: " + path_ + " is an empty file; starting empty");
  std::vector<Unreadable> unreadable;
  Opened opened = openAndLoad(path_, options, db_, committed_, unreadable);
  // Only corruption moves the file. A locked or unwritable one may be intact, so it stays in place
  // and the store falls back to memory below.
  if (opened.result == OpenResult::Corrupt) {
    // The connection must be closed before the rename, or it would go on holding the file under
    // its new name.
    closeDb();
    committed_.clear();
    std::string moved = moveAside(path_, engine_);
    if (moved.empty()) {
      log(LogLevel::Error,
          "KeyValueStore: " + path_ + " is corrupt (" + opened.reason +
              ") and cannot be moved aside; keeping values in memory for this run");
      return;
    }
    log(LogLevel::Error, "KeyValueStore: " + path_ + " is corrupt (" + opened.reason +
                             "); moved to " + moved + ", starting empty");
    unreadable.clear();
    // One retry, on a path that is now free. A second failure of either kind ends in memory.
    opened = openAndLoad(path_, options, db_, committed_, unreadable);
  }
  if (opened.result == OpenResult::Ok) {
    // Prepared once and reused by every commit(). The upsert covers new and existing keys alike,
    // so commit() need not know which it has.
    sqlite3_prepare_v2(db_,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert_, nullptr);
    sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &erase_, nullptr);
    // keepAside() looks keys up, so it runs after the rows are loaded. Its copies are pending and
    // reach the file at the next commit(); the original row is left in the table.
    if (upsert_ && erase_) {
      // Not lost: the key reads as absent, its value is kept as text beside it.
      for (const auto& u : unreadable)
        log(LogLevel::Error, "KeyValueStore: \"" + u.key + "\" holds " + u.kind +
                                 ", neither an int32 nor a text; kept under \"" +
                                 keepAside(u.key, u.text) + "\"");
      return;
    }
    opened = fail(db_, sqlite3_errcode(db_), "prepare");
  }
  // With db_ null, commit() skips the file and just updates committed_, which is the in-memory
  // mode.
  closeDb();
  committed_.clear();
  log(LogLevel::Error, "KeyValueStore: cannot open " + path_ + " (" + opened.reason +
                           "); keeping values in memory for this run");
}

std::string KeyValueStore::keepAside(std::string_view key, std::string_view value) {
  const std::string base = std::string(key) + "_Corrupt";
  std::string target = base;
  // The unreadable row stays in the file and is met again at the next open, so an equal copy is
  // reused instead of adding another. For key "hp" the names are hp_Corrupt, then hp_Corrupt_2 if
  // the first holds something else.
  for (int n = 2; has(target); ++n) {
    if (const Value* v = find(target);
        std::get_if<std::string>(v) && std::get<std::string>(*v) == value)
      return target;  // already kept
    target = base + "_" + std::to_string(n);
  }
  setString(target, value);
  return target;
}

bool KeyValueStore::isInt(std::string_view key) const {
  const Value* v = find(key);
  return v && std::holds_alternative<int>(*v);
}

// A pending entry wins, and one without a value marks a deleted key. After deleteAll() committed_
// is hidden, yet keys set since are still found: with a = 1 and b = 2 committed, deleteAll() then
// setInt("b", 3) leaves a absent and b = 3. The pointer refers into the maps, so use it before the
// next change.
const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
  if (auto p = pending_.find(key); p != pending_.end()) return p->second ? &*p->second : nullptr;
  if (pendingDeleteAll_) return nullptr;
  auto c = committed_.find(key);
  return c == committed_.end() ? nullptr : &c->second;
}

bool KeyValueStore::has(std::string_view key) const {
  return find(key) != nullptr;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  const Value* v = find(key);
  // No conversion between kinds: a key holding the text "12" gives the fallback here, just as an
  // int does in getString().
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  const Value* v = find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                      : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int value) {
  pending_.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
  pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void KeyValueStore::deleteKey(std::string_view key) {
  // Records the deletion instead of erasing the pending entry, which would let the committed value
  // show through again.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::deleteAll() {
  // Earlier pending changes are dropped because the wipe covers them; entries added later
  // therefore count as made after it.
  pending_.clear();
  pendingDeleteAll_ = true;
}

void KeyValueStore::dropUncommitted() {
  pending_.clear();
  pendingDeleteAll_ = false;
}

bool KeyValueStore::commit() {
  if (pending_.empty() && !pendingDeleteAll_) return true;
  if (db_) {
    auto write = [this]() -> int {
      // IMMEDIATE takes the write lock at the start, so a conflict with another writer shows
      // before any row is changed.
      int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return rc;
      // The wipe goes before the entries, matching find(): keys set after deleteAll() must survive
      // it.
      if (pendingDeleteAll_ &&
          (rc = sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return rc;
      for (const auto& [key, value] : pending_) {
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        // SQLITE_STATIC makes SQLite use the bytes in place. They belong to pending_, which does
        // not change until the bindings are cleared below.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
          if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(stmt, 2, *i);
          } else {
            const auto& s = std::get<std::string>(*value);
            sqlite3_bind_text64(stmt, 2, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
          }
        }
        rc = sqlite3_step(stmt);
        // Reset even after a failed step, so the shared statement can be bound again and does not
        // stay active into COMMIT or ROLLBACK.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) return rc;
      }
      return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    };
    if (write() != SQLITE_OK) {
      // Read before the rollback, which would replace the message.
      std::string why = sqlite3_errmsg(db_);
      // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
      // back by itself, there is nothing to undo.
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      log(LogLevel::Error,
          "KeyValueStore: commit to " + path_ + " failed (" + why + "); the changes stay pending");
      return false;
    }
  }
  // Reached once COMMIT has succeeded or when there is no file. It replays the same order in
  // memory, wipe first, so committed_ matches the table.
  if (pendingDeleteAll_) committed_.clear();
  for (auto& [key, value] : pending_) {
    if (value)
      committed_.insert_or_assign(key, std::move(*value));
    else
      committed_.erase(key);
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

}  // namespace engine
