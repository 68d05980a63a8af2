/*
 * Creates materials through the render system and stores their properties in three maps keyed by
 * name. Vectors go through the colour map and ints through the float map, so either form reads
 * back what the other wrote. Getters never insert, so reading an absent name does not make
 * hasProperty true.
 */
#include "engine/render/Material.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Material::Material(const Ref<Shader>& s) : shader(s) {
  setName(s->name());
  // Without this entry color() would read clear, and hasProperty("_Color") would be false.
  if (s->hasMainColor()) colors_["_Color"] = Color::white();
}

// The property maps are copied, but the shader and textures are references, so both materials
// share those objects.
Material::Material(CopyOf, const Material& source)
    : shader(source.shader),
      colors_(source.colors_),
      floats_(source.floats_),
      textures_(source.textures_) {
  setName(source.name());
}

Ref<Material> Material::create(const Ref<Shader>& shader) {
  // Checked before make, because the constructor dereferences the shader.
  if (!shader) {
    console::error("Material.create: no shader");
    return {};
  }
  return Ref<Material>(Engine::current().service<RenderSystem>().make<Material>(shader));
}

Ref<Material> Material::create(const Material& source) {
  return Ref<Material>(Engine::current().service<RenderSystem>().make<Material>(CopyOf{}, source));
}

bool Material::hasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end() ||
         textures_.find(name) != textures_.end();
}

void Material::setColor(std::string_view name, const Color& c) {
  colors_.insert_or_assign(std::string(name), c);
}

Color Material::getColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::clear() : it->second;
}

void Material::setVector(std::string_view name, const Vector4& v) {
  setColor(name, Color::fromVector4(v));
}

Vector4 Material::getVector(std::string_view name) const {
  return getColor(name).toVector4();
}

void Material::setFloat(std::string_view name, float v) {
  floats_.insert_or_assign(std::string(name), v);
}

float Material::getFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Material::getInt(std::string_view name) const {
  // The cast drops the fraction towards zero: 2.9 reads 2 and -2.9 reads -2.
  return static_cast<int>(getFloat(name));
}

void Material::setTexture(std::string_view name, const Ref<Texture>& t) {
  // Storing an empty reference still adds the name, so hasProperty then reports it.
  textures_.insert_or_assign(std::string(name), t);
}

Ref<Texture> Material::getTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Ref<Texture>() : it->second;
}

}  // namespace engine
