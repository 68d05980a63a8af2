#pragma once
// TweenPath: a named list of points that scene data refers to by name. While it is
// enabled it is the answer of tween::findPath(pathName); the last one enabled wins.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class TweenPath : public Component {
  ENGINE_TYPE(TweenPath, Component)

 public:
  std::string pathName;        // the name scene data uses
  std::vector<Vector3> nodes;  // the points, in the space the tween that uses them moves in

  void onEnable() override;   // registers under pathName
  void onDisable() override;  // unregisters, unless another path took the name since
};

}  // namespace engine
