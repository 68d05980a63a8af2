#pragma once
// The leagues panel: a ranking behind the social sign-in, which never signs in here, so the
// panel shows its login button and never a ranking.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

class LeaguesPanel_Element : public engine::Component {
  ENGINE_TYPE_METHODS(LeaguesPanel_Element, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Transform> leaguesPanel;
  engine::Ref<engine::SceneObject> loginButton;
  engine::Ref<engine::SceneObject> continueButton;
  engine::Ref<engine::ScrollRect> scrollRect;  // the ranking
  engine::Ref<engine::SceneObject> rankElementTop_1, rankElementTop_2, rankElementTop_3;
  engine::Ref<engine::Transform> rankListPos;
  engine::Ref<engine::SceneObject> yourRankElement;
  engine::Ref<engine::SceneObject> loadingEffect;
  std::vector<engine::Ref<engine::SceneObject>> rankElements;  // the rows; never filled
  std::size_t maxLengthNameShow = 12;                          // not used: no names to show

  // Operations
  // Shown; signed in it loads the ranking, otherwise only the login button shows.
  void showLeaguesPanel();
  void closeLeaguesPanel();  // hidden after the "close_leagues_panel" interstitial
  void login();              // the social sign-in, loginDone when it answers
  void loginDone();          // login button hidden, the panel shown again 0.1 s later

 private:
  void showRanking(bool on);  // the top three, the list and the player's row
  engine::Sequence loadDataLeaguesPanel();
};

}  // namespace game
