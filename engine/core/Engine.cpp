#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (options_.assetsDir.empty()) options_.assetsDir = SE_DEFAULT_ASSETS_DIR;
  previous_ = g_current;
  g_current = this;
  scheduler_ = std::make_unique<Scheduler>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  templates_ = std::make_unique<Templates>(*this);
  input_ = std::make_unique<Input>();
}

Engine::~Engine() {
  // Objects go first (their components may still use module state), then the
  // module state in reverse order of creation.
  scenes_->teardown();
  while (!services_.empty()) {
    serviceIndex_.erase(services_.back().type);
    services_.pop_back();
  }
  statics_.clear();
  templates_.reset();
  scenes_.reset();
  scheduler_.reset();
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) {
    std::fprintf(stderr, "engine: no current engine\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::currentOrNull() {
  return g_current;
}

void Engine::runHooks(Phase phase) {
  // A hook may add hooks (a module made on first use): keep the running one alive.
  auto& list = hooks_[static_cast<int>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto hook = list[i];
    (*hook)();
  }
}

void Engine::frame(double realDt) {
  if (inFrame_) {
    console_.error("engine: frame() called during a frame; ignored");
    return;
  }
  inFrame_ = true;
  if (!(realDt >= 0)) realDt = 0;
  Time& t = time_;
  // 1. clocks, input, network, main-thread queue
  ++t.frameCount;
  t.realDelta = realDt;
  t.realTime += realDt;
  t.gameDelta = std::min(realDt, t.maxDelta) * std::max(0.0, t.timeScale);
  t.gameTime += t.gameDelta;
  input_->sample();
  runHooks(Phase::NetworkPump);
  runHooks(Phase::ReachabilityProbe);
  mainThread_.run(t.realTime);

  // 2. physics steps
  physicsAccumulator_ += t.gameDelta;
  while (t.fixedStep > 0 && physicsAccumulator_ + 1e-9 >= t.fixedStep) {
    physicsAccumulator_ -= t.fixedStep;
    t.inFixedStep = true;
    scenes_->runFixedUpdates();
    runHooks(Phase::PhysicsStep);
    scheduler_->notePhysicsStep();
    scheduler_->resumePhysicsWaits();
    t.inFixedStep = false;
  }
  if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

  // 3. pointer events: canvases, then colliders
  runHooks(Phase::CanvasPointerEvents);
  runHooks(Phase::ColliderPointerEvents);
  // 4. starts, updates
  scenes_->runStarts();
  scenes_->runUpdates();
  // 5. sequences, then calls scheduled by name
  scheduler_->resumeWaits();
  scheduler_->runInvokes();
  // 6. animation, tweens
  runHooks(Phase::Animation);
  runHooks(Phase::Tweens);
  // 7. late updates
  scenes_->runLateUpdates();
  // 8. rendering, immediate-mode GUI
  runHooks(Phase::Render);
  runHooks(Phase::Gui);
  scenes_->runGui();
  // 9. end-of-frame waits, audio, captures, previews end, assets freed, destroys, scene switch
  scheduler_->resumeEndOfFrame();
  runHooks(Phase::AudioSettle);
  runHooks(Phase::ScreenCapture);
  runHooks(Phase::PaintPreviews);
  runHooks(Phase::AssetRelease);
  scenes_->endOfFrame();
  inFrame_ = false;
}

void Engine::pause(bool paused) {
  scenes_->deliverPause(paused);
  onPause.raise(paused);
}

void Engine::focus(bool focused) {
  scenes_->deliverFocus(focused);
  onFocus.raise(focused);
}

void Engine::quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  scenes_->deliverQuit();
  onQuit.raise();
}

}  // namespace engine
