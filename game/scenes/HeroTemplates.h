#pragma once
// The 48 hero templates, one per hero of the "HeroModelData" data asset, named by hero id.
namespace engine {
class Templates;
}

namespace game {

void defineHeroTemplates(engine::Templates& templates);

}  // namespace game
