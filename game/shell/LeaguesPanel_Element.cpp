/*
 * Switches the leagues panel between three views: the login button, a loading state, and the
 * signed-in view with its ranking hidden. showLeaguesPanel picks the view afresh on each call from
 * the social and backend login states. Both logins report to loginDone, which calls
 * showLeaguesPanel again, so sign-in moves forward one stage per pass.
 */
#include "game/shell/LeaguesPanel_Element.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FacebookController.h"
#include "game/monetisation/PlayfabController.h"
#include "game/shell/ShellServices.h"

namespace game {

// loginDone starts showLeaguesPanel through its string name, so the name registered here and the
// one passed to invoke must match.
void LeaguesPanel_Element::declareMethods(engine::MethodTable& t) {
  t.add("showLeaguesPanel", &LeaguesPanel_Element::showLeaguesPanel);
  t.add("closeLeaguesPanel", &LeaguesPanel_Element::closeLeaguesPanel);
  t.add("login", &LeaguesPanel_Element::login);
  t.add("loginDone", &LeaguesPanel_Element::loginDone);
}

void LeaguesPanel_Element::showRanking(bool on) {
  for (const auto* row :
       {&rankElementTop_1, &rankElementTop_2, &rankElementTop_3, &yourRankElement})
    setShown(row->get(), on);
  // rankListPos is a Transform, unlike the rows above, so its object is reached through it and
  // needs the null test first.
  if (rankListPos) setShown(&rankListPos->gameObject(), on);
}

void LeaguesPanel_Element::showLeaguesPanel() {
  if (!leaguesPanel) {
    engine::console::error(describe() + ": leaguesPanel is missing");
    return;
  }
  leaguesPanel->gameObject().setActive(true);
  FacebookController* social = FacebookController::instance->get();
  if (!social || !social->isLoggedIn()) {
    setShown(loginButton.get(), true);
    showRanking(false);
    setShown(loadingEffect.get(), false);
    return;
  }
  setShown(loginButton.get(), false);
  PlayfabController* backend = PlayfabController::instance->get();
  if (backend && backend->isLogin()) {
    startSequence(loadDataLeaguesPanel());
    return;
  }
  showRanking(false);
  setShown(loadingEffect.get(), true);
  if (backend)
    backend->login([panel = engine::Ref<LeaguesPanel_Element>(this)] {
      // The answer can come after the panel is gone, so the reference is tested before use.
      if (panel) panel->loginDone();
    });
}

void LeaguesPanel_Element::login() {
  if (FacebookController* social = FacebookController::instance->get())
    social->logInWithReadPermissions([panel = engine::Ref<LeaguesPanel_Element>(this)] {
      if (panel) panel->loginDone();
    });
}

void LeaguesPanel_Element::loginDone() {
  setShown(loginButton.get(), false);
  invoke("showLeaguesPanel", 0.1f);
}

// Nothing changes until one physics step has passed; until then the panel keeps what the previous
// showing left.
engine::Sequence LeaguesPanel_Element::loadDataLeaguesPanel() {
  co_await engine::physicsStep();
  showRanking(false);
  setShown(loadingEffect.get(), true);
  setShown(continueButton.get(), true);
  if (scrollRect) scrollRect->setVerticalNormalizedPosition(1);
  co_await engine::seconds(0.5);
  co_await engine::seconds(0.25);
  co_await engine::physicsStep();
}

void LeaguesPanel_Element::closeLeaguesPanel() {
  // Both references are tested when the callback runs, not when it is made, since an ad may play
  // in between.
  engine::Callback<> closed = [panel = engine::Ref<LeaguesPanel_Element>(this)] {
    if (panel && panel->leaguesPanel) panel->leaguesPanel->gameObject().setActive(false);
  };
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowIntersitialAdWithCheck("close_leagues_panel", std::move(closed));
  else
    closed();  // no bridge, no ad: the panel closes
}

}  // namespace game
