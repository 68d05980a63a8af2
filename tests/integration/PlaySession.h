#pragma once
// The shipped game booted as the program boots it ("LoadingScene", the program's network
// answering), played by the scripted player on a test world; and the program itself run as
// a child process. Reads of a data folder's store for the proofs.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Network.h"
#include "app/Player.h"
#include "support/World.h"

namespace proofs {

struct SessionOptions {
  std::uint64_t seed = 1;
  int passes = 1;
  app::NetworkMode network = app::NetworkMode::Local;
  int width = 1080, height = 1920;
};

class PlaySession {
 public:
  explicit PlaySession(const SessionOptions& options);
  ~PlaySession();

  engine::testing::World& world() { return world_; }
  engine::Engine& engine() { return world_.engine(); }
  app::Player& player() { return *player_; }
  // Frames until the player is done or `maxGameSeconds` of game time have passed.
  void play(double maxGameSeconds);
  // Console lines holding the text, in order.
  std::vector<std::string> lines(std::string_view holding) const;
  std::vector<std::string> problems() const;  // warning and error lines

 private:
  engine::testing::World world_;
  std::optional<app::Network> network_;
  std::optional<app::Player> player_;
};

// Every key and value of the store in a data folder (the file the program commits to).
std::map<std::string, std::string> storeContents(const std::string& dataDir);
// SQLite's integrity check of that store: "ok" when sound.
std::string storeIntegrity(const std::string& dataDir);

// The program as a child process, its console lines captured into a file.
struct Program {
  int pid = -1;
  std::string log;
};
Program startProgram(const std::vector<std::string>& args, const std::string& log);
int waitProgram(const Program& p);  // the exit code; 128 + signal when killed
std::string readFile(const std::string& path);
std::vector<std::string> linesOf(const std::string& text, std::string_view holding = "");

// A fresh folder, removed with its contents at the end.
struct TempFolder {
  explicit TempFolder(const std::string& prefix);
  ~TempFolder();
  std::string operator/(const char* name) const;
  std::filesystem::path path;
};

}  // namespace proofs
