// The shipped game in play: a frame of the "Gameplay" scene on its home view, and one
// whole collection pass (gacha, choice, opening, assembly, sticker, shelf) driven by
// touches as the collection's pass test plays it. Figures are CPU seconds, and
// "per_ref" the same over the reference workload (see BenchSupport.h).
#include <string>

#include "BenchSupport.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/PartDragScript.h"
#include "game/egg/EggScript.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/persistence/SaveGame.h"
#include "game/scenes/EggTemplates.h"
#include "game/scenes/GameplayCollection.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

void HomeViewFrame(benchmark::State& state) {
  bench::Session s;
  game::registerScenes(s.engine().scenes());
  s.engine().scenes().loadSceneNow("Gameplay");
  // Two seconds of game time pass untimed, so loading the scene and its first frames stay out of
  // the figure.
  s.frames(120);
  const double t0 = bench::cpuSeconds();
  for (auto _ : state) s.frame();
  bench::perReference(state, bench::cpuSeconds() - t0);
}
BENCHMARK(HomeViewFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The collection part of the gameplay scene with the kit's analytics, the bridge's
// event relay and the level shell's camera around it (the pass test's fixture).
struct Pass {
  // Declared first, so the engine is there before the constructor body creates objects. The two
  // raw pointers below lead to components of that engine and are good only as long as this session
  // lives.
  bench::Session s;
  game::DragPartController* play = nullptr;
  engine::Camera* camera = nullptr;

  Pass() {
    auto& hubObject = SceneObject::create("OrvFirebase");
    auto& hub = hubObject.addComponent<game::OrvFirebase>();
    auto& analytics = hubObject.addComponent<game::OrvAnalytics>();
    hubObject.addComponent<game::OrvLevelTracking>();
    auto* rc = &hubObject.addComponent<game::OrvRemoteConfig>();
    // The instance is static and shared by the whole process: each new Pass points it at the hub
    // of its own engine.
    game::OrvFirebase::instance = engine::Ref<game::OrvFirebase>(&hub);
    hub.analytics = engine::Ref<game::OrvAnalytics>(&analytics);
    hub.remoteConfig = engine::Ref<game::OrvRemoteConfig>(rc);
    // Set by hand on both the hub and its analytics, so this fixture does not wait for a real
    // start-up to set them.
    hub.IsFirebaseInitialized = analytics.IsFirebaseInitialized = true;
    analytics.EnableAnalytics = true;
    auto& templates = s.engine().templates();
    // The templates are defined before buildCollection runs and before the first frame.
    game::defineHeroTemplates(templates);
    game::defineEggTemplates(templates);
    game::defineCollectionTemplates(templates);
    auto& root = SceneObject::create("Gameplay");
    SceneObject::create("SaveGame", &root).addComponent<game::SaveGame>();
    SceneObject::create("FirebaseAnalytist", &root).addComponent<game::FirebaseAnalytist>();
    SceneObject::create("AdsController", &root).addComponent<game::AdsController>();
    auto& level =
        SceneObject::create("CoreGameplay", &root).addComponent<game::CoreGameplay_Controller>();
    auto& cam = SceneObject::create("CameraIngame", &root);
    camera = &cam.addComponent<engine::Camera>();
    // The level's references are filled in before the level is handed to buildCollection.
    level.cameraIngame = engine::Ref<engine::Camera>(camera);
    level.cameraIngameTransform = engine::Ref<engine::Transform>(cam.transform());
    level.draftPos =
        engine::Ref<engine::Transform>(SceneObject::create("DraftPos", &root).transform());
    auto& hubG = SceneObject::create("GameplayController", &root)
                     .addComponent<game::GameplayController>();
    hubG.coinPosFly =
        engine::Ref<engine::Transform>(SceneObject::create("CoinPos", &root).transform());
    play = game::buildCollection(level);
    // Lets the new components run for half a second before the first touch.
    s.advance(0.5);
  }

  Vector2 onScreen(Vector3 world) {
    const Vector3 p = camera->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Falls back to (0, 0) when the object has no RectTransform or no screen point. The touch then
  // goes to that corner, and it is left to the checks in run to notice that the pass did not
  // advance.
  Vector2 onScreen(const engine::Ref<SceneObject>& ui) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&ui->transform());
    auto at = rect ? rect->screenPoint() : std::nullopt;
    return at.value_or(Vector2(0.0f));
  }
  // Like move and up, plays one frame straight after the input, so the game gets a frame for each
  // change. Without it, a tap would press and release between two frames.
  void down(Vector2 p) {
    s.engine().input().pointerDown(p);
    s.frame();
  }
  void move(Vector2 p) {
    s.engine().input().pointerMove(p);
    s.frame();
  }
  void up() {
    s.engine().input().pointerUp();
    s.frame();
  }
  void tap(Vector2 p) {
    down(p);
    up();
  }
  // Moves in equal parts, one per frame: with 20 frames, move 5 is a quarter of the way and move
  // 20 ends at the target. With release false the pointer stays down, and the caller must call up.
  void drag(Vector2 from, Vector2 to, int frames, bool release = true) {
    down(from);
    for (int i = 1; i <= frames; ++i)
      move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    if (release) up();
  }

  // False when the pass went off its path (the figure would not be a pass).
  bool run() {
    // The gacha step is played only when its button is showing; 9 seconds, or 540 frames, then
    // pass before the eggs are looked for.
    if (play->buttonGoGachaBox->activeSelf()) {
      tap(onScreen(play->buttonGoGachaBox));
      s.advance(9.0);
    }
    if (play->eggScriptCurrents.empty()) return false;
    game::EggScript* egg = play->eggScriptCurrents[0].get();
    // World positions go through the camera first, as the touches are given in screen points.
    drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
    s.advance(0.5);
    tap(onScreen(play->buttonChooseEgg));
    // The position is worked out again for the second tap, since the first one has played two
    // frames in which the button can move.
    tap(onScreen(play->buttonChooseEgg));
    s.advance(1.0);
    // The offer does not have to appear. When it does, it is closed with its own button, so that
    // the steps after it can go on.
    if (play->epicHeroOfferPanel->activeSelf()) {
      tap(onScreen(engine::Ref<SceneObject>(
          play->epicHeroOfferPanel->transform().find("ButtonCloseEpic")->gameObject())));
      s.advance(0.5);
    }
    s.advance(5.0);
    // Step 2 is where the parts can be put together. Any other value means that the choice or the
    // opening did not go through.
    if (play->processStepCurrent != 2) return false;
    game::HeroScript* hero = play->heroScriptCurrent.get();
    if (!hero) return false;
    const Vector2 mergeArea = onScreen(play->partMergePos->position());
    for (std::size_t i = 0; i < hero->bodyPartTargets.size(); ++i) {
      game::PartDragScript* part = hero->bodyPartTargets[i].get();
      // Read anew for each part, because the frames played for the parts before it can have moved
      // it.
      const Vector2 at = onScreen(part->rootMeshTransform->position());
      // The first part only needs a tap. The others are held for half a second and then dragged to
      // the merge area; the drag leaves the pointer down, so the up after it is what drops the
      // part.
      if (i == 0) {
        tap(at);
      } else {
        down(at);
        s.advance(0.5);
        drag(at, mergeArea, 10, false);
        up();
      }
      s.advance(1.0);
    }
    s.advance(5.0);
    auto* list = play->stickerIconList.get();
    // Takes the first sticker that can be used: hidden slots and slots whose lock is showing are
    // skipped, and the loop ends after one drag. With none free the pass counts as failed.
    bool pasted = false;
    for (int i = 0; i < list->childCount() && !pasted; ++i) {
      auto* slot = list->child(i);
      auto* lock = slot->child(0)->child(1);
      if (!slot->gameObject().activeSelf() || lock->gameObject().activeSelf()) continue;
      const Vector2 from = *static_cast<engine::RectTransform*>(slot)->screenPoint();
      // The sticker is dropped on the hero's first body part, at its position after assembly.
      drag(from, onScreen(hero->bodyPartTargets[0]->rootMeshTransform->position()), 12);
      pasted = true;
    }
    if (!pasted) return false;
    s.advance(0.3);
    tap(onScreen(play->buttonDoneSticker));
    s.advance(14.0);
    // activeInHierarchy also needs the button's parents to be active, so a button inside a closed
    // panel is not tapped.
    if (play->buttonCloseUnlockEgg->activeInHierarchy()) {
      tap(onScreen(play->buttonCloseUnlockEgg));
      s.advance(4.0);
    }
    // Back at step 0, the collection is ready for another egg, which is what makes this a whole
    // pass.
    return play->processStepCurrent == 0;
  }
};

// Each iteration plays on a new Pass with its own data folder and the same seed, so no iteration
// profits from the save of the one before. Building and destroying it happen while the timer is
// paused and outside the span added to cpu.
void WholePass(benchmark::State& state) {
  double cpu = 0, game = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto pass = std::make_unique<Pass>();
    const double g0 = pass->s.engine().time().gameTime;
    state.ResumeTiming();
    const double t0 = bench::cpuSeconds();
    const bool ok = pass->run();
    cpu += bench::cpuSeconds() - t0;
    state.PauseTiming();
    // SkipWithError does not leave the function, so the rest of the body still runs and the pass
    // is still destroyed.
    if (!ok) state.SkipWithError("the pass went off its path");
    game += pass->s.engine().time().gameTime - g0;
    // Destroyed before the next iteration builds its own, so two engines do not exist at once.
    pass.reset();
    state.ResumeTiming();
  }
  bench::perReference(state, cpu);
  state.counters["game_s"] = game / static_cast<double>(state.iterations());
  // Game seconds played per CPU second: 60 game seconds in 0.5 CPU seconds would give 120.
  state.counters["x_realtime"] = game / cpu;
}
BENCHMARK(WholePass)->Iterations(5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK(bench::Reference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
