#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (options_.assetsDir.empty()) options_.assetsDir = SE_DEFAULT_ASSETS_DIR;
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  // Module state goes in reverse order of creation.
  while (!services_.empty()) {
    serviceIndex_.erase(services_.back().type);
    services_.pop_back();
  }
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) {
    std::fprintf(stderr, "engine: no current engine\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

void Engine::runHooks(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) list[i]();
}

void Engine::frame(double realDt) {
  if (realDt < 0) realDt = 0;
  Time& t = time_;
  // 1. clocks, input, network, main-thread queue
  ++t.frameCount;
  t.realDelta = realDt;
  t.realTime += realDt;
  t.gameDelta = std::min(realDt, t.maxDelta) * t.timeScale;
  t.gameTime += t.gameDelta;
  runHooks(Phase::NetworkPump);
  mainThread_.run(t.realTime, t.frameCount);

  // 2. physics steps
  physicsAccumulator_ += t.gameDelta;
  while (t.fixedStep > 0 && physicsAccumulator_ + 1e-9 >= t.fixedStep) {
    physicsAccumulator_ -= t.fixedStep;
    t.inFixedStep = true;
    runHooks(Phase::PhysicsStep);
    t.inFixedStep = false;
  }

  // 3. UI events
  runHooks(Phase::UiEvents);
  // 6.
  runHooks(Phase::Animation);
  runHooks(Phase::Tweens);
  // 8.
  runHooks(Phase::Render);
  runHooks(Phase::Gui);
  // 9.
  runHooks(Phase::EndOfFrame);
}

void Engine::pause(bool paused) { onPause.raise(paused); }
void Engine::focus(bool focused) { onFocus.raise(focused); }
void Engine::quit() {
  quitRequested_ = true;
  onQuit.raise();
}

}  // namespace engine
