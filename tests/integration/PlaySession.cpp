/*
 * Boots the game in-process for the tests and also runs the built program as a child process, with
 * helpers that read back what either leaves behind. A PlaySession wires world, network, scenes and
 * player once, then alternates the player's turn with a world frame until a limit is reached. On
 * the child side, startProgram forks with output sent to a log, waitProgram collects the exit
 * code, and the log and the SQLite store are then read from disk. Logs are best read after
 * waiting, when the child has finished writing.
 */
#include "PlaySession.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include <sqlite3.h>

#include "engine/core/Console.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/scenes/Scenes.h"

namespace proofs {

// The order matters: the scenes must be registered before one is loaded by name, and the screen
// size is set before that scene is built.
PlaySession::PlaySession(const SessionOptions& options) : world_(options.seed) {
  engine::Engine& e = world_.engine();
  e.service<engine::KeyValueStore>();
  e.service<engine::Device>().setScreenSize(options.width, options.height);
  network_.emplace(e, options.network, true);
  game::registerScenes(e.scenes());
  e.scenes().loadSceneNow("LoadingScene");
  player_.emplace(e, app::PlayerOptions{options.passes});
}

// Members go in reverse order of declaration, so the player and the network, both given the
// engine, are destroyed before the world that holds it.
PlaySession::~PlaySession() = default;

// Real time is bounded as well, at four times the limit, so the loop ends even if game time is
// held: play(600) stops by about 2400 real seconds.
void PlaySession::play(double maxGameSeconds) {
  engine::Engine& e = world_.engine();
  while (!player_->done() && e.time().gameTime < maxGameSeconds &&
         e.time().realTime < maxGameSeconds * 4) {
    player_->beforeFrame();
    // The player may finish during its own turn; no further frame is run then.
    if (player_->done()) break;
    world_.frame();
  }
}

std::vector<std::string> PlaySession::lines(std::string_view holding) const {
  std::vector<std::string> out;
  for (const auto& l : const_cast<PlaySession*>(this)->world_.console().lines())
    if (l.text.find(holding) != std::string::npos) out.push_back(l.text);
  return out;
}

std::vector<std::string> PlaySession::problems() const {
  std::vector<std::string> out;
  for (const auto& l : const_cast<PlaySession*>(this)->world_.console().lines())
    if (l.level != engine::LogLevel::Info) out.push_back(l.text);
  return out;
}

namespace {

// Owns a read-only connection for one scope. A null db means the open failed, and queries then do
// nothing.
struct Db {
  sqlite3* db = nullptr;
  explicit Db(const std::string& dataDir) {
    if (sqlite3_open_v2((dataDir + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and it must still be closed.
      // Nulling it afterwards keeps the destructor from closing it twice.
      sqlite3_close(db);
      db = nullptr;
    }
  }
  ~Db() { sqlite3_close(db); }
  // Calls row once per result row. The statement is valid just during that call, so the callback
  // has to copy what it wants to keep. False means no database or SQL that didn't prepare.
  template <class F>
  bool each(const char* sql, F&& row) {
    sqlite3_stmt* st = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    return true;
  }
};

std::string column(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  // An SQL NULL comes back as a null pointer and is turned into an empty string.
  return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace

std::map<std::string, std::string> storeContents(const std::string& dataDir) {
  std::map<std::string, std::string> out;
  Db db(dataDir);
  db.each("SELECT key, value FROM kv",
          [&](sqlite3_stmt* st) { out[column(st, 0)] = column(st, 1); });
  return out;
}

// "no store" survives when the query can't run. If the check reports several problems, the last
// row is the one returned.
std::string storeIntegrity(const std::string& dataDir) {
  std::string result = "no store";
  Db db(dataDir);
  db.each("PRAGMA integrity_check", [&](sqlite3_stmt* st) { result = column(st, 0); });
  return result;
}

Program startProgram(const std::vector<std::string>& args, const std::string& log) {
  Program p;
  p.log = log;
  std::vector<std::string> all{SE_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Output and errors share one open file, and so one write position, which keeps their lines in
    // the order written.
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    // The pointers refer to the strings in `all`, which must stay unchanged until execv. That call
    // returns just on failure; _exit(127) then ends the child without running the test process's
    // exit handlers.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  p.pid = pid;
  return p;
}

// A child killed by signal 9 gives 137, one that exits with 2 gives 2. Waiting reaps the child, so
// call this once per program.
int waitProgram(const Program& p) {
  int status = 0;
  if (::waitpid(p.pid, &status, 0) != p.pid) return -1;
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

// An empty `holding` is found in any line, so the default returns them all.
std::vector<std::string> linesOf(const std::string& text, std::string_view holding) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (l.find(holding) != std::string::npos) out.push_back(l);
  return out;
}

TempFolder::TempFolder(const std::string& prefix) : path(engine::testing::makeTempDir(prefix)) {}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(path, ec);
}

std::string TempFolder::operator/(const char* name) const {
  return (path / name).string();
}

}  // namespace proofs
