#pragma once
// The egg templates "Egg_<Theme>", one per egg theme, at rest.
namespace engine {
class Templates;
}

namespace game {

void defineEggTemplates(engine::Templates& templates);

}  // namespace game
