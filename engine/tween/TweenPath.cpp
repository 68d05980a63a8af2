/*
 * Enabling registers the component with the TweenRunner under pathName; disabling removes the
 * entries that still point to it.
 */
#include "engine/tween/TweenPath.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

void TweenPath::onEnable() {
  Engine::current().service<TweenRunner>().registerPath(pathName, *this);
}

void TweenPath::onDisable() {
  if (auto* runner = Engine::current().findService<TweenRunner>()) runner->unregisterPath(*this);
}

}  // namespace engine
