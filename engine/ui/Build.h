#pragma once
// Building words for user-interface hierarchies made in code (scenes, templates,
// the kit's canvases). Each call makes or places one thing and returns it, so a
// builder reads like the outline of what it builds.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::build {

RectTransform& rect(SceneObject& o);  // the object's rect transform
// A child with a rect transform of the given size, centred in its parent.
SceneObject& child(const char* name, SceneObject& parent, Vector2 size);
void stretch(SceneObject& o);  // anchors over the whole parent, no margin
// Anchors and pivot at a point of the parent ((0, 1) top left, (1, 0) bottom right), the
// rectangle `offset` from it.
void anchor(SceneObject& o, Vector2 corner, Vector2 offset = {0.0f, 0.0f});
SceneObject& at(SceneObject& o, Vector2 anchoredPosition);  // moves it; returns it
// A stretched child that starts hidden.
SceneObject& panel(const char* name, SceneObject& parent);
Image& image(SceneObject& o, const Color& color);  // a plain image, a raycast target
// A text that takes no pointer events.
Text& label(SceneObject& o, std::string text, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter, const Color& color = Color::white());
// An image and a button on `o` whose click runs `action`; a labelled child when `text`
// is not empty.
Button& button(SceneObject& o, const Color& color, std::function<void()> action,
               std::string text = {}, int fontSize = 40);

}  // namespace engine::build
