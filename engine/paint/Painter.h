#pragma once
// Painter: base of the decal and sphere painters. A hit-point request stamps every
// activated paintable that the stamp reaches (PaintableMesh.h, PaintSystem.h). A request
// that cannot paint (no decal picture, a radius that is not positive, a point, rotation,
// pressure or opacity that is not finite) paints nothing and removes nothing; it logs one
// warning, and the same problem is not logged again until a request succeeds.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/paint/PaintStamp.h"

namespace engine {

class Painter : public Component {
  ENGINE_TYPE(Painter, Component)

 public:
  float radius = 0.1f;           // world units
  Color color = Color::white();  // decal: the tint; sphere: the paint
  float opacity = 1;             // 0 to 1

  // preview: shown until this painter's next request (at most to the end of the frame);
  // otherwise painted for good. pressure (0 to 1) scales the opacity. priority and seed
  // are accepted and change nothing: requests apply in the order made, and stamps do not
  // vary. rotation: its forward axis points into the surface. Returns the textures stamped.
  int handleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                     const Quaternion& rotation);

 protected:
  Painter();
  // Fills in the shape; a text saying why it cannot paint, or empty.
  virtual std::string shapeStamp(PaintStamp& stamp) const = 0;

 private:
  std::uint64_t id_;
  std::string lastProblem_;
};

}  // namespace engine
