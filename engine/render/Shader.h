#pragma once
// Shader: a named program with passes. The engine knows a fixed set of them:
//   "Standard", "Sprites/Default", "UI/Default" (one pass each; "_Color" white, "_MainTex")
//   "Hidden/Outliner" (five passes: silhouette 0 and 1, blur 2, outline source 3, composite 4)
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Shader : public Object {
 public:
  std::string_view typeName() const override { return "Shader"; }

  static Ref<Shader> find(std::string_view name);  // none, with one console line, when unknown

  int passCount() const { return passCount_; }
  bool hasMainColor() const { return hasMainColor_; }  // materials start with "_Color" white

 private:
  friend class RenderSystem;
  Shader(std::string name, int passCount, bool hasMainColor);
  int passCount_;
  bool hasMainColor_;
};

}  // namespace engine
