#pragma once
// Material: a shader and a bag of named properties (colours and vectors share one set,
// as do floats and ints). Renderers copy theirs on first access (Renderer.h).
// Made by create(); owned by the engine (RenderSystem.h).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Object {
 public:
  std::string_view typeName() const override { return "Material"; }

  static Ref<Material> create(const Ref<Shader>& shader);  // none (console) without a shader
  static Ref<Material> create(const Material& source);     // a copy: shader, name, properties

  Ref<Shader> shader;

  // The main colour "_Color" and the main texture "_MainTex".
  Color color() const { return getColor("_Color"); }
  void setColor(const Color& c) { setColor("_Color", c); }
  Ref<Texture> mainTexture() const { return getTexture("_MainTex"); }
  void setMainTexture(const Ref<Texture>& t) { setTexture("_MainTex", t); }

  // By name; an absent property reads 0, clear, zero or none.
  bool hasProperty(std::string_view name) const;
  void setColor(std::string_view name, const Color& c);
  Color getColor(std::string_view name) const;
  void setVector(std::string_view name, const Vector4& v);
  Vector4 getVector(std::string_view name) const;
  void setFloat(std::string_view name, float v);
  float getFloat(std::string_view name) const;
  void setInt(std::string_view name, int v) { setFloat(name, static_cast<float>(v)); }
  int getInt(std::string_view name) const;  // the float, truncated
  void setTexture(std::string_view name, const Ref<Texture>& t);
  Ref<Texture> getTexture(std::string_view name) const;

 private:
  friend class RenderSystem;
  explicit Material(const Ref<Shader>& shader);
  struct CopyOf {};
  Material(CopyOf, const Material& source);

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
