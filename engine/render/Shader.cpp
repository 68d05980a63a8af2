/*
 * Sets a shader's name and pass data, and finds shaders through the current engine's RenderSystem.
 */
#include "engine/render/Shader.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Shader::Shader(std::string name, int passCount, bool hasMainColor)
    : passCount_(passCount), hasMainColor_(hasMainColor) {
  setName(std::move(name));
}

Ref<Shader> Shader::find(std::string_view name) {
  Ref<Shader> s = Engine::current().service<RenderSystem>().shader(name);
  // The system's lookup is silent, so the warning for an unknown name is given here.
  if (!s) console::warning("Shader.find: no shader named '" + std::string(name) + "'");
  return s;
}

}  // namespace engine
