#pragma once
// Rows put straight into a store file, as another program might have written them.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine::testing {

// Creates the store's table in `file` and runs `insert` (SQL) on it; false on any error.
inline bool writeStoreRows(const std::filesystem::path& file, const std::string& insert) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
  const std::string sql =
      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);" + insert;
  ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

}  // namespace engine::testing
