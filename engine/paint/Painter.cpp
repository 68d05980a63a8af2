/*
 * Turns a hit into a stamp and hands it to PaintSystem under the id taken at construction, which
 * ties previews to their painter. The stamp starts as a circle; shapeStamp() may alter it or
 * refuse it with a message. Refused hits paint nothing and return 0.
 */
#include "engine/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/paint/PaintSystem.h"

namespace engine {

Painter::Painter() : id_(Engine::current().service<PaintSystem>().newPainterId()) {}

int Painter::handleHitPoint(bool preview, int /*priority*/, float pressure, int /*seed*/,
                            const Vector3& position, const Quaternion& rotation) {
  PaintStamp stamp;
  stamp.color = color;
  stamp.radius = radius;
  stamp.position = position;
  stamp.rotation = rotation;
  // Opacity 0.5 at pressure 0.5 gives 0.25.
  stamp.opacity = std::clamp(opacity, 0.0f, 1.0f) * std::clamp(pressure, 0.0f, 1.0f);

  std::string problem;
  const bool finite =
      std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
      std::isfinite(rotation.w) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
      std::isfinite(rotation.z) && std::isfinite(pressure) && std::isfinite(opacity);
  if (!finite)
    problem = "the hit point, rotation, pressure or opacity is not a finite number";
  else if (!(radius > 0.0f) || !std::isfinite(radius))
    problem = "the radius must be a positive number";
  else
    problem = shapeStamp(stamp);
  if (!problem.empty()) {
    // A drag can repeat the same problem on every hit, so it is reported once until it changes or
    // a hit succeeds.
    if (problem != lastProblem_)
      console::warning(describe() + ": " + problem + "; nothing painted");
    lastProblem_ = problem;
    return 0;
  }
  lastProblem_.clear();
  stamp.rotation = normalise(rotation);
  return Engine::current().service<PaintSystem>().paint(id_, stamp, preview);
}

}  // namespace engine
