#pragma once
// The scripted player: plays passes of the loop through the engine's injected input
// alone (presses, glides and releases at screen points), deciding from what one look at
// the screen shows (app/Screen.h). Call beforeFrame() before each engine frame.
//
// Each look matches the screen against a table of moves in order (popups first, then
// the stages of a pass: home, the choice, the egg's opening, the assembly, the stickers,
// the shelf); the first move whose sight is on the screen is played. A pass is counted
// when its hero has been shelved: one console line "pass N: ..." each, "summary: ..."
// at the end. When no stage of the pass is reached for stallSeconds of game time the
// player gives up with one "stalled: ..." line saying what the screen showed and what
// was tried.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "engine/math/Vector.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

struct PlayerOptions {
  int passes = 0;             // passes to play, then done; 0: play on
  double stallSeconds = 120;  // game seconds without the pass moving on
  int lookEveryFrames = 10;   // frames between looks while no gesture runs
};

class Player {
 public:
  // A stage of a pass as the screen shows it.
  enum class Stage { None, Home, Gacha, Choice, Opening, Assembly, Stickers, Shelf };
  static const char* stageName(Stage s);

  Player(engine::Engine& engine, PlayerOptions options);

  void beforeFrame();
  bool done() const { return done_ || stalled_; }
  bool stalled() const { return stalled_; }
  int passes() const { return passes_; }
  int heroesShelved() const { return shelved_; }
  int fullScreenAds() const { return fullScreenAds_; }
  Stage stage() const { return stage_; }  // the stage the screen last showed
  // The closing line: passes, heroes shelved, coins, full-screen ads, CPU and game seconds.
  std::string summary(double cpuSeconds) const;

  // A move of the table: what it looks for and the touch it plays.
  struct Move {
    const char* name;
    Stage stage;  // the stage the sight shows (None: a popup on the way)
    std::function<bool(Player&, const Screen&)> play;  // true when it played a gesture
  };

 private:
  struct Step {
    enum Kind { Down, Glide, Up, Wait } kind;
    engine::Vector2 at{0.0f};
    int frames = 0;
  };

  // Gestures (queued steps, one per frame).
  void tap(engine::Vector2 at);
  void drag(engine::Vector2 from, engine::Vector2 to, int frames, int holdFrames = 0,
            int settleFrames = -1);
  void hold(engine::Vector2 at, int frames);
  void wait(int frames);
  void runStep();

  void readScreen(const Screen& screen);  // coins, a duplicate
  void decide(const Screen& screen);
  // Where it was at the last look, to the pixel: it is not being moved by the view.
  bool steady(const Seen& thing) const;
  void reach(Stage stage, const Screen& screen);
  void endPass();
  void readCoins(const Screen& screen);
  void countAds();
  void stall(const Screen& screen);
  bool tried(const std::string& what, int times) const;

  static const std::vector<Move>& moves();
  // Egg opening: moves keyed by the tool's sight (a hint's hand, parts, hold areas, buttons).
  static const std::vector<Move>& openingMoves();

  engine::Engine& engine_;
  PlayerOptions options_;
  std::deque<Step> steps_;
  engine::Vector2 pointer_{0.0f};
  int sinceLook_ = 0;
  std::vector<std::pair<const engine::SceneObject*, engine::Rect>> lastRects_;

  Stage stage_ = Stage::None;
  double stageAt_ = 0;                // game time the pass last moved on
  std::map<std::string, int> tries_;  // moves tried since the pass last moved on
  std::vector<std::string> triedOrder_;

  // The opening: where a drag hint's hand showed the drag (first and last seen), the drag
  // it showed last (played again when the hand shows no more), and the shell parts tapped
  // since each was last tried.
  bool handSeen_ = false, dragKnown_ = false;
  engine::Vector2 handFrom_{0.0f}, handTo_{0.0f}, dragFrom_{0.0f}, dragTo_{0.0f};
  int handAbsentLooks_ = 0;
  std::vector<const engine::SceneObject*> tapped_;

  // The pass being played.
  std::string theme_, hero_;
  bool duplicate_ = false;
  bool shelving_ = false;      // the hero is on its way to the shelf
  double epicWatchAt_ = -1e9;  // real time the epic offer's video was asked for
  double passStartAt_ = 0;

  int passes_ = 0, shelved_ = 0, fullScreenAds_ = 0;
  std::string coins_ = "?";
  bool done_ = false, stalled_ = false;
};

}  // namespace app
