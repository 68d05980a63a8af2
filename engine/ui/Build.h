#pragma once
// Building words for user-interface hierarchies made in code (scenes, templates,
// the kit's canvases). Each call makes or places one thing and returns it, so a
// builder reads like the outline of what it builds.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine::build {

RectTransform& rect(SceneObject& o);  // the object's rect transform
// A child with a rect transform of the given size, centred in its parent.
SceneObject& child(const char* name, SceneObject& parent, Vector2 size);
void stretch(SceneObject& o);  // anchors over the whole parent, no margin

}  // namespace engine::build
