#pragma once
// How the game's things look: shaped meshes on objects, textures made of colour regions,
// pictures laid onto them, and the themes' egg patterns.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture2D.h"
#include "game/egg/EggType.h"

namespace game::looks {

// The mesh on the object, drawn with `m`.
engine::MeshRenderer& shape(engine::SceneObject& o, const engine::MeshData& mesh,
                            const engine::Ref<engine::Material>& m, const std::string& name);

// A w x h picture of one colour that fill() and lay() draw into (texture space, 0 to 1),
// made into a texture at the end.
struct Canvas {
  int width, height;
  std::vector<engine::Color> pixels;  // rows from the bottom
  Canvas(int w, int h, const engine::Color& c);
  void fill(const engine::Rect& uv, const engine::Color& c);
  // The picture's drawn pixels stretched over `uv`, blended over what is there.
  void lay(const engine::Rect& uv, const engine::Texture& picture);
  engine::Ref<engine::Texture2D> texture() const;
};

// A lighter (k > 0) or darker (k < 0) shade.
engine::Color shade(const engine::Color& c, float k);

// The theme's egg: its colour with its pattern, for shapes::egg's texture coordinates. One
// texture per theme, shared by every shell that draws it: read it, never write it.
engine::Ref<engine::Texture2D> eggPattern(EggType theme);

}  // namespace game::looks
